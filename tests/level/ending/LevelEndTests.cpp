/*
 * Plays small sketched levels to their last move and checks what follows: the banner, the bonus
 * that turns leftover moves into coins, the rewards, the offer after a loss and the report sent on
 * a restart. The tests share one fixture, whose Start opens the game, builds the board and then
 * sets the level's number. Most then make a single match and step the game loop until a window or
 * a state appears, so time passes only while a test steps. Results are read from the scene, the
 * HUD and global player data, which is why tests note coins, hearts or crystals before the match
 * and compare differences.
 */
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "boot/loading/NavigationController.h"
#include "engine/animation/Skeleton.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "level/ending/HeroLevelEndController.h"
#include "level/hud/CoinBarController.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/status/SceneStatusController.h"
#include "level/tutorial/TutorialHintController.h"
#include "level/windows/WindowEndMovesController.h"
#include "services/StatisticSenderHandle.h"
#include "services/UniversalAnalyticsController.h"
#include "specials/dragonfly/DragonflyController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/DictionarySaveData.h"
#include "support/TestLevel.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{

using namespace testing;
using namespace support;

/// The swap of (2, 1) and (2, 0) matches three reds.
LevelSketch EndingBoard()
{
    // Rows run from top to bottom while y counts from the bottom, so (2, 1) is the red in "y b r"
    // and (2, 0) the white below it. Swapping them makes the bottom row begin "r r r". The board
    // has 7 x 6 = 42 cells.
    return LevelSketch({"y g p w y g p", "p w y g p w y", "g y w p g y w", "w p g y w p g", "y b r g p w y", "r r w b y g p"});
}

class LevelEnd : public Test
{
protected:
    // Must run before any helper that touches the scene. It resets shared data on the way, so a
    // test that needs other values, such as a first loss or a higher current level, sets them
    // after this call.
    void Start(const LevelSketch& sketch, int number = 10)
    {
        TestLevel::OpenGame();
        // Past the first loss, which the tutorial explains.
        DictionarySaveData::totalEndMoves.Set(1);
        // The level is optional so that it can be built here, once the game is open, and not with
        // the fixture.
        level.emplace(sketch);
        NavigationController::lastLevelType = LevelType::Narrative;
        NavigationController::lastLevel = number;
    }
    void MatchReds() { level->Swap({2, 1}, {2, 0}); }

    static bool IsOpen(const std::string& name) { return WindowManager::instance()->IsThereSuchEntity(name); }
    static bool Opens(const std::string& name, float seconds = 60.0f)
    {
        return StepUntil([&] { return IsOpen(name); }, seconds);
    }
    static auto limit() { return TestLevel::scene()->UIface->bar()->limit(); }
    // Coins gained within this level, taken from the HUD's counter. The balance in PlayingData is
    // a separate number.
    static int BonusCoins()
    {
        return TestLevel::scene()->UIface->bar()->score()->coin->count() - CoinBarController::initialCount();
    }
    static int Hearts() { return GameState::GetVariable(TypesOfVariable::Heart); }
    // The hero's controller appears with the bonus, so its presence marks the start.
    static bool BonusBegins()
    {
        return StepUntil([] { return !FindComponents<HeroLevelEndController>().empty(); });
    }
    // The scene freezes when the bonus is over. The limit of 120 seconds leaves room for a bonus
    // that is played out in full.
    static bool BonusEnds()
    {
        return StepUntil([] { return TestLevel::scene()->status->isFrozen(); }, 120.0f);
    }
    // Reads track 0 of the first skeleton found, so the hero must already be in the scene: at(0)
    // throws when there is none.
    static std::string Gesture() { return FindComponents<Skeleton>().at(0)->Current(0)->name; }

    std::optional<TestLevel> level;
};

// Keeps the success flag of each report but just the latest duration and amounts. The length of
// results therefore shows how many times a finish was reported.
struct RecordingSender final : DummyStatisticSender
{
    std::string ServiceName() const override { return "Recording"; }
    void LevelFinish(const std::string&, const std::string&, bool success, int, int seconds, const Amounts& spentAmounts,
                     const Amounts& earnedAmounts) override
    {
        results.push_back(success);
        duration = seconds;
        spent = spentAmounts;
        earned = earnedAmounts;
    }

