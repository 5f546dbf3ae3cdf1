/*
 * Checks how SceneStatusController counts requests and how many frames it needs to call the board
 * at rest. Requests and releases must balance, activity starts the waiting over, and
 * StaticAreaHolder objects delay the rest from outside. The frame loop is stepped by hand, so the
 * waits are counted in exact frames.
 */
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "level/status/StaticAreaHolder.h"
#include "support/Support.h"

using namespace game;

namespace
{

Ref<SceneStatusController> NewStatus()
{
    const auto status = SceneObject::Create("Level")->AddComponent<SceneStatusController>();
    status->SetDefault();
    return status;
}

// The condition is tested before each step, so one that already holds gives 0. One that never
// holds gives 1000, which fails the comparison instead of hanging.
int StepsUntil(const std::function<bool()>& condition)
{
    int steps = 0;
    for (; !condition() && steps < 1000; ++steps)
        Loop::Step();
    return steps;
}

} // namespace

TEST(LevelStatus, RequestsNestAndNeverGoBelowNone)
{
    const auto status = NewStatus();
    // A release without a request is ignored. If it counted as minus one, the two requests and one
    // release below would add up to none.
    status->SetPause(false);
    status->SetPause(true);
    status->SetPause(true);
    status->SetPause(false);
    EXPECT_TRUE(status->isPause());
    status->SetPause(false);
    EXPECT_FALSE(status->isPause());
}

TEST(LevelStatus, BoughtMovesClearTheEndAndItsLateReleasesDoNoHarm)
{
    const auto status = NewStatus();
    status->SetFailed(true);
    status->SetEnd(true);
    status->SetStopped(true);
    status->CancelLevelEnd();
    EXPECT_FALSE(status->isComplete() || status->isEnd() || status->isStopped());

    // This release comes after CancelLevelEnd has dropped its request. The count must stay at
    // none, or the next request would only bring it back there.
    status->SetStopped(false);
    status->SetStopped(true);
    EXPECT_TRUE(status->isStopped());
}

TEST(LevelStatus, TheBoardRestsTwentyAndTenFramesAfterItsLastActivity)
{
    const auto status = NewStatus();
    status->SetStaticArea(false);
    EXPECT_EQ(StepsUntil([&] { return status->needToCheckStaticArea(); }), 20);

    status->ReportBoardTest(true);
    Loop::Step(9);
    // Comes one frame before the ten are over and cancels the rest; waiting alone does not bring
    // it back without a new report.
    status->SetStaticArea(false);
    Loop::Step(30);
    EXPECT_FALSE(status->isStaticArea());

    status->ReportBoardTest(true);
    EXPECT_EQ(StepsUntil([&] { return status->isStaticArea(); }), 10);
}

TEST(LevelStatus, AFailedTestIsNoActivity)
{
    const auto status = NewStatus();
    status->ReportBoardTest(false);
    EXPECT_FALSE(status->isStaticCurrentFrame);
    status->SetStaticArea(false);
    EXPECT_TRUE(status->isStaticCurrentFrame);
}

TEST(LevelStatus, AnOwnerHoldsTheBoardOnceHoweverOftenItAsks)
{
    const auto status = NewStatus();
    SceneController::SetInstance(status->Owner().AddComponent<SceneController>());
    StaticAreaHolder candle(true);
    StaticAreaHolder clock(true);
    // Made with false, this holder must not hold at all. It is gone after this line, so a counted
    // hold would never be released.
    StaticAreaHolder(false).SetHoldStaticArea(true);

    candle.SetHoldStaticArea(true);
    candle.SetHoldStaticArea(true);
    clock.SetHoldStaticArea(true);
    // The second release must not take away the candle's hold.
    clock.SetHoldStaticArea(false);
    clock.SetHoldStaticArea(false);
    Loop::Step(100);
    EXPECT_FALSE(status->needToCheckStaticArea());

    candle.SetHoldStaticArea(false);
    EXPECT_NEAR(StepsUntil([&] { return status->needToCheckStaticArea(); }), 20, 1);

    candle.SetHoldStaticArea(true);
    Scenes::LoadEmpty("Map");
    // The level's scene is gone by now, and a late release must still be harmless.
    EXPECT_NO_THROW(candle.SetHoldStaticArea(false));
}
