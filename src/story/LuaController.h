#pragma once

#include "core/Game.h"

namespace game
{
template <class T>
struct CoroutineResult;

/// The story's runner. The game has no chapters, so no script ever runs and none needs a download.
class LuaController final : public Component
{
public:
    bool isEnded() const { return true; }
    /// The opening of a new game. Once it is over the game is no longer new, and is saved.
    Routine LaunchStartMission();

    // NOLINTBEGIN(performance-unnecessary-value-param): a routine keeps its parameters by value.
    Routine DownloadBundlesIfNeedAndReplaceMaps(bool /*requiredOnly*/, bool /*callLoadOnMap*/,
                                                std::shared_ptr<CoroutineResult<bool>> /*downloadStarted*/)
    {
        return Routine::Done();
    }
    // NOLINTEND(performance-unnecessary-value-param)
};

}
