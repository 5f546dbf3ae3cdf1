#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

/// The state of the running level, and the judge of when its board has come to rest.
class SceneStatusController final : public CustomSceneBehaviour
{
public:
    /// The state in which a level starts.
    void SetDefault();
    /// Returns an ended level to play, after moves were bought.
    void CancelLevelEnd();

    // These four nest: each holds until it has been lowered as often as it was raised.

    /// The tick, the clock and the input stand still.
    bool isPause() const { return pauseCount > 0; }
    /// Input is refused.
    bool isBlocked() const { return blockCount > 0; }
    /// Nothing falls, is generated or matches by itself.
    bool isFrozen() const { return frozenCount > 0; }
    /// Cascades run out, but no hint, shuffle or turn follows them.
    bool isStopped() const { return stoppedCount > 0; }
    void SetPause(bool enable);
    void SetBlocked(bool enable);
    void SetFrozen(bool enable);
    void SetStopped(bool enable);

    bool isReady() const { return ready; }
    bool isMortar() const { return mortar; }
    bool isTutorial() const { return tutorial; }
    bool isSuccess() const { return success; }
    bool isFailed() const { return failed; }
    bool isComplete() const { return failed || success; }
    /// The board has come to rest after success or failure, and the ending runs.
    bool isEnd() const { return ended; }
    /// The player has skipped the ending.
    bool isInterrupted() const { return interrupted; }
    /// Specials made from now on go off by themselves.
    bool isAutoExplode() const { return autoExplode; }
    bool isTopButtonsLocked() const { return topButtonsLocked; }
    /// Chosen boosters found no gem and wait for the next resting board.
    bool needToApplyBoosters() const { return boostersPending; }
    void SetReady(bool enable) { ready = enable; }
    void SetMortar(bool enable) { mortar = enable; }
    void SetTutorial(bool enable) { tutorial = enable; }
    void SetSuccess(bool enable) { success = enable; }
    void SetFailed(bool enable) { failed = enable; }
    void SetEnd(bool enable) { ended = enable; }
    void Interrupt() { interrupted = true; }
    void SetAutoExplode(bool enable) { autoExplode = enable; }
    void SetTopButtonsLocked(bool enable) { topButtonsLocked = enable; }
    void SetNeedToApplyBoosters(bool enable) { boostersPending = enable; }

    bool isStaticArea() const { return staticArea; }
    /// The level's tick may test the board now.
    bool needToCheckStaticArea() const { return testDue; }
    /// False reports activity on the board. True reports a passed test, and is for the level's tick alone.
    void SetStaticArea(bool enable);
    /// The tick's verdict. Unlike `SetStaticArea(false)`, a failed test does not count as something having happened.
    void ReportBoardTest(bool passed);
    /// Keeps the board from counting as at rest until the matching release.
    void HoldStaticArea();
    void ReleaseStaticArea();
    bool IsStaticAreaHolding() const { return staticAreaAdditionCount > 0; }
    void StopStaticAreaWaitingForSet();
    void StopStaticAreaWaitingForCheck();

    /// Raised by every report of activity, and lowered by whoever waits for the board to rest.
    bool isStaticCurrentFrame = false;

private:
    Routine WaitAndSetStaticArea();
    Routine WaitAndSetCheckStaticArea();
    Routine WaitUnheldFrames(int frames);

    int pauseCount = 0;
    int blockCount = 0;
    int frozenCount = 0;
    int stoppedCount = 0;
    int staticAreaAdditionCount = 0;

    bool ready = false;
    bool mortar = false;
    bool tutorial = false;
    bool success = false;
    bool failed = false;
    bool ended = false;
    bool interrupted = false;
    bool autoExplode = false;
    bool topButtonsLocked = false;
    bool boostersPending = false;
    bool staticArea = false;
    bool testDue = false;

    int framesWaitingToSetStaticArea = 10;
    int framesBeforeStartCheckingStaticArea = 20;
    TrackedCoroutine isStaticAreaWaitBeforeSetCoroutine;
    TrackedCoroutine isStaticAreaWaitBeforeCheckCoroutine;
};

} // namespace game
