/*
 * Drives the boosters as a player would, by taps on buttons, windows and cells, and checks stock,
 * coins, hearts, moves and windows afterwards. The fixture opens one sketched level and sets a
 * known stock; Press and Strike tap and then run the game until the answer can be read. Stock,
 * coins and the last level belong to game-wide state and not to the level, so starting values are
 * set or read before a test acts. The last two tests open the game without a level.
 */
#include "support/TestLevel.h"

#include "board/boosters/AddBoosterButtonController.h"
#include "board/boosters/BoosterIssues.h"
#include "board/boosters/MaskController.h"
#include "board/boosters/MortarButtonController.h"
#include "board/boosters/MortarController.h"
#include "boot/loading/NavigationController.h"
#include "engine/assets/Assets.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "shop/BoosterWindows.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "ui/hints/Tooltip.h"
#include "ui/system/WindowManager.h"

namespace
{
using namespace game;
using support::TestLevel;
using BadgeState = AddBoosterButtonController::State;

class Boosting : public testing::Test
{
protected:
    /// As if this story level had just opened with so many mortars.
    void Stock(int mortars, int levelNumber = 20)
    {
        // The level's type and number and the stock are set before Init, so that the button shows
        // itself by the new values and not by those it had when the level opened.
        NavigationController::lastLevelType = LevelType::Narrative;
        NavigationController::lastLevel = levelNumber;
        stock.SetMortar(mortars, false);
        SceneController::Panel()->mortarButton()->Init();
    }

    void Do(const std::string& command) { EXPECT_TRUE(level.script.Run(command)) << command; }

    // The second that follows lets windows and states change before they are checked. Do alone is
    // for checks that must come right after the tap.
    void Press(const std::string& path)
    {
        Do("tap " + path);
        Loop::Step(Time::stepsPerSecond);
    }

    void Strike(Vec2i cell)
    {
        level.Tap(cell);
        Loop::Step(3 * Time::stepsPerSecond);
    }

    // GameState is changed by a difference: to reach 899 from 250 this adds 649.
    static void SetCoins(int coins) { GameState::AddToVariable(coins - Coins(), TypesOfVariable::Coin, false); }
    static int Coins() { return GameState::GetVariable(TypesOfVariable::Coin); }
    static Ref<WindowController> TopWindow() { return WindowManager::instance()->windows.active(); }

    TestLevel level{"g b r y", //
                    "r r w r", //
                    "y p r b"};
    // Members are initialised in the order they are declared, so the level has opened the game by
    // the time the manager is asked for.
    BoostersManager& stock = BoostersManager::instance();
};

// Two shots are fired and the hearts end just one lower: the level's heart goes once, however many
// mortars follow. The first shot takes the white of (2, 1), which the goal counts.
TEST_F(Boosting, AStrikeCostsAMortarAndTheLevelsHeartButNoMove)
{
    Stock(2);
    const int hearts = GameState::GetVariable(TypesOfVariable::Heart);
    const int whitesLeft = level.GoalLeft();
    Press("MortarButton");
    EXPECT_TRUE(level.scene()->status->isMortar());
    Strike({2, 1});
    level.Settle();

    EXPECT_LT(level.GoalLeft(), whitesLeft);
    EXPECT_EQ(stock.GetMortar(), 1);
    EXPECT_EQ(level.MovesSpent(), 0);
    Press("MortarButton");
    Strike({0, 0});
    EXPECT_EQ(stock.GetMortar(), 0);
    EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart), hearts - 1);
    EXPECT_FALSE(level.scene()->status->isBlocked());
}

// Follows one shot through: the mask as aiming starts, the figure within 0.5 of the chosen cell,
// then both gone and one mortar of two spent. StepUntil catches the figure, which is there for
// only a part of the shot.
TEST_F(Boosting, TheBoardDarkensForTheMortarWhoseFigureStrikesTheChosenCellAndGoes)
{
    Stock(2);
    EXPECT_FALSE(FindComponent<MaskController>());
    Press("MortarButton");
    EXPECT_TRUE(FindComponent<MaskController>());

    const Vec2 target = Vec2(level.At({2, 1}).cell->Owner().Position());
    level.Tap({2, 1});
    ASSERT_TRUE(support::StepUntil([] { return bool(FindComponent<MortarController>()); }, 2.0f));
    EXPECT_NEAR(glm::distance(Vec2(FindComponent<MortarController>()->Owner().Position()), target), 0.0f, 0.5f);
    level.Settle();
    Loop::Step(Time::stepsPerSecond);
    EXPECT_FALSE(FindComponent<MaskController>());
    EXPECT_FALSE(FindComponent<MortarController>());
    EXPECT_EQ(stock.GetMortar(), 1);
}

// The drag chooses no cell, so aiming goes on. The second tap on the button, which lies beside the
// board, ends the aiming and does not start it anew, with stock and rows untouched.
TEST_F(Boosting, ADragKeepsAimingAndATapBesideTheBoardEndsItForFree)
{
    Stock(1);
    const auto before = level.Rows();
    Press("MortarButton");
    Do("drag 700 360 900 360");
    Loop::Step(Time::stepsPerSecond);
    EXPECT_TRUE(level.scene()->status->isMortar());
    Press("MortarButton");
    EXPECT_FALSE(level.scene()->status->isMortar());
    EXPECT_FALSE(level.scene()->status->isBlocked());
    EXPECT_EQ(stock.GetMortar(), 1);
    EXPECT_EQ(level.Rows(), before);
}

