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
    bool NotNullAndEmpty() const { return !goalsLeft.empty() && !goalsTotal.empty(); }

    std::vector<int> goalsLeft;
    std::vector<int> goalsTotal;
};

/// The record of one attempt at a level.
struct StatisticFromLevel
{
    std::string GetLevelName() const { return "Level_" + levelName; }
    std::string GetMissionName() const { return "Mission " + std::to_string(currentMission); }

    /// `earlierSeconds` were spent on the failed attempts before this one.
    void SetStartTime(int startTime, int earlierSeconds)
    {
        initialDuration = earlierSeconds;
        duration = startTime;
    }
    void SetEndTime(int endTime) { duration = initialDuration + endTime - duration; }

    void AddMovesBought(int count) { movesBought += count; }
    void AddMortarUses(int count) { mortarUsed += count; }
    void AddMortarBought(int count) { mortarBought += count; }

    std::string levelName;
    int currentMission = 0;
    int difficulty = 0;
    bool success = false;
    int attempts = 0;
    /// The moment of the start while the level runs, and afterwards the seconds of all its attempts.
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
