#pragma once

#include "shop/BonusItem.h"

namespace game
{

/// The story's progress. The game has no chapters, so the player stays at the beginning of the first.
class MissionList
{
public:
    static void Load(bool /*forceReload*/) {}
    static void ResetCurrentState() {}
    static int GetChapter() { return 1; }
    static std::vector<BonusItem> GetAfterDayBonus(int /*day*/, int /*chapter*/) { return {}; }
    static std::vector<BonusItem> GetCurrentDayFinishItems() { return {}; }
};

}