    std::vector<bool> results;
    int duration = 0;
    Amounts spent;
    Amounts earned;
};

// The match itself takes no blue. Once the three reds go, columns 0 to 2 drop by one and the
// second row becomes "p b b b w", which completes the goal of three after the last move is spent.
TEST_F(LevelEnd, ALastMoveWhoseCascadeFinishesTheGoalsWins)
{
    Start(LevelSketch({"y g p w y", "p b b g p", "g y r b w", "r r w p g"}).Goal("BlueGem", 3).Moves(1), 1);
    const int hearts = Hearts();
    const int coins = PlayingData::instance().coins();
    const int crystals = PlayingData::instance().crystals();

    MatchReds();
    // At this point the moves are used up and the cascade is still to come: the level counts as
    // complete but not won, and the heart is already taken. The win then has to give it back.
    ASSERT_TRUE(StepUntil([] { return TestLevel::scene()->status->isComplete(); }));
    EXPECT_FALSE(TestLevel::scene()->status->isSuccess());
    EXPECT_EQ(Hearts(), hearts - 1);

    ASSERT_TRUE(Opens("CompleteBarFog"));
    EXPECT_EQ(Hearts(), hearts);
    EXPECT_EQ(PlayingData::instance().currentLevel(), 2);
    EXPECT_EQ(PlayingData::instance().coins(), coins + 50);
    EXPECT_EQ(PlayingData::instance().crystals(), crystals + 1);
    EXPECT_TRUE(Opens("FinishLevel"));
    EXPECT_EQ(NavigationController::countLevelRepeats, 1);
}

// The crystal is still earned, but the current level must not be derived from -1.
TEST_F(LevelEnd, AWonLevelFileWithoutANumberOpensNoLevelOfTheStory)
{
    // A file whose name gives no number is no level of the story: a designer's sketch, or a random level of the soak.
    constexpr int noNumber = -1;
    Start(LevelSketch({"y g p w y", "p b b g p", "g y r b w", "r r w p g"}).Goal("BlueGem", 3).Moves(1), noNumber);
    const int current = PlayingData::instance().currentLevel();
    const int crystals = PlayingData::instance().crystals();
    // Created before the match, so that it catches what the win writes to the log.
    const support::LogWatch log;

    MatchReds();
    ASSERT_TRUE(Opens("CompleteBarFog"));
    EXPECT_EQ(PlayingData::instance().currentLevel(), current);
    EXPECT_EQ(PlayingData::instance().crystals(), crystals + 1);
    EXPECT_THAT(log.text, Not(HasSubstr("Can't read the level")));
}

TEST_F(LevelEnd, ALevelWonAgainBehindThePlayersProgressLeavesTheNextLevelWhereItWas)
{
    // A stage of the story plays its level for a player who may have won it long ago.
    Start(LevelSketch({"y g p w y", "p b b g p", "g y r b w", "r r w p g"}).Goal("BlueGem", 3).Moves(1), 3);
    // Follows Start so that the player stands at 20 while level 3 is played. A win that simply set
    // the next level would pull this back to 4.
    PlayingData::instance().SetCurrentLevel(20, false);
    const int crystals = PlayingData::instance().crystals();

    MatchReds();
    ASSERT_TRUE(Opens("CompleteBarFog"));
    EXPECT_EQ(PlayingData::instance().currentLevel(), 20);
    EXPECT_EQ(PlayingData::instance().crystals(), crystals + 1);
}

TEST_F(LevelEnd, TheOfferWaitsForTheLastBlastAndTheHeartStaysLost)
{
    Start(LevelSketch({"y g V w y", "p w y g p", "W y H p V", "g p W y w"}).Moves(1));
    const int hearts = Hearts();
    // Both ends of the move are the same cell, so the special H at (2, 1) is used where it stands
    // instead of trading places.
    level->Swap({2, 1}, {2, 1});

    // Waits for any window, then checks the board at that very step. It must be at rest and full
    // again, 5 x 4 = 20 objects, which shows that the offer did not cut into the blast.
    ASSERT_TRUE(StepUntil([] { return WindowManager::instance()->IsOpened(true); }));
    EXPECT_TRUE(TestLevel::scene()->UpdateStaticArea());
    EXPECT_EQ(TestLevel::scene()->CountGemsOnBoard(), 20);
    EXPECT_TRUE(Opens("WindowEndMoves", 1.0f));
    EXPECT_EQ(Hearts(), hearts - 1);
    EXPECT_EQ(TestLevel::scene()->attempts, 2);
}

