/*
 * Drives the map scene through scripted play and checks its counters, its windows, its blocks on
 * input and its trips to a level and back. The fixture starts the game before each test, then
 * sends taps, keys and waits through one script, while state is set directly through the game's
 * singletons. Windows are told apart by the prefab name of the active one, so most tests act, let
 * the interface settle and then compare that name. Values set in code need a later wait or redraw
 * wherever the interface does not follow them at once.
 */
#include "board/boosters/Boosters.h"
#include "board/files/LevelConfig.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/start/GameConfig.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/TransitEventManager.h"
#include "level/scene/SceneController.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "maphud/PlayButtonInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "playtest/script/Script.h"
#include "shop/WindowNoLivesController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "support/Support.h"
#include "ui/settings/OneTapViews.h"

using namespace game;

namespace
{

class Map : public testing::Test
{
protected:
    void SetUp() override { Play("start\nwait 30"); }

    // A failed assertion here leaves only this helper: the calling test is marked as failed but
    // runs on, so its later expectations may fail as a consequence.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    // The wait lets the window that a tap opens or closes settle before the next check. A test
    // that needs two quick taps has to call Play itself.
    void Tap(const std::string& path) { Play("tap " + path + "\nwait 60"); }
    void Escape() { Play("key Escape\nwait 60"); }
    std::string TextAt(const std::string& path) const { return script.Find(path)->GetComponent<Text>()->text; }

    // Looked up on each call, so after a scene change it gives the new map. It dereferences
    // without a check and must not be called while no map is loaded.
    static LocationMapController& map() { return *Controllers::locationMap(); }
    static int Lives() { return GameState::GetVariable(TypesOfVariable::Heart); }
    static void LoseLives(int count) { GameState::AddToVariable(-count, TypesOfVariable::Heart, true); }

    // An empty string means that no window is active.
    static std::string TopWindow()
    {
        const auto window = WindowManager::instance()->windows.active();
        return window ? window->prefabName() : "";
    }

