/*
 * Plays through the windows around a level: starting it, buying more moves or time, refusing,
 * quitting and finishing. The fixture starts the game, builds a level from a sketch and then acts
 * through script lines such as taps and key presses, waiting for a named window to be on top
 * before going on. Tests compare the coins, hearts, boosters and specials before and after. Most
 * waits are bounded by StepUntil, so a window that fails to open ends in a failed check.
 */
#include "board/boosters/BoostersManager.h"
#include "board/goals/LimitationController.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingScreen.h"
#include "boot/loading/NavigationController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/status/SceneStatusController.h"
#include "level/windows/FinishLevelController.h"
#include "level/windows/WindowPlayController.h"
#include "map/LocationMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "support/TestLevel.h"

#include <set>

using namespace game;
using namespace support;

namespace
{

class LevelWindow : public testing::Test
{
protected:
    void SetUp() override { Run("start\nwait 30"); }

    /// Swapping (2, 1) down matches three red gems.
    static LevelSketch Board() { return LevelSketch({"y p g b y", "g b r y p", "r r g p b"}); }

    // Emplacing destroys the level of an earlier call before the new one is stored. The type and
    // number are written after the level is built, so they are the last word for the windows that
    // open later.
    void Open(const LevelSketch& sketch, int number = 10)
    {
        level.emplace(sketch);
        NavigationController::lastLevelType = LevelType::Narrative;
        NavigationController::lastLevel = number;
        // Past the first failure of the game, which a tutorial explains.
        PlayingData::instance().IncrementTotalEndMoves();
    }

    // The assertion returns only from this helper. A test that calls it goes on, and the script's
    // error is in the failure message.
    void Run(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    void Tap(const std::string& path) { Run("tap " + path + "\nwait 60"); }
    void Move() { level->Swap({2, 1}, {2, 0}); }
    std::string TextAt(const std::string& path) const { return script.Find(path)->GetComponent<Text>()->text; }

    static void Await(const std::string& window)
    {
        // The name is compared first: TopWindow gives no window's name when none is open, so
        // active() is followed only when there is a window. Then isAppear must hold as well, so
        // that taps do not come too early.
        ASSERT_TRUE(StepUntil([&] { return TopWindow() == window && WindowManager::instance()->windows.active()->isAppear; }))
            << window << " does not open; on top is " << TopWindow();
    }

    static void AwaitMap()
    {
        // The map may not exist yet while scenes change, so it is tested before its flag is read.
        ASSERT_TRUE(StepUntil([] { return Controllers::locationMap() && Controllers::locationMap()->isReady; }));
    }

    static void Fail()
    {
        limit()->ForceFail();
        Await("WindowEndMoves");
    }

    Ref<FinishLevelController> Win()
    {
        // Three reds are the whole goal and Move matches exactly three, so the level is won with
        // two of its three moves left.
        Open(Board().Goal("RedGem", 3).Moves(3));
        Move();
        // EXPECT is used because GoogleTest's ASSERT needs a function that returns nothing.
        EXPECT_TRUE(StepUntil([] { return WindowManager::instance()->views.active().Is<FinishLevelController>(); }));
        return WindowManager::instance()->views.active().As<FinishLevelController>();
    }

    static std::string TopWindow()
    {
        const auto window = WindowManager::instance()->windows.active();
        return window ? window->prefabName() : "";
    }

    // Looked up anew on each call, since a retry replaces the scene and everything in it.
    static Ref<LimitationController> limit() { return TestLevel::scene()->UIface->bar()->limit(); }
    static int Specials(KindBomb kind) { return static_cast<int>(TestLevel::scene()->GetListBombs(kind).size()); }
    static int Coins() { return PlayingData::instance().coins(); }

    std::optional<TestLevel> level;
    playtest::Script script;
};

TEST_F(LevelWindow, ThePlayWindowLeadsFromTheMapIntoTheLevelWithItsBooster)
{
    PlayingData::instance().SetCurrentLevel(20, false);
    BoostersManager::instance().SetBooster(Boosters::Booster1, 2, false, true);
    WindowManager::instance()->LaunchPlayWindow(LevelType::Narrative, 1);
    Await("WindowPlay");
    EXPECT_EQ(TextAt("Head/Article"), "Level 1");

    Run("wait 60");
    // Read before the tap that starts the level, because going in costs a heart.
    const int hearts = GameState::GetVariable(TypesOfVariable::Heart);
    Tap("Boosters/Booster1");
    Tap("Window/Button");
    ASSERT_TRUE(StepUntil([] { return SceneController::instance() && SceneController::instance()->status->isReady(); }));
    EXPECT_EQ(NavigationController::lastLevel, 1);
    // One of the two in stock is spent. It gives both a stripped and a wrapped special, as checked
    // below.
    EXPECT_EQ(BoostersManager::instance().GetBooster(Boosters::Booster1), 1);
    // The first level has no specials of its own.
    EXPECT_EQ(Specials(KindBomb::Stripped), 1);
    EXPECT_EQ(Specials(KindBomb::Wrapped), 1);
    EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart), hearts - 1);
}

