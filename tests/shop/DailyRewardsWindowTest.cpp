/*
 * Opens the daily gifts window with and without a server clock and follows a gift from its card to
 * its counter. The gift is paid and recorded when the window opens, and the button only collects
 * what is already there. The last test has the server answer while the window is open, which
 * either fills the window or closes it.
 */
#include "core/tween/MoveAnimationController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "playtest/script/Script.h"
#include "server/ServerManager.h"
#include "server/TestGameServer.h"
#include "shop/bank/CardController.h"
#include "shop/rewards/DailyRewards.h"
#include "shop/rewards/WindowDailyRewards.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{

class DailyGiftsWindow : public testing::Test
{
protected:
    void SetUp() override { Play("start"); }
    void TearDown() override { ServerManager::LastServerTime.reset(); }
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines + "\nwait 60")) << script.error(); }
    // Neither lookup is checked, so the path must name an existing object that has a CanvasGroup.
    float Alpha(const std::string& path) { return script.Find(path)->GetComponent<CanvasGroup>()->alpha; }

    playtest::Script script;
};

TEST_F(DailyGiftsWindow, DrawsNothingWithoutTheServerClockAndTheDaysGiftOnceWithIt)
{
    WindowManager::instance()->LaunchDailyRewards();
    Play("wait 120");
    EXPECT_EQ(Alpha("Window/NoConnection"), 1.0f);
    EXPECT_EQ(Alpha("Window/Button"), 0.0f) << "nothing to collect";
    // The value -1 means that no gift has been taken, so opening without the server used up
    // nothing.
    EXPECT_EQ(DailyRewards::GetDailyRewards(), -1);
    Play("key Escape\nwait 90");
    EXPECT_FALSE(WindowManager::instance()->IsOpened(true));

    ServerManager::LastServerTime = DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc);
    WindowManager::instance()->LaunchDailyRewards();
    Play("wait 150");
    EXPECT_EQ(Alpha("Window/Rewards"), 1.0f);
    EXPECT_EQ(DailyRewards::GetDailyRewards(), 1);
    const int kind = DailyRewards::GetUsedBonusImage(0);
    EXPECT_NE(kind, DailyRewards::noKind);
    EXPECT_FALSE(script.Find("Day1/Face/Reward/IconAmount")->GetComponent<Text>()->text.empty());
    EXPECT_EQ(Alpha("Window/Button"), 1.0f);
    const Ref<CardController> today = FindComponent<WindowDailyRewards>()->cardList.at(0);
    EXPECT_TRUE(today->IsFinished()) << "the buttons come once today's card has opened";
    // Run is called directly because Play would add its own wait, and the flight to the counter
    // would be over before the checks.
    ASSERT_TRUE(script.Run("tap Window/Button\nwait 20")) << script.error();
    EXPECT_EQ(today->stage, 2) << "collecting moves the card on to its last stage";
    EXPECT_TRUE(FindComponent<MoveAnimationController>()) << "the gift flies to its counter";
    EXPECT_TRUE(WindowManager::instance()->IsThereSuchEntity("WindowDailyRewards")) << "and the window waits for it";
    Play("wait 120");
    EXPECT_FALSE(WindowManager::instance()->IsOpened(true));
    EXPECT_FALSE(FindComponent<MoveAnimationController>());
    // The recorded kind is the one read before the tap: collecting draws no new gift.
    EXPECT_EQ(DailyRewards::GetUsedBonusImage(0), kind) << "collecting pays nothing more";

    ServerManager::LastServerTime = ServerManager::LastServerTime->AddDays(1);
    WindowManager::instance()->LaunchDailyRewards();
    Play("wait 150");
    EXPECT_TRUE(script.Find("Day1/Check")->ActiveInHierarchy()) << "yesterday shows as collected";
    EXPECT_EQ(DailyRewards::GetDailyRewards(), 2);
}
TEST_F(DailyGiftsWindow, OpenedWithoutTheServerItWaitsForItsAnswerAndGoesWhenNoGiftIsDueThen)
{
    // The pass without a gift comes first, as it leaves the count at -1 and the cycle untouched
    // for the pass that takes one.
    for (const bool dueThen : {false, true})
    {
        // Each pass has its own server, which is down before the window opens so that the window
        // starts without a connection.
        servertest::TestGameServer server;
        server.SetDown(true);
        WindowManager::instance()->LaunchDailyRewards();
        Play("wait 120");
        ASSERT_EQ(Alpha("Window/NoConnection"), 1.0f);
        // The server's clock, as the answer of a start brings it.
        if (dueThen)
            ServerManager::LastServerTime = DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc);
        server.SetDown(false);
        // Either ending stops the wait. The window is looked for first, because once it is gone
        // there is no object left to read an alpha from.
        ASSERT_TRUE(support::StepUntilNetwork([&] {
            const auto window = FindComponent<WindowDailyRewards>();
            return !window || Alpha("Window/Rewards") == 1.0f;
        }));
        Play("wait 90");
        EXPECT_EQ(WindowManager::instance()->IsThereSuchEntity("WindowDailyRewards"), dueThen) << dueThen;
        EXPECT_EQ(DailyRewards::GetDailyRewards(), dueThen ? 1 : -1);
        // The window of the second pass is still open and is closed here, so nothing is left over
        // for the next test.
        WindowManager::instance()->CloseAll();
        Play("wait 90");
    }
}
}
}
