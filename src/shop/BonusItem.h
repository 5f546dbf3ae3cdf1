#pragma once

#include "board/boosters/Boosters.h"
#include "core/Game.h"

namespace game
{

/// The unit of every reward: a kind, and a count or a duration in hours.
struct BonusItem
{
    /// {"name": kind, "value": amount}, the kind by its number or its name.
    static BonusItem Read(const Data& data);
    /// From an XML element's "name" attribute, such as "infinity_lives", and its text.
    static std::optional<BonusItem> FromXml(std::string_view name, std::string_view amount);

    Boosters name = Boosters::Booster1;
    float value = 0.0f;
};

/// One of the sets of rewards that the end of a day may pay.
struct RandomItem
{
    static void Describe(Description<RandomItem>& d);

    std::vector<BonusItem> bonusItems;
};

}