TEST_F(LevelWindow, AHardLevelLooksHardAndAGoalWithoutACountIsLeftOut)
{
    Open(Board());
    PlayingData::instance().currentLevelType = LevelType::Narrative;
    // Two goals share a single count: BlueGem gets 32 and RedGem none. So only Task1 is shown, and
    // it stands in the middle.
    PlayingData::instance().currentLevelData = {24, {{"BlueGem", "RedGem"}, {32}}, LevelDifficulty::Hard};
    WindowManager::instance()->LaunchPlayWindow(LevelType::Narrative, 24);
    Await("WindowPlay");

    EXPECT_EQ(TextAt("Window/Head/Article"), "Hard level 24");
    EXPECT_EQ(TextAt("Goals/Task1/Count"), "32");
    const auto goals = script.Find("Window/Goals");
    EXPECT_EQ(goals->Find("Task1")->GetComponent<RectTransform>()->anchoredPosition(), Vec2(0.0f));
    EXPECT_FALSE(goals->Find("Task2")->ActiveSelf());
}

TEST_F(LevelWindow, EachOfferCostsMoreAndGivesItsGiftsAndTheFifthRepeats)
{
    Open(LevelSketch(std::vector<std::string>(7, ". . . . . . .")));
    PlayingData::instance().SetCoins(50000);
    // Mortars start at none, so the last column below counts only those given by the offers.
    BoostersManager::instance().SetMortar(0, false);

    // The specials stay on the board, so their counts add up.
    const std::vector<std::array<int, 4>> linesWrappedColoursMortars{{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 1},
                                                                     {1, 2, 1, 1}, {1, 2, 3, 1}, {1, 2, 5, 1}};
    std::vector<int> prices;
    for (const auto& expected : linesWrappedColoursMortars)
    {
        Fail();
        const int before = Coins();
        prices.push_back(std::stoi(TextAt("Price/Cost")));
        // The second tap follows at once and must not buy again: the coins checked below fall by
        // one price only.
        Run("tap Window/Button\ntap Window/Button\nwait 180");
        EXPECT_EQ(before - Coins(), prices.back());
        EXPECT_EQ(level->MovesLeft(), 5);
        EXPECT_EQ((std::array{Specials(KindBomb::Stripped), Specials(KindBomb::Wrapped), Specials(KindBomb::Colour),
                              BoostersManager::instance().GetMortar()}),
                  expected);
    }
    // Six purchases at five different prices: the sixth costs what the fifth did, and no later one
    // is cheaper.
    EXPECT_EQ(prices[5], prices[4]);
    EXPECT_TRUE(std::ranges::is_sorted(prices));
    EXPECT_EQ(std::set(prices.begin(), prices.end()).size(), 5u);
}

TEST_F(LevelWindow, AnOfferWaitsUntilThePlayerHasItsPriceAndBoughtTimeIsPlayed)
{
    Open(Board().Seconds(2));
    Move();
    Await("WindowEndMoves");
    EXPECT_EQ(TextAt("Moves/Amount"), "+30");
    const int price = std::stoi(TextAt("Price/Cost"));

    // One coin short, so the tap must neither buy nor take coins, and after Escape the offer is
    // still on top.
    PlayingData::instance().SetCoins(price - 1);
    Tap("Window/Button");
    Run("key Escape\nwait 60");
    EXPECT_EQ(TopWindow(), "WindowEndMoves");
    EXPECT_EQ(Coins(), price - 1);

    PlayingData::instance().SetCoins(price);
    Tap("Window/Button");
    StepSeconds(5.0f);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(TestLevel::scene()->status->isFailed());
    // Of the 30 bought seconds, the frames waited in Tap and the five seconds stepped here are
    // gone, which leaves about 24. The clock therefore runs on after the purchase.
    EXPECT_NEAR(limit()->secondsLeft, 24.0f, 1.0f);
}

