#pragma once

#include "board/files/LevelType.h"

#include <string>
#include <vector>

namespace game
{

/// The goals of a level, two at most. A negative count asks for an automatic one.
struct LevelTargets
{
    int numOfTasks() const { return static_cast<int>(names.size()); }
    // Each list keeps its last two entries.
    void AddTarget(const std::string& name);
    void AddCount(int count);

    std::vector<std::string> names;
    std::vector<int> counts;
};

enum class LimitType
{
    Moves,
    Timer
};

struct LevelLimitations
{
    LimitType limitType = LimitType::Moves;
    int movesLimit = 0;
    int secondsLimit = 0;
};

struct LevelProperty;

/// How a board is first filled.
struct InitialGenerationParametres
{
    /// Takes the property if it is one of these.
    void Read(const LevelProperty& property);

    bool considerBlockers = false;
    bool emptyInitialBoard = false;
    int maxGeneratedIceAlarmClocks = 0;
};

/// What the play window shows of a level.
struct LevelDataForWindow
{
    int levelNumber = 0;
    LevelTargets levelTargets;
    LevelDifficulty levelDifficulty = LevelDifficulty::Normal;
};

}