    playtest::Script script;
};

TEST_F(Map, CountersFollowTheSaveAndTheClock)
{
    EXPECT_EQ(TextAt("HeartTable/Value"), "5");
    EXPECT_EQ(TextAt("Clock/Time"), "Full");

    const auto coins = map().topUIButtons->coinTable;
    const float width = coins->rect->size().x;
    GameState::SetVariable(0, TypesOfVariable::Coin);
    PlayingData::instance().AddCoins(1234567, true);
    EXPECT_EQ(TextAt("CoinTable/Value"), "1234 567");
    EXPECT_GT(coins->rect->size().x, width);

    LoseLives(2);
    // A life takes 1800 seconds to return: 1800 - 1170 leaves 630, shown as 10 whole minutes. The
    // further 700 below bring the total to 1870, past one life but short of two, so 3 becomes 4.
    Play("clock 1170\nwait 31");
    EXPECT_EQ(TextAt("HeartTable/Value"), "3");
    EXPECT_EQ(TextAt("Clock/Left"), "10");
    Play("clock 700\nwait 62");
    EXPECT_EQ(TextAt("HeartTable/Value"), "4");

    GameState::SetInfinityLives(2.5f);
    Play("wait 100");
    // The three labels are joined so that the check covers the whole reading, however it is split.
    // 2.5 is two and thirty sixtieths, and the time already passed brings 02:30 down to 02:29.
    EXPECT_EQ(TextAt("Clock/Left") + TextAt("Clock/Time") + TextAt("Clock/Right"), "02:29");
    EXPECT_TRUE(script.Find("HeartTable/Infinity")->GetComponent<Image>()->Enabled());
}

TEST_F(Map, TheHudMakesWayForAWindowAndReturns)
{
    const auto tables = map().topUIButtons;
    Tap("HeartTable");
    EXPECT_EQ(TopWindow(), "WindowLives");
    EXPECT_GT(script.Find("Picture/Hearts")->ChildCount(), 0) << "small hearts keep rising out of the picture";
    EXPECT_FALSE(map().playButton->visible);
    EXPECT_FALSE(tables->heartTable->visible);
    // With the heart table hidden, the coin table slides into its place; closing the window has to
    // bring it back to its own start position.
    EXPECT_EQ(tables->coinTable->rect->anchoredPosition(), tables->heartTable->startPosition);

    Escape();
    EXPECT_EQ(TopWindow(), "") << "the key that closes a window must not also ask to quit";
    EXPECT_TRUE(map().playButton->visible);
    EXPECT_EQ(tables->coinTable->rect->anchoredPosition(), tables->coinTable->startPosition);

    Escape();
    EXPECT_EQ(TopWindow(), "WindowQuitGame");
}

TEST_F(Map, TheEscapeThatDismissesHowToPlayDoesNotAlsoAskToQuit)
{
    Tap("CrystalTable");
    ASSERT_TRUE(FindComponent<InstructionsViewController>());

    Escape();
    EXPECT_FALSE(FindComponent<InstructionsViewController>());
    EXPECT_EQ(TopWindow(), "");

    Escape();
    EXPECT_EQ(TopWindow(), "WindowQuitGame");
}

TEST_F(Map, ABlockLetsThroughOnlyWhatItNames)
{
    LocationMapController::SetBlockInterface(BlockInterface::OnlyBook);
    Tap("PlayButton");
    EXPECT_EQ(TopWindow(), "");

    LocationMapController::SetBlockInterface(BlockInterface::OnlyPlayWindow);
    Tap("HeartTable");
    map().isTraining = true;
    Escape();
    EXPECT_EQ(TopWindow(), "");

    LevelConfig::instance()->MaxLevel = 10;
    // With no lives left the play button still gets through this block, but it leads to the lives
    // window.
    LoseLives(5);
    Tap("PlayButton");
    EXPECT_EQ(TopWindow(), "WindowLives");
}

TEST_F(Map, PlayIsGreyAndExplainsItselfWhenNoLevelIsLeft)
{
    PlayingData::instance().SetCurrentLevel(LevelConfig::instance()->GetMaxLevel(), false);
    // The level changed after the button was set up, so the button is redrawn by hand.
    map().playButton.As<PlayButtonInterfaceController>()->SetText();
    EXPECT_TRUE(map().playButton->image->material);
    Tap("PlayButton");
    EXPECT_EQ(TopWindow(), "WindowDialogSimple");
}

TEST_F(Map, ARefillNeedsItsPriceAndChargesOnce)
{
    const int price = GameConfig::instance()->costFullHeart;
    PlayingData::instance().SetCoins(price - 1);
    LoseLives(5);
    Tap("HeartTable");
    Tap("Buy");
    EXPECT_EQ(Lives(), 0);
    EXPECT_EQ(TopWindow(), "WindowDialogSimple");
    Escape();
    ASSERT_EQ(TopWindow(), "WindowLives");

    // Enough for two refills, so a second charge would go through and show: 2 * price less one
    // price must leave exactly price.
    PlayingData::instance().SetCoins(2 * price);
    // No wait follows this tap, so the next one lands before the window has had time to close.
    Play("tap Buy");
    Tap("Buy");
    EXPECT_EQ(Lives(), GameState::maxHearts);
    EXPECT_EQ(PlayingData::instance().coins(), price);
    EXPECT_EQ(TopWindow(), "");
}

TEST_F(Map, OnlyAWindowOpenedWithoutLivesClosesWhenOneReturns)
{
    // One second more than a life needs. The first window opened at 0 lives and closes at 1; the
    // second opened at 1 and stays, showing 2.
    const std::string nextLife = "clock 1801\nwait 120";
    LoseLives(5);
    Tap("HeartTable");
    Play(nextLife);
    EXPECT_EQ(TopWindow(), "");

    Tap("HeartTable");
    Play(nextLife);
    EXPECT_EQ(TopWindow(), "WindowLives");
    EXPECT_EQ(TextAt("Beat/Count"), "2");
}

TEST_F(Map, PlayLeadsToTheLevelAndTheWayBackShowsItsEvent)
{
    Tap("PlayButton");
    Play("tap Window/Button\nuntil SceneController\nwait 600");
    SceneController::instance()->BackToLocation(true, false, false);
    ASSERT_TRUE(support::StepUntil([] { return TopWindow() == "WindowLives"; }));
    Play("wait 60");
    Escape();
    EXPECT_TRUE(map().playButton->visible);
    EXPECT_TRUE(map().topUIButtons->heartTable->visible);
}

TEST_F(Map, EventsQueuedInALevelOpenInTurnOnTheWayBack)
{
    EXPECT_FALSE(GameState::isNewGame());
    map().LoadLevel(1);
    ASSERT_TRUE(support::StepUntil([] { return static_cast<bool>(SceneController::instance()); }));
    EXPECT_EQ(NavigationController::lastLevel, 1);
    Play("wait 120");

    TransitEventManager::instance().AddEvent("GetBooster", static_cast<int>(Boosters::Mortar));
    TransitEventManager::instance().AddEvent("NoLives", 0);
    FindComponent<LoadingController>()->Loading(LevelType::None, -1, SceneNames::map, "", false, true);
    // The pointer is tested before map() dereferences it, as there may be no map between the
    // scenes.
    ASSERT_TRUE(support::StepUntil([] { return Controllers::locationMap() && map().isReady; }));
    Play("wait 120");
    EXPECT_TRUE(WindowManager::instance()->IsThereSuchEntity("WindowGetBooster"));
    // The second event has to wait until the booster's window is closed.
    EXPECT_FALSE(FindComponent<WindowNoLivesController>());

    WindowManager::instance()->CloseAll();
    Play("wait 180");
    EXPECT_EQ(TopWindow(), "WindowLives");
    Escape();
    EXPECT_TRUE(map().playButton->visible);
}

TEST_F(Map, TheDimHoldsTheCameraUntilTheLastWindowHasClosed)
{
    map().canvas->Launch(0.3f);
    // The fade-out is still under way when the window opens, and its end must not switch off the
    // dim that the window now needs.
    map().canvas->Disappear(0.3f);
    Tap("HeartTable");
    EXPECT_TRUE(map().canvas->GetComponent<Image>()->Enabled());
    Escape();
    EXPECT_FALSE(map().canvas->GetComponent<Image>()->Enabled());
    EXPECT_FALSE(Controllers::cameraController->isBlockedByCounter());
}

}

TEST_F(Map, YesSavesTheGameAndClosesItAtOnce)
{
    const auto saved = [] {
        // A missing file reads as empty, so a first save also counts as a change.
        return Files::Read(GameState::GetSavesDirectory() + "CurrentSave.REC").value_or("") +
               Files::Read(GameState::GetSavesDirectory() + "Dictionary.REC").value_or("");
    };
    Escape();
    ASSERT_EQ(TopWindow(), "WindowQuitGame");
    const std::string before = saved();
    // Gives the save something new to hold, so that the files must differ from those read before.
    GameState::SetIntGlobalVariable("LeftByTheQuitDialog", 1);

    ASSERT_TRUE(script.Run("tap Yes\nwait 2")) << script.error();
    EXPECT_TRUE(Application::isQuitting()) << "the window's farewell must not keep the game open";
    EXPECT_NE(saved(), before) << "the game closes only once it is saved";
}
