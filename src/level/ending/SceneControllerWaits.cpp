/*
 * Coroutines that hold back the level's flow until the board, the bombs, the collected items, the
 * windows or the dragonflies have settled. MainWaiting chains three of them, and each starts only
 * when the one before has finished. All but WaitForWindows also end as soon as the status reports
 * an interruption, so a skipped level runs through them quickly. Several take a limit from
 * ExternalSettingsDefinition, so that a board which never settles cannot hold the level for good.
 */
#include "level/scene/SceneController.h"

#include "board/turn/TurnController.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "level/status/SceneStatusController.h"
#include "specials/dragonfly/DragonflyController.h"
#include "ui/system/WindowManager.h"

namespace game
{

bool SceneController::IsInterrupted() const
{
    return status->isInterrupted();
}

Wait SceneController::PauseUnlessSkipped(float seconds) const
{
    return WaitForSecondsRealtimeOrStatus(seconds, [this] { return IsInterrupted(); });
}

Routine SceneController::WaitForWindows()
{
    co_await TrackedWaitWhile(this, [] { return WindowManager::instance()->IsOpened(true); });
}

Routine SceneController::MainWaiting()
{
    // Cleared first, since a value left over from earlier would end WaitStaticArea before its
    // first frame.
    status->SetStaticArea(false);
    co_await WaitStaticArea();
    co_await WaitBombEndActivity();
    co_await WaitCollecting();
}

Routine SceneController::WaitStaticArea()
{
    // A board that neither rests nor reports anything is stuck, and must not keep the level from ending.
    const float patience = ExternalSettingsDefinition::instance()->staticFixForMatch3Time;
    for (float silence = 0.0f; silence <= patience && !IsInterrupted() && !status->isStaticArea();)
    {
        co_await NextFrame();
        // The report is taken and cleared in one step, so it counts for one frame only. Each
        // report restarts the count: with a patience of 5 seconds and a last report at second 4,
        // the wait goes on until about second 9.
        silence = std::exchange(status->isStaticCurrentFrame, false) ? 0.0f : silence + Time::Delta();
    }
}

Routine SceneController::WaitBombEndActivity()
{
    const auto settings = ExternalSettingsDefinition::instance();
    const auto isOver = [this] { return IsInterrupted() || !bombWork; };
    if (!settings->enableFixForWaitBombEndActivity)
    {
        // Without the setting there is no time limit: only an empty bombWork or an interruption
        // ends this wait.
        co_await Until(isOver);
        co_return;
    }
    // The bound is inclusive, so a count of 2 allows up to three passes.
    for (int pass = 0; pass <= settings->staticFixForMatch3BombCount; ++pass)
    {
        const int working = bombWork.itemsCount();
        co_await WaitForSecondsRealtimeOrStatus(settings->staticFixForMatch3BombTimeBoundary, isOver);
        // An unchanged number after a full pass is taken as no progress and ends the wait: 3
        // before and 3 after stops, 3 before and 2 after earns another pass.
        if (isOver() || bombWork.itemsCount() == working)
            break;
    }
}

Routine SceneController::WaitCollecting()
{
    constexpr float longestFlight = 2.0f;
    co_await WaitForSecondsRealtimeOrStatus(longestFlight, [this] { return IsInterrupted() || !turnController->collecting(); });
}

Routine SceneController::WaitUntilRequiredPartOfBoard()
{
    constexpr float pollSeconds = 0.1f;
    // Bounded, because a board that nothing refills would never be full enough again.
    const float patience = ExternalSettingsDefinition::instance()->staticFixForMatch3Time;
    // The limit adds up the nominal length of the pauses, not measured time. A patience of zero
    // skips the wait altogether.
    for (float waited = 0.0f; waited < patience && !IsInterrupted() && IsFilledPartLessRequiredOnBoard(); waited += pollSeconds)
        co_await PauseUnlessSkipped(pollSeconds);
}

// The list is taken by value, so the coroutine owns it while suspended and the condition may refer
// to it. An empty list counts as arrived at once, and so does an empty reference in it.
Routine SceneController::WaitDragonfliesDestroyTargets(std::vector<Ref<DragonflyController>> dragonflies)
{
    const auto hasArrived = [](const Ref<DragonflyController>& dragonfly) { return !dragonfly || dragonfly->isCompleteFly; };
    co_await TrackedWaitUntil(this, [&] { return IsInterrupted() || std::ranges::all_of(dragonflies, hasArrived); });
}

}