TEST_F(LevelEnd, TheFirstLossLessonsBubbleCoversNothingOfTheOffer)
{
    // Wide, the offer all but fills the screen's height; nearly square, it leaves room above.
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(1024, 768)})
    {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetSize(size.x, size.y);
        // Frees the previous size's level before Start opens the game again. The screen size is
        // set first, so the new level is laid out for it from the beginning.
        level.reset();
        Start(EndingBoard().Goal("BlueGem", 3).Moves(1));
        // Undoes what Start has set, so that this loss counts as the first and brings the lesson.
        DictionarySaveData::totalEndMoves.Set(0);
        MatchReds();
        ASSERT_TRUE(StepUntil([] { return !FindComponents<TutorialHintController>().empty(); }));
        StepSeconds(1.0f);
        Input::QueueMouseButton(MouseButton::Left, true);
        // One step between press and release lets the game see the button held. The release is
        // handled by the steps that Opens makes next.
        Loop::Step();
        Input::QueueMouseButton(MouseButton::Left, false);
        ASSERT_TRUE(Opens("WindowEndMoves"));
        const auto offer = FindComponents<WindowEndMovesController>().at(0);
        // The bounds are measured once the window has finished appearing, since they would still
        // change before that.
        ASSERT_TRUE(StepUntil([&] { return offer->isAppear; }));

        const Rect bubble = FindComponents<TutorialHintController>().at(0)->Outline();
        const float bottom = Camera::main()->ViewportToWorldPoint({0.5f, 0.0f, 0.0f}).y;
        for (const auto& graphic : offer->Owner().GetComponentsInChildren<Graphic>())
        {
            const Rect bounds = graphic->rectTransform().WorldBounds();
            // Fails for a graphic that shares some width with the bubble and whose top rises above
            // the bubble's lower edge. Anything in the bubble's columns must thus lie wholly
            // beneath it.
            EXPECT_FALSE(bounds.x < bubble.Max().x && bubble.x < bounds.Max().x && bounds.Max().y > bubble.y)
                << graphic->Owner().Name() << " lies under the bubble";
            EXPECT_GE(bounds.y, bottom) << graphic->Owner().Name() << " is cut at the screen's foot";
        }
        EXPECT_TRUE(offer->Owner().Find("Close")->ActiveInHierarchy());
    }
}

TEST_F(LevelEnd, AStuckObjectDoesNotHoldTheEnd)
{
    Start(EndingBoard().Goal("RedGem", 3));
    // The flag is set by hand and nothing in the test clears it, so the object seems to move for
    // good. The limit of 15 seconds, shorter than the usual 60, keeps a long wait from passing.
    level->At({6, 0}).gem->isMove = true;
    MatchReds();
    EXPECT_TRUE(Opens("CompleteBarFog", 15.0f));
}

// The match takes one of the 6 moves and leaves five for the bonus. At least three specials must
// stand on the board together, and all must be gone by the end with the 42 cells full again.
TEST_F(LevelEnd, LightBallsSpendTheMovesAndPayForEachSpecial)
{
    Start(EndingBoard().Goal("RedGem", 3).Moves(6));
    MatchReds();
    ASSERT_TRUE(BonusBegins());
    EXPECT_TRUE(StepUntil([] { return TestLevel::scene()->GetGemsWithTag("Bomb").size() >= 3; }));
    ASSERT_TRUE(BonusEnds());

    EXPECT_EQ(level->MovesLeft(), 0);
    EXPECT_GE(BonusCoins(), 4);
    EXPECT_THAT(TestLevel::scene()->GetGemsWithTag("Bomb"), IsEmpty());
    EXPECT_EQ(TestLevel::scene()->CountGemsOnBoard(), 42);
    EXPECT_THAT(Gesture(), StartsWith("applause"));
    EXPECT_TRUE(Opens("FinishLevel", 2.0f));
}

