#pragma once

namespace game
{

/// Everything that can be given to the player. The numbers are stored in saves and settings.
enum class Boosters
{
    Booster1 = 0,
    Booster2 = 1,
    Booster3 = 2,
    InfinityLives = 3,
    Coins = 4,
    Hearts = 5,
    DoubleCoins = 6,
    Mortar = 7,
    InfinityBooster1 = 8,
    InfinityBooster2 = 9,
    InfinityBooster3 = 10,
    InfinityMoves5 = 11,
    HalloweenDecor = 12,
    Crystals = 13,
    ValentinesDecor = 14,
    AddLevel = 15
};

} // namespace game
