/*
 * Keeps colours and names as plain text in two lists, which may hold duplicates, and answers
 * whether an object falls under either.
 */
#include "board/field/ExceptionsData.h"

#include "mechanics/base/BaseMechanic.h"

#include <algorithm>

namespace game
{

void ExceptionsData::Clear()
{
    colors.clear();
    namebases.clear();
}

void ExceptionsData::AddRange(const ExceptionsData& other)
{
    colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    namebases.insert(namebases.end(), other.namebases.begin(), other.namebases.end());
}

bool ExceptionsData::Contains(std::string_view text) const
{
    return ContainsNamebase(text) || std::ranges::count(colors, text) > 0;
}

bool ExceptionsData::Contains(const KindNameColor& element) const
{
    // An element with neither kind nor name is no object, so it is not excluded even if its colour
    // is listed.
    return !(element.kind.empty() && element.name.empty()) && (ContainsColor(element.color) || ContainsNamebase(element.name));
}

bool ExceptionsData::ContainsNamebase(std::string_view name) const
{
    return std::ranges::count(namebases, name) > 0;
}

bool ExceptionsData::ContainsColor(GemColor color) const
{
    // `None` stands for no colour and never matches.
    return color != GemColor::None && std::ranges::count(colors, ToString(color)) > 0;
}

}
