/*
 * Turns the noted resource numbers into pairs of name and value, keeping their order and any
 * repeats.
 */
#include "events/genie/GenieProgress.h"

#include "engine/base/EnumNames.h"

namespace game
{
std::vector<std::pair<std::string, int>> GenieProgress::GetStringIntDictionary() const
{
    std::vector<std::pair<std::string, int>> named;
    for (const auto& [resource, amount] : resources)
        named.emplace_back(engine::EnumName(resource), amount);
    return named;
}
}