// Of 21 moves the match takes one. Fifteen of the remaining 20 go to dragonflies, so the counter
// passes through 5, and the hero's gesture changes for the rest.
TEST_F(LevelEnd, ManyMovesBeginWithFifteenDragonflies)
{
    Start(EndingBoard().Goal("RedGem", 3).Moves(21));
    MatchReds();
    ASSERT_TRUE(BonusBegins());
    ASSERT_TRUE(StepUntil([&] { return level->MovesLeft() == 5; }));
    EXPECT_EQ(Gesture(), "waving_bees");
    EXPECT_THAT(FindComponents<DragonflyController>(), Not(IsEmpty()));
    EXPECT_TRUE(StepUntil([] { return Gesture() == "waving_level_end"; }));
    ASSERT_TRUE(BonusEnds());
    EXPECT_EQ(level->MovesLeft(), 0);
    EXPECT_GE(BonusCoins(), 15);
}

// Twenty moves are left at the tap, so at least 20 coins are due. The window has to open within 2
// seconds, far sooner than the bonus would play out.
TEST_F(LevelEnd, ASkipStillPaysForEveryMove)
{
    Start(EndingBoard().Goal("RedGem", 3).Moves(21), 7);
    MatchReds();
    ASSERT_TRUE(BonusBegins());
    level->Tap({3, 3});
    EXPECT_TRUE(Opens("FinishLevel", 2.0f));
    EXPECT_THAT(BonusCoins(), AllOf(Ge(20), Le(45)));
}

// Here the taps come on the banner, before the bonus begins. The sum is the 50 coins for the win
// plus one for each of the 20 unused moves.
TEST_F(LevelEnd, ADoubleTapOnTheBannerRushesToTheEndAndStillPays)
{
    Start(EndingBoard().Goal("RedGem", 3).Moves(21));
    const int coins = PlayingData::instance().coins();
    MatchReds();
    ASSERT_TRUE(Opens("CompleteBarFog"));
    level->Tap({3, 3});
    level->Tap({3, 3});
    EXPECT_TRUE(StepUntil([&] { return PlayingData::instance().coins() >= coins + 50 + 20; }, 3.0f));
    EXPECT_TRUE(StepUntil([] { return !SceneController::instance(); }, 5.0f));
    // A rush may speed time up, and the scale is global, so it has to be back at 1 when the scene
    // is gone.
    EXPECT_EQ(Time::Scale(), 1.0f);
}

// Level 6 here and level 7 in ASkipStillPaysForEveryMove stand on the two sides of the limit.
TEST_F(LevelEnd, TheFirstLevelsCannotBeSkipped)
{
    Start(EndingBoard().Goal("RedGem", 3).Moves(3), 6);
    MatchReds();
    ASSERT_TRUE(BonusBegins());
    level->Tap({3, 3});
    ASSERT_TRUE(BonusEnds());
    EXPECT_EQ(level->MovesLeft(), 0);
}

// With the board emptied, the five moves left have nothing to turn into specials, yet each must
// bring at least one coin. The test freezes the level itself, so BonusEnds would be true at once;
// it waits for the final window instead.
TEST_F(LevelEnd, MovesThatFindNoTargetArePaidAllTheSame)
{
    Start(EndingBoard().Goal("RedGem", 3).Moves(6));
    MatchReds();
    ASSERT_TRUE(BonusBegins());
    for (const auto& gem : TestLevel::scene()->GetListAvailableGems())
        Destroy(gem->OwnerRef());
    // Nothing refills the board while the level is frozen.
    TestLevel::scene()->status->SetFrozen(true);

    EXPECT_TRUE(Opens("FinishLevel"));
    EXPECT_EQ(level->MovesLeft(), 0);
    EXPECT_THAT(BonusCoins(), AllOf(Ge(5), Le(10)));
}

TEST_F(LevelEnd, OnATimedLevelTheApplauseWaitsForTheLastStepOfTime)
{
    Start(EndingBoard().Goal("RedGem", 3).Seconds(100));
    // Set before the match, so that what remains for the bonus to spend is time. The rest is read
    // at the first step that shows the applause.
    limit()->movesLeft = 0;
    MatchReds();
    ASSERT_TRUE(BonusBegins());
    StepSeconds(1.0f);
    ASSERT_TRUE(StepUntil([] { return Gesture() == "applause"; }));
    EXPECT_EQ(limit()->GetRest(), 0);
}