TEST_F(LevelWindow, BoughtSpecialsWaitForGemsThatNoGoalNeedsAndSpendNoStock)
{
    struct Case
    {
        const char* what;
        const char* lowerRight;
        int offer;
        KindBomb kind;
        // The number of specials on the board right after the purchase, and again once a move has
        // brought new gems.
        int beforeAndAfterAMove[2];
    };
    const Case cases[] = {
        {"no gem is free", "b", 2, KindBomb::Stripped, {0, 1}},
        // The green gem is the only one that no goal needs.
        {"one gem for two specials", "g", 5, KindBomb::Colour, {1, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Red and blue are goals, so their gems may not be turned into specials. New gems come
        // only in the four other colours, so the three that replace the matched reds can take the
        // specials still waiting.
        Open(LevelSketch({"b r r b", std::string("r r b ") + c.lowerRight})
                 .Colours("gypw")
                 .Goal("RedGem", 99)
                 .Goal("BlueGem", 99));
        PlayingData::instance().SetCoins(50000);
        BoostersManager::instance().SetBooster(Boosters::Booster2, 2, false, true);
        // Goes straight to the wanted offer without buying those before it: 2 gives one stripped
        // special, 5 gives two colour ones.
        TestLevel::scene()->attempts = c.offer;
        Fail();
        Run("tap Window/Button\nwait 180");
        EXPECT_EQ(Specials(c.kind), c.beforeAndAfterAMove[0]);

        Move();
        StepSeconds(4.0f);
        EXPECT_EQ(Specials(c.kind), c.beforeAndAfterAMove[1]);
        // The specials come with the offer, so the player's own stock of two must be untouched.
        EXPECT_EQ(BoostersManager::instance().GetBooster(Boosters::Booster2), 2);
    }
}

TEST_F(LevelWindow, RefusingLeadsToARetryAndWithTheLastLifeToTheMap)
{
    Open(Board().Moves(1), 1);
    // Brings a full set of hearts down to two: one for each of the refusals below.
    GameState::AddToVariable(2 - GameState::maxHearts, TypesOfVariable::Heart, false);
    Move();
    Await("WindowEndMoves");
    Tap("Window/Close");
    Await("WindowRetry");

    const auto lost = TestLevel::scene();
    Tap("Window/Button");
    // The old reference turns false when its scene is destroyed. Without that test the lost level
    // could be taken for the new one.
    ASSERT_TRUE(StepUntil([&] { return !lost && TestLevel::scene() && TestLevel::scene()->status->isReady(); }));
    limit()->DicreaseMoves();
    Fail();
    // This refusal takes the last heart, so the map follows instead of another retry window.
    Run("key Escape");
    AwaitMap();
    EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart), 0);
}

TEST_F(LevelWindow, TheQuitWindowPausesTheLevelUntilThePlayerDecides)
{
    Open(Board(), 1);
    Move();
    level->Settle();
    // Every way back must release the pause it found. A request left over from one round would
    // keep the level paused in the next.
    for (const char* resume : {"tap Buttons/Continue", "tap Window/Close", "key Escape"})
    {
        Run("key Escape");
        Await("WindowEndGame");
        EXPECT_TRUE(TestLevel::scene()->status->isPause());
        Run(std::string(resume) + "\nwait 60");
        EXPECT_FALSE(TestLevel::scene()->status->isPause()) << resume;
        EXPECT_EQ(TopWindow(), "") << resume;
    }

    Run("key Escape");
    Await("WindowEndGame");
    Tap("Buttons/End");
    Await("WindowRetry");
    Run("key Escape");
    AwaitMap();
    // Resuming three times cost nothing; only leaving the level took a heart.
    EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart), GameState::maxHearts - 1);
}

