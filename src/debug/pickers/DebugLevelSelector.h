#pragma once

#include "board/files/LevelType.h"
#include <string>
#include <vector>

namespace game
{

/// One level of a tab of the testers' level picker.
struct DebugLevelInfo
{
    int lastLevel = 0;
    LevelType lastLevelType = LevelType::None;
    int targetLevel = -1;
    LevelType targetLevelType = LevelType::None;
    std::string targetLevelPath;
};

/// The levels of the picker's tab, for stepping through them. Both steps wrap around; an empty list gives null.
class DebugLevelSelector
{
public:
    const DebugLevelInfo* GetNextLevel() { return Step(1); }
    const DebugLevelInfo* GetPreviousLevel() { return Step(-1); }

    std::vector<DebugLevelInfo> allLevelsInTab;
    int currentIndex = 0;

private:
    const DebugLevelInfo* Step(int by)
    {
        const int count = static_cast<int>(allLevelsInTab.size());
        if (count == 0)
            return nullptr;
        currentIndex = (currentIndex + by + count) % count;
        return &allLevelsInTab[currentIndex];
    }
};

}
