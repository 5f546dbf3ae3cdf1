/*
 * Builds a reward from structured data or from an XML name and its text, both ending as a Boosters
 * kind with a float amount. FromXml answers an unknown name or an unreadable amount with nullopt,
 * so its caller must test the result.
 */
#include "shop/BonusItem.h"

#include "core/util/StringFunctions.h"
#include "engine/describe/Description.h"

namespace game
{

BonusItem BonusItem::Read(const Data& data)
{
    data.AllowOnly({"name", "value"});
    BonusItem item{data["name"].IsNumber() ? static_cast<Boosters>(data["name"].Int()) : data["name"].As<Boosters>()};
    // Without "value" the amount stays at its default of 0.
    data.ReadIfPresent("value", item.value);
    return item;
}

std::optional<BonusItem> BonusItem::FromXml(std::string_view name, std::string_view amount)
{
    // A name's position is the number of its Boosters kind, so the order must follow the enum.
    // "coins" stands at index 4 and becomes kind 4; a name put in before it would shift it and
    // those after it.
    constexpr std::array<std::string_view, 16> xmlNames = {"booster1",
                                                           "booster2",
                                                           "booster3",
                                                           "infinity_lives",
                                                           "coins",
                                                           "hearts",
                                                           "double_coins",
                                                           "mortar",
                                                           "infinity_booster1",
                                                           "infinity_booster2",
                                                           "infinity_booster3",
                                                           "infinity_moves5",
                                                           "halloween_decor",
                                                           "crystals",
                                                           "valentines_decor",
                                                           "add_level"};
    const auto* const kind = std::ranges::find(xmlNames, name);
    const auto value = StringFunctions::ParseNumber<float>(amount);
    if (kind == xmlNames.end() || !value)
        return std::nullopt;
    // "infinity_lives" with "0.5" gives kind 3 and half an hour.
    return BonusItem{static_cast<Boosters>(kind - xmlNames.begin()), *value};
}

void RandomItem::Describe(Description<RandomItem>& d)
{
    d.Field("bonusItems", &RandomItem::bonusItems);
}

}
