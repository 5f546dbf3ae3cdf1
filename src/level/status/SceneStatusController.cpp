/*
 * Holds the level's status flags and nesting counters, and decides when the board counts as
 * resting. Activity or a failed test ends the rest at once and makes a new test due some frames
 * later, while a passed test brings rest only after a wait of its own. Each report cancels both
 * waits before starting one, and neither counts down during a hold.
 */
#include "level/status/SceneStatusController.h"

#include "core/settings/ExternalSettingsDefinition.h"
#include "level/scene/SceneController.h"

namespace game
{

namespace
{

void Nest(int& count, bool raise)
{
    // Surplus lowering is not remembered: lowering at 0 leaves 0, so the next raise takes effect
    // at once.
    count = std::max(0, count + (raise ? 1 : -1));
}

} // namespace

void SceneStatusController::SetDefault()
{
    const auto& settings = ExternalSettingsDefinition::instance();
    framesWaitingToSetStaticArea = settings->framesWaitingToSetStaticArea;
    framesBeforeStartCheckingStaticArea = settings->framesBeforeStartCheckingStaticArea;

    CancelLevelEnd();
    tutorial = ready = mortar = interrupted = staticArea = boostersPending = false;
    staticAreaAdditionCount = 0;
    testDue = true;
}

void SceneStatusController::CancelLevelEnd()
{
    ended = success = failed = false;
    // Raises made before this call are forgotten, whoever made them.
    pauseCount = blockCount = frozenCount = stoppedCount = 0;
}

void SceneStatusController::SetPause(bool enable)
{
    Nest(pauseCount, enable);
}

void SceneStatusController::SetBlocked(bool enable)
{
    Nest(blockCount, enable);
}

void SceneStatusController::SetFrozen(bool enable)
{
    Nest(frozenCount, enable);
}

void SceneStatusController::SetStopped(bool enable)
{
    Nest(stoppedCount, enable);
}

void SceneStatusController::SetStaticArea(bool enable)
{
    if (!enable)
        isStaticCurrentFrame = true;
    ReportBoardTest(enable);
}

void SceneStatusController::ReportBoardTest(bool passed)
{
    StopStaticAreaWaitingForSet();
    StopStaticAreaWaitingForCheck();
    testDue = false;
    if (passed)
    {
        isStaticAreaWaitBeforeSetCoroutine = StartCoroutine(WaitAndSetStaticArea());
        return;
    }
    staticArea = false;
    isStaticAreaWaitBeforeCheckCoroutine = StartCoroutine(WaitAndSetCheckStaticArea());
}

void SceneStatusController::HoldStaticArea()
{
    Nest(staticAreaAdditionCount, true);
    // The hold is counted before the report, so the wait that the report starts finds it from its
    // first frame.
    SetStaticArea(false);
}

void SceneStatusController::ReleaseStaticArea()
{
    // Nothing needs restarting here, as a wait in progress looks at the count each frame and goes
    // on by itself.
    Nest(staticAreaAdditionCount, false);
}

void SceneStatusController::StopStaticAreaWaitingForSet()
{
    StopCoroutine(std::exchange(isStaticAreaWaitBeforeSetCoroutine, {}));
}

void SceneStatusController::StopStaticAreaWaitingForCheck()
{
    StopCoroutine(std::exchange(isStaticAreaWaitBeforeCheckCoroutine, {}));
}

Routine SceneStatusController::WaitAndSetStaticArea()
{
    co_await WaitUnheldFrames(framesWaitingToSetStaticArea);
    staticArea = true;
    if (const auto& level = SceneController::instance(); level && boostersPending)
        StartCoroutine(level->TryApplyBoosters(std::make_shared<CoroutineResult<bool>>()));
}

Routine SceneStatusController::WaitAndSetCheckStaticArea()
{
    co_await WaitUnheldFrames(framesBeforeStartCheckingStaticArea);
    testDue = true;
}

Routine SceneStatusController::WaitUnheldFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        // Held frames are not counted: a wait of 20 frames that begins under a hold of 30 ends
        // after 50. A wait of 0 frames ends at once, held or not.
        while (IsStaticAreaHolding())
            co_await NextFrame();
        co_await NextFrame();
    }
}

} // namespace game

template class engine::Registered<game::SceneStatusController>;