/// The parameter is the frames from one tap to the next: from hammering to watching everything.
class FinishView : public LevelWindow, public testing::WithParamInterface<int>
{
};

TEST_P(FinishView, TheCountersEndAtTheSavedTotalsHoweverThePlayerTaps)
{
    GameState::SetDoubleCoins(1.0f);
    const auto view = Win();
    const auto counters = Controllers::topUiButtonsController;
    const int coins = Coins();
    const int crystals = PlayingData::instance().crystals();
    // The prize is already saved when the view opens, while the counters still show less and have
    // to catch up.
    EXPECT_EQ(counters->crystalTable->lastValue, crystals - 1);
    EXPECT_LT(counters->coinTable->lastValue, coins);

    const auto isOver = [&] { return view->phase == FinishLevelController::Phase::End; };
    // The parameter in frames is turned into seconds for StepUntil, which gives up after that
    // time; each time it does, the player taps once. The limit of 100 taps ends a view that never
    // finishes.
    for (int taps = 0; !StepUntil(isOver, static_cast<float>(GetParam()) / Time::stepsPerSecond); ++taps)
    {
        ASSERT_LT(taps, 100);
        Run("click 100 500");
    }
    EXPECT_EQ(counters->coinTable->lastValue, coins);
    EXPECT_EQ(counters->crystalTable->lastValue, crystals);

    AwaitMap();
    // The counting is only for show, so the saved coins must not grow again on the way to the map.
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

// With 1 a tap follows almost every frame; with 400 the view has long stretches to run
// undisturbed.
INSTANTIATE_TEST_SUITE_P(Taps, FinishView, testing::Values(1, 45, 110, 400));

/// The parameter is the screen: wide, with the level's panel down the side, or nearly square, with it across the top.
class LevelWindowCounters : public LevelWindow, public testing::WithParamInterface<const char*>
{
protected:
    static void ExpectClear(const Ref<LocationMapInterfaceController>& counter)
    {
        const auto overlap = [](const Rect& a, const Rect& b) {
            // The comparisons are strict, so rectangles that only touch do not overlap: one from 0
            // to 2 and one from 2 to 4 are clear of each other.
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        };
        // A hidden counter would prove nothing about the layout, so it must be showing before its
        // place is compared.
        ASSERT_TRUE(counter->visible);
        const Rect bounds = counter->rect->WorldBounds();
        const auto panel = TestLevel::scene()->UIface->bar()->Owner().GetComponent<RectTransform>();
        const auto window = WindowManager::instance()->windows.active()->Owner().GetComponent<RectTransform>();
        EXPECT_FALSE(overlap(bounds, panel->WorldBounds())) << counter->Owner().Name() << " covers the level's panel";
        EXPECT_FALSE(overlap(bounds, window->WorldBounds())) << counter->Owner().Name() << " covers the window";
    }
};

TEST_P(LevelWindowCounters, StandClearOfTheLevelsPanelAndOfTheWindow)
{
    // The screen gets its size, and ten frames to settle, before the level is built on it.
    Run(std::string("size ") + GetParam() + "\nwait 10");
    Open(Board().Moves(3));
    Fail();
    Run("wait 60");
    // Two counters are checked, each beside the window it goes with: coins at the offer, hearts at
    // the retry.
    const auto counters = Controllers::topUiButtonsController;
    ExpectClear(counters->coinTable);
    Tap("Window/Close");
    Await("WindowRetry");
    Run("wait 60");
    ExpectClear(counters->heartTable);
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelWindowCounters, testing::Values("1280 720", "1024 768"));

TEST_F(LevelWindow, ADoubleTapCoversTheFinishAndRunsThroughItToTheMap)
{
    Win();
    const auto covers = [] { return FindComponents<LoadingScreen>().size(); };
    // Loading screens may already be there, so the test counts from this number. Two taps must add
    // one cover, not two.
    const std::size_t coversBefore = covers();
    Run("click 100 500\nclick 100 500");
    EXPECT_TRUE(SceneController::fastClose);
    EXPECT_EQ(covers(), coversBefore + 1);
    AwaitMap();
    // The flag is static and would outlive this scene, so it has to be cleared by the time the map
    // is ready, or it would carry over into the next level.
    EXPECT_FALSE(SceneController::fastClose);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

}
