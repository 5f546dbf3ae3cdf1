/*
 * Checks the queue of windows and offers that wait for the player's screen to be free: what it
 * takes in, the order in which it opens its windows, when it offers the daily rewards and how its
 * icons move on the map. The tests fill the queue directly or through InitEvents, and a script
 * plays the game forward so that coroutines and movements get their time. The queue and the
 * server's time are shared by the whole program, so the fixture clears them around each test.
 */
#include "board/boosters/Boosters.h"
#include "boot/loading/Controllers.h"
#include "engine/platform/Calendar.h"
#include "engine/render/Screen.h"
#include "events/MessageQuereController.h"
#include "events/TransitEventManager.h"
#include "map/LocationMapController.h"
#include "playtest/script/Script.h"
#include "server/ServerManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "support/Support.h"
#include "ui/system/WindowController.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{

class TransitEvents : public testing::Test
{
protected:
    TransitEvents() { queue.Clear(); }
    ~TransitEvents() override
    {
        queue.Clear();
        ServerManager::LastServerTime.reset();
    }

    // A failed ASSERT returns from this function alone, so the test that called it goes on after
    // reporting the script's error.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }

    static std::string TopWindow()
    {
        const auto window = WindowManager::instance()->windows.active();
        return window ? window->prefabName() : "";
    }

    TransitEventManager& queue = TransitEventManager::instance();
    playtest::Script script;
};

TEST_F(TransitEvents, AKindWaitsOnceButEveryBoosterKeepsItsWindow)
{
    // A second event of a waiting kind is dropped, while the two boosters differ in their number
    // and both stay.
    queue.AddEvent(TypesOfEvents::DailyRewards, 0, 0.5f);
    queue.AddEvent(TypesOfEvents::DailyRewards);
    queue.AddEvent("GetBooster", static_cast<int>(Boosters::Booster1));
    queue.AddEvent("GetBooster", static_cast<int>(Boosters::Booster2));
    EXPECT_EQ(queue.CountQueued(TypesOfEvents::DailyRewards), 1);
    EXPECT_EQ(queue.CountQueued("GetBooster"), 2);

    // Set up before the call, so that what the call logs is caught.
    const support::LogWatch log;
    queue.AddEvent("NoSuchEvent", 0);
    EXPECT_THAT(log.text, testing::HasSubstr("NoSuchEvent"));
    EXPECT_EQ(queue.CountQueued(TypesOfEvents::Empty), 0);
}

TEST_F(TransitEvents, TheWindowsOpenOneAtATimeOnceTheScreenIsFree)
{
    Play("start\nwait 30");
    queue.AddEvent("GetBooster", static_cast<int>(Boosters::Booster1));
    queue.AddEvent("NoLives", 0);
    // Opened before the queue starts to run, so the screen is taken and the first event has to
    // stay in the queue.
    WindowManager::instance()->LaunchSettings();
    // The coroutine goes on only as the script's waits let the game step.
    const auto run = WindowManager::instance()->StartCoroutine(queue.ExecuteEvents(true));
    Play("wait 60");
    EXPECT_EQ(queue.CountQueued("GetBooster"), 1) << "the settings are open";
    WindowManager::instance()->CloseAll();
    // With the settings closed, the booster leaves the queue as its window opens, and the next
    // event stays queued until that one closes too.
    Play("wait 90");
    EXPECT_EQ(TopWindow(), "WindowGetBooster");
    EXPECT_EQ(queue.CountQueued("NoLives"), 1);
    WindowManager::instance()->CloseAll();
    Play("wait 120");
    EXPECT_EQ(TopWindow(), "WindowLives");
    EXPECT_TRUE(run.IsRunning()) << "it waits for the last to close";
    WindowManager::instance()->CloseAll();
    Play("wait 90");
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(TransitEvents, TheDailyRewardsAreOfferedOnceARunAfterAMissionAndFromTheirLevel)
{
    // Fixes the clock at noon, with the server's time on the same day, so that the outcome does
    // not hang on when the test is run.
    engine::Calendar::Freeze(DateTime(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc));
    GameState::NewGame("");
    ServerManager::LastServerTime = DateTime(2026, 5, 1, 9, 30, 0, DateTimeKind::Utc);
    queue.InitEvents();
    EXPECT_EQ(queue.CountQueued(TypesOfEvents::DailyRewards), 0) << "a new game";

    // From here the conditions are met one by one, with InitEvents called after each: not a new
    // game, a level high enough, then a finished mission.
    GameState::saveData().SetNewGame(false);
    PlayingData::instance().SetCurrentLevel(20, false);
    queue.InitEvents();
    EXPECT_EQ(queue.CountQueued(TypesOfEvents::DailyRewards), 0) << "no mission is done yet";
    GameState::saveData().missionsSaveData().AddCompleted(101);
    queue.InitEvents();
    EXPECT_EQ(queue.CountQueued(TypesOfEvents::DailyRewards), 1);
    // Asking again must not add a second offer.
    queue.InitEvents();
    EXPECT_EQ(queue.CountQueued(TypesOfEvents::DailyRewards), 1);
}

TEST_F(TransitEvents, TheQueuesIconsGoOutByTheirEdgeWithTheMapsButtonsAndComeBack)
{
    Play("start\nvaulticon\nwait 60");
    const auto& map = Controllers::locationMap();
    ASSERT_TRUE(map->messageQuere) << "the right-hand queue takes its place on the map";
    ASSERT_TRUE(map->messageQuere->Holds(TypesOfEvents::Vault));
    const auto icon = script.Find("EventQueue/VaultIcon(Clone)");
    ASSERT_TRUE(icon);
    // Remembered while the map is at rest, as the place to which the icon has to return.
    const Vec2 shown = script.ScreenPointOf(*icon);
    ASSERT_LT(shown.x, Screen::size().x);

    Play("book\nwait 30");
    // More than 40 pixels beyond the edge, so the icon's middle is well off the screen and not
    // just touching its border.
    EXPECT_GT(script.ScreenPointOf(*icon).x, Screen::size().x + 40.0f) << "out by the right-hand edge, with the task button";
    // Escape closes the book, and the icon has to come back to within a pixel.
    Play("key Escape\nwait 60");
    EXPECT_NEAR(script.ScreenPointOf(*icon).x, shown.x, 1.0f);
    EXPECT_NEAR(script.ScreenPointOf(*icon).y, shown.y, 1.0f);
}

}
}
