#pragma once

#include "board/turn/KindBomb.h"

#include <map>
#include <string>
#include <vector>

namespace game
{

enum class Boosters;

/// What is left of each goal of a level, and what was asked.
struct GoalsStatistic
{
    std::vector<int> goalsLeft;
    std::vector<int> goalsTotal;
};

/// The record of one attempt at a level.
struct StatisticFromLevel
{
    std::string levelName;
    int currentMission = 0;
    int difficulty = 0;
    bool success = false;
    int attempts = 0;
    int duration = 0;
    int movesMade = 0;
    int movesTarget = 0;
    std::vector<Boosters> boostersUsed;
    std::map<KindBomb, int> bombCreated;
    int mortarUsed = 0;
    int mortarBought = 0;
    int movesBought = 0;
    int heartsLive = 0;
    int coinsEarned = 0;
    bool isInfiniteLives = false;
    GoalsStatistic goalsStatistic;
    int initialDuration = 0;
};

} // namespace game
