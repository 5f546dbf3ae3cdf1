/*
 * Builds the table of an enum's numbers and names by walking the values listed in a function's
 * signature, counting up from `first`.
 */
#include "engine/base/EnumNames.h"

#include <cctype>

namespace engine::detail
{

EnumTable ParseEnumSignature(std::string_view signature, int first)
{
    // "... [Values = <(game::Side)-1, game::Side::Left, game::Side::Right>]"
    std::string_view list = signature.substr(signature.find("= <") + 3);
    list.remove_suffix(2);

    EnumTable table;
    for (int number = first; !list.empty(); ++number)
    {
        const std::string_view entry = list.substr(0, list.find(','));
        const std::string_view name = entry.substr(entry.find_last_of(":) ") + 1);
        // A number without a name is spelled as a cast such as "(game::Side)-1", which leaves "-1"
        // here; it is skipped but still counted.
        if (name.front() != '-' && name.front() != '\'' && !std::isdigit(static_cast<unsigned char>(name.front())))
            table.emplace_back(number, name);
        list.remove_prefix(std::min(list.size(), entry.size() + 1));
    }
    return table;
}

}