TEST_F(LevelEnd, ARestartCountsOneAttemptAndCarriesItsTime)
{
    const auto sender = std::make_shared<RecordingSender>();
    UniversalAnalyticsController::instance().AddSender(sender);
    TestLevel::OpenGame();
    // Stands for two earlier attempts lasting 90 seconds. The values survive the second OpenGame
    // inside Start, so the report gives attempt 3 and a duration a little over 90, and the new
    // scene starts with 4.
    PlayingData::instance().SetAttemptsCurrentLevel(2);
    PlayingData::instance().SetDurationCurrentLevel(90);
    // A goal of 200 is far beyond one match, so the level is still unfinished at the restart.
    Start(EndingBoard().Goal("RedGem", 200));
    level->Play({2, 1}, {2, 0});
    const int left = level->GoalLeft();

    const auto first = TestLevel::scene();
    first->HandledRestart();
    // The second call imitates a repeated press; results must still hold a single entry.
    first->HandledRestart();
    // The reference turns false when the old scene is destroyed. The order of the conditions
    // matters, because the status may be read only when a new scene exists.
    ASSERT_TRUE(StepUntil([&] { return !first && SceneController::instance() && TestLevel::scene()->status->isReady(); }));

    EXPECT_THAT(sender->results, ElementsAre(false));
    EXPECT_THAT(sender->duration, AllOf(Gt(90), Lt(110)));
    EXPECT_THAT(sender->spent, IsSupersetOf({Pair("Turns", 1), Pair("Attempts", 3), Pair("Goal_1", left)}));
    EXPECT_THAT(sender->earned, Contains(Pair("Goal_1", 200)));
    EXPECT_EQ(TestLevel::scene()->statistic.attempts, 4);
    EXPECT_EQ(TestLevel::scene()->statistic.initialDuration, sender->duration);
}

// The number of level ends separates the outcomes: quitting is instant at 0 and after a loss at 1,
// a win is the first at 1 and a plain one at 2. Having no lives outweighs quitting.
TEST_F(LevelEnd, TheMapLearnsHowTheLevelWasLeft)
{
    struct Case
    {
        bool noLives, quit, win;
        int levelEnds;
        MatchQuit expected;
    };
    Start(EndingBoard());
    for (const Case& way :
         {Case{false, true, false, 0, MatchQuit::QuitInstantly}, Case{false, true, false, 1, MatchQuit::QuitAfterLose},
          Case{false, false, false, 1, MatchQuit::Lose}, Case{false, false, true, 1, MatchQuit::FirstWin},
          Case{false, false, true, 2, MatchQuit::Win}, Case{true, true, false, 1, MatchQuit::EndLives}})
    {
        NavigationController::countLevelRepeats = way.levelEnds;
        TestLevel::scene()->BackToLocation(way.noLives, way.quit, way.win);
        EXPECT_EQ(NavigationController::StatusAfterMatchQuit(), way.expected);
    }
}

TEST_F(LevelEnd, TheHeroReturnsFromTheOtherSideAndNothingInterruptsHerApplause)
{
    Start(EndingBoard());
    const auto hero = TestLevel::scene()->GetHeroAtLevelEnd();
    // Runs one movement for a second and returns the hero's x relative to the camera, negative on
    // the left and positive on the right.
    const auto play = [&](Routine move) {
        hero->StartCoroutine(std::move(move));
        StepSeconds(1.0f);
        return hero->pointPosition().x - Camera::main()->Owner().Position().x;
    };
    const float first = play(hero->PlayAppear());
    play(hero->PlayDisappear());
    // The product of the two positions is negative only if they lie on opposite sides, whichever
    // side came first.
    EXPECT_LT(first * play(hero->PlayAppear()), 0.0f);

    int claps = 0;
    const auto listening = FindComponents<Skeleton>().at(0)->onEvent.Subscribe(
        [&](const TrackEntry&, const ClipEvent& event) { claps += event.name == "pop"; });
    hero->StartApplauseNow();
    // Asks for an idle animation right after the applause began. The claps counted from the "pop"
    // events prove that the applause went on playing.
    hero->PlayIdleMarionetteAnimation(false);
    StepSeconds(3.0f);
    EXPECT_EQ(Gesture(), "applause_static");
    EXPECT_GE(claps, 3);
}

}
}