TEST_F(Boosting, OutsideTheStoryAShotWithoutStockDoesNotLockTheMortar)
{
    Stock(0);
    // This has to follow Stock, which sets the type to Narrative.
    NavigationController::lastLevelType = LevelType::None;
    Press("MortarButton");
    Strike({0, 0});
    // The shot counts as used though there was none to take. The stock must stop at 0, because the
    // locked state is a value of that same count.
    EXPECT_EQ(level.scene()->statistic.mortarUsed, 1);
    EXPECT_EQ(stock.GetMortar(), 0);
}

TEST_F(Boosting, ALockedMortarTellsWhenItOpens)
{
    Stock(BoostersManager::locked, 1);
    // Do and not Press, so the tooltip is looked for at once and not a second later.
    Do("tap MortarButton");
    EXPECT_TRUE(Tooltip::CurrentTooltip);
    EXPECT_FALSE(level.scene()->status->isMortar());
}

// Three mortars cost 900 together: 899 coins buy nothing and stay as they are, 1000 buy three and
// leave 100. The pause begins with the window and has ended once the purchase is through.
TEST_F(Boosting, AnEmptyMortarIsSoldInThreesWhileTheLevelPauses)
{
    Stock(0);
    SetCoins(899);
    Press("MortarButton/Badge");
    ASSERT_TRUE(TopWindow().Is<WindowBuyBooster>());
    EXPECT_TRUE(level.scene()->status->isPause());
    Press("Window/Button");
    EXPECT_EQ(Coins(), 899);
    EXPECT_EQ(stock.GetMortar(), 0);

    // After Escape the buy button is pressed again without another tap on the badge.
    Do("key Escape");
    Loop::Step(Time::stepsPerSecond);
    SetCoins(1000);
    Press("Window/Button");
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(stock.GetMortar(), 3);
    EXPECT_FALSE(level.scene()->status->isPause());
}

TEST_F(Boosting, AButtonGoesFromEmptyThroughBoughtToChosen)
{
    PlayingData::instance().SetCurrentLevel(20, false);
    stock.SetBooster(Boosters::Booster2, 0, false, true);
    // Chosen although there is none in stock: the new button has to drop that choice, as the check
    // of GetActive below shows.
    stock.SetActive(Boosters::Booster2, true);
    SetCoins(1900);
    const auto button = Instantiate(Assets::Find<BoosterButtonController>("firstrun_ui/BoosterButton2"));
    ASSERT_TRUE(button->available);
    EXPECT_EQ(button->addBooster->GetState(), BadgeState::Empty);
    EXPECT_FALSE(stock.GetActive(Boosters::Booster2));

    // With none in stock a click leads to the purchase; after it, the same click chooses the
    // booster.
    button->OnClick();
    Loop::Step(Time::stepsPerSecond);
    Press("Window/Button");
    EXPECT_EQ(button->addBooster->GetState(), BadgeState::WithCount);
    button->OnClick();
    EXPECT_EQ(stock.GetChoosedBoosters(), std::vector{Boosters::Booster2});
}

// One Booster3 is in stock, so the offer can choose it without a purchase. Another window must be
// on top afterwards, so the player is led on and not left with the lost level.
TEST_F(Boosting, TheOfferAfterALossChoosesAnOwnedBoosterAndLeadsToTheRetry)
{
    Stock(5);
    stock.SetBooster(Boosters::Booster3, 1, false, true);
    WindowManager::instance()->LaunchUseBooster();
    Loop::Step(Time::stepsPerSecond);
    Press("ButtonUse");
    EXPECT_EQ(stock.GetChoosedBoosters(), std::vector{Boosters::Booster3});
    ASSERT_TRUE(TopWindow());
    EXPECT_FALSE(TopWindow().Is<WindowUseBooster>());
}

TEST(BoosterStock, SpendingNeverGoesBelowNothingNorOpensALockedOne)
{
    TestLevel::OpenGame();
    BoostersManager& stock = BoostersManager::instance();
    // Each pair is the stock before and after one is spent: 2 gives 1, 0 stays 0, and locked stays
    // locked, which a plain subtraction would break. Boosters and the mortar have setters of their
    // own, so both go through the table.
    const std::pair<int, int> spends[] = {{2, 1}, {0, 0}, {BoostersManager::locked, BoostersManager::locked}};
    for (const auto& [before, after] : spends)
    {
        stock.SetBooster(Boosters::Booster1, before, false, false);
        stock.AddBooster(Boosters::Booster1, -1, false, false);
        EXPECT_EQ(stock.GetBooster(Boosters::Booster1), after) << before;
        stock.SetMortar(before, false);
        stock.AddMortar(-1, false);
        EXPECT_EQ(stock.GetMortar(), after) << before;
    }
}

TEST(BoosterIcons, EveryKindOfRewardHasOne)
{
    TestLevel::OpenGame();
    // Runs over the numbers from 0 to AddLevel, so a kind placed after AddLevel would go
    // unchecked.
    for (int kind = 0; kind <= static_cast<int>(Boosters::AddLevel); ++kind)
        EXPECT_TRUE(BoostersConfig::instance()->GetSprite(static_cast<Boosters>(kind))) << kind;
}
}
