#pragma once

#include "core/Game.h"

namespace game
{

/// The kinds of reward. The numbers are stored in saves and letters; the names are keys of global variables.
enum class Boosters
{
    Booster1,
    Booster2,
    Booster3,
    InfinityLives,
    Coins,
    Hearts,
    DoubleCoins,
    Mortar,
    InfinityBooster1,
    InfinityBooster2,
    InfinityBooster3,
    InfinityMoves5,
    HalloweenDecor,
    Crystals,
    ValentinesDecor,
    AddLevel
};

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
