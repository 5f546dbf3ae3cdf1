/*
 * Checks that the bot can try out moves on a copy of a level without changing the real one, that
 * it finds the right swap, and that a series of its runs is counted and written to file. Levels
 * are drawn as rows of short cell names, the top row first, and cells are addressed as column and
 * row from the bottom left, starting at 0. The copy takes the place of the current level while it
 * lives and gives it back when it is destroyed, so much of the code compares shared state before,
 * during and after.
 */
#include "board/generation/GenerationController.h"
#include "board/goals/LimitationController.h"
#include "boot/loading/NavigationController.h"
#include "core/frame/UpdateManager.h"
#include "core/services/Presentation.h"
#include "debug/DebugMode.h"
#include "debug/bot/BotDebug.h"
#include "debug/bot/BotTurnController.h"
#include "debug/bot/OutputManager.h"
#include "debug/bot/SceneCopy.h"
#include "debug/replay/SceneSnapshot.h"
#include "debug/replay/TurnsRecorderController.h"
#include "engine/platform/Files.h"
#include "mechanics/base/Counters.h"
#include "specials/colour/ColourBombController.h"
#include "specials/dragonfly/DragonflyFindTarget.h"
#include "state/GameState.h"
#include "support/TestLevel.h"

#include <fmt/format.h>

namespace game
{
namespace
{

using support::LevelSketch;
using support::TestLevel;

/// The level, and all that its code keeps outside the scene.
std::string EverythingALevelTouches()
{
    // A search that leaves an observer behind, or removes one, changes the count of its interval
    // and with it the text.
    std::string observers;
    for (int interval = 0; interval <= 120; ++interval)
        observers += fmt::format("{} ", UpdateManager::instance()->ObserverCount(interval));
    // Everything goes into one string, so a single comparison covers it and a failure shows which
    // part differs. The states of both dice are in it because one extra draw would change how the
    // real level plays on.
    return fmt::format("{}\nroutines {}\nobservers {}\ndice {} {}\ngems {} score {} moves {} hearts {} fast {} {} roots {}",
                       SceneSnapshot::SceneJson(), fmt::join(SceneSnapshot::RunningCoroutines(), ","), observers,
                       fmt::join(Random::Play().GetState(), ","), fmt::join(Random::Looks().GetState(), ","),
                       TestLevel::scene()->generationController->commonCount, Counters::instance()->GetScoreForBot(),
                       BotDebug::WholeMoves, GameState::GetVariable(TypesOfVariable::Heart), BotDebug::isFast,
                       DragonflyFindTarget::employedCells().size(), Scenes::Roots().size());
}

/// A value of the level that only this file knows, as a mechanic's would be.
LevelState<int> valueOfAMechanic{7};

// The real board must stay the same whether the bot searches while it rests or in the middle of a
// move, when routines are running and pieces are under way.
TEST(Bot, ASearchLeavesNoTraceOnARestingBoardOrAMovingOne)
{
    LevelSketch sketch{"g b r y p g b", "b C D y r p g", "y H W p g y r", "r V D b y r b", "p g r r b g y"};
    TestLevel level(sketch.Moves(2));
    level.Settle();
    // The text covers the scene and known shared values, the snapshot the registered level values;
    // Changed() returns their names, so a failure tells which one was left altered.
    const auto expectNoTrace = [&level] {
        const std::string before = EverythingALevelTouches();
        const LevelStateSnapshot levelValues;
        BotTurnController(level.scene()).FindBestMove();
        BotTurnController(level.scene()).FindRandomMove();
        EXPECT_EQ(EverythingALevelTouches(), before);
        EXPECT_EQ(levelValues.Changed(), std::vector<std::string>{});
    };

    expectNoTrace();
    // Every trial from here on spends the last move.
    level.Swap({2, 1}, {2, 1});
    // The board is not settled after the swap, so the four looks, 25 steps apart, meet it at
    // different stages of the move.
    for (int look = 0; look < 4; ++look)
    {
        expectNoTrace();
        Loop::Step(25);
    }
    level.Settle();
    // The level began with 2 moves and the real swap took one. The trial moves of ten searches
    // took none.
    EXPECT_EQ(level.MovesLeft(), 1);
}

TEST(Bot, TheCopyShowsTheBoardAsPlayHasLeftIt)
{
    TestLevel level({"g         b         y       p       g", "b+chain_2 y+ice_2   box_3   stone_3 W+ice_1",
                     "r+grass_2 r+grass_1 g       r       b", "p         g         r       y       box_random_2"});
    // A move is played first, so the board no longer matches its drawing and a copy made from the
    // level's script would differ.
    level.Play({2, 1}, {3, 1});
    const playtest::LevelPlayer player(level.script);
    // The same player describes the board twice, before the copy exists and while it stands in for
    // the level. The check of isFake makes sure that the second text is not simply the real board
    // again.
    const std::string real = player.Describe();

    const SceneCopy copy(level.scene(), Random(1));
    ASSERT_TRUE(level.scene()->isFake());
    EXPECT_EQ(player.Describe(), real);
}

TEST(Bot, TheCopyIsSilentStartsFromTheLevelsValuesAndPutsEveryOneBack)
{
    TestLevel level({"g b r y p", "b y g p b", "y g b r y"});
    level.Settle();
    *valueOfAMechanic = 3;
    // Taken after the board has settled, as falling and filling may draw from the dice too.
    const auto dice = Random::Play().GetState();
    const auto counters = Counters::instance();
    {
        // The braces set the copy's lifetime: it takes over here and everything is given back at
        // the closing brace.
        const SceneCopy copy(level.scene(), Random(7));
        EXPECT_TRUE(Presentation::silent());
        EXPECT_EQ(*valueOfAMechanic, 3);
        // The copy plays on dice, counters and an instance of its own.
        EXPECT_NE(Random::Play().GetState(), dice);
        EXPECT_NE(Counters::instance(), counters);
        EXPECT_EQ(SceneController::instance().Get(), &copy.level());
        // One change to each kind of shared state: a registered value, a static flag, a list and
        // the dice. The checks after the block expect all of them undone.
        valueOfAMechanic = 4;
        LimitationController::isOver = true;
        ColourBombController::busyColors->push_back("Red");
        Random::Play().Range(0, 10);
    }
    EXPECT_FALSE(Presentation::silent());
    EXPECT_EQ(*valueOfAMechanic, 3);
    EXPECT_FALSE(LimitationController::isOver);
    EXPECT_TRUE(ColourBombController::busyColors->empty());
    EXPECT_EQ(Random::Play().GetState(), dice);
    EXPECT_EQ(Counters::instance(), counters);
    EXPECT_EQ(SceneController::instance(), level.scene());
}

TEST(Bot, FindsTheSwapThatWins)
{
    // Three red gems stand at (6, 2), (5, 1) and (6, 0). Swapping (5, 1) with (6, 1) puts them in
    // one column, which meets the goal of 3 in one move.
    LevelSketch sketch{"g b p b p y r", "b g y p b r y", "g p b y p y r"};
    TestLevel level(sketch.Goal("RedGem", 3));
    level.Settle();

    const auto best = BotTurnController(level.scene()).FindBestMove();
    // The cells below are read through the result, so a search without a win has to end the test
    // here.
    ASSERT_TRUE(best.win);
    // The search won on its copy, so the real goal still stands at 3 until the move is played for
    // real.
    EXPECT_EQ(level.GoalLeft(), 3);
    level.Play(best.startCell->coordinates(), best.targetCell->coordinates());
    EXPECT_EQ(level.GoalLeft(), 0);
}

TEST(Bot, FindsASwapOfAnObjectThatIsNoPlainGem)
{
    // The alarm clock of this template is white, and it is the only thing that can move: down, into the white line.
    LevelSketch sketch{"g . y b p", "w b w y g", "b g p g b"};
    // The clock goes into the empty cell of the top row. Below it the middle row reads white,
    // blue, white, so moving down from (1, 2) to (1, 1) completes a line of three.
    sketch.board().Add({"IceAlarmClocks", "IceAlarmClock_red", {1, 2}, {1, 1}, 0, {{"timer", "9"}}});
    TestLevel level(sketch);
    level.Settle();
    // The template's name says red while the piece is white; the whole setup rests on that colour,
    // so it is checked first.
    ASSERT_EQ(level.At({1, 2}).gem->color(), "White");
    ASSERT_TRUE(level.board()->CheckMoves());

    // With a single possible move, the best search and the random one have to agree.
    for (const auto& move : {BotTurnController(level.scene()).FindBestMove(), BotTurnController(level.scene()).FindRandomMove()})
    {
        ASSERT_TRUE(move.isMove());
        // A swap is the same from either end, so either cell may be the start.
        EXPECT_THAT((std::array{move.startCell->coordinates(), move.targetCell->coordinates()}),
                    testing::UnorderedElementsAre(Vec2i(1, 2), Vec2i(1, 1)));
    }
}

// One move for twelve red gems makes both runs count as lost. The bot plays on after a loss to
// learn how many moves a win would have taken, which is why that average is above 0.
TEST(Bot, ASeriesShowsItsPanelContinuesALostRunAndWritesItsStatistics)
{
    LevelSketch sketch{"g b p b p y r", "b g y p b r y", "g p b y p y r", "y b g r y b g", "r y p g r p b"};
    TestLevel level(sketch.Goal("RedGem", 12).Moves(1));
    DebugMode::enableStatus = true;
    BotDebug::Repeats = 2;
    level.scene()->EnableBot(true);
    EXPECT_TRUE(FindObject("BotPanel"));

    ASSERT_TRUE(support::StepUntil([] { return BotDebug::countOfRepeats == 2; }, 600.0f));
    EXPECT_EQ(BotDebug::loses, 2);
    EXPECT_GT(BotDebug::AverageMovesForWin, 0);
    const auto [type, number] = std::pair(NavigationController::lastLevelType, NavigationController::lastLevel);
    // Read back from the file under the level that was just played, so these checks cover writing
    // and reading together.
    const StatisticData written = OutputManager::InputStatistic(type, number, "0.1", true);
    EXPECT_EQ(written.GetLoses(), 2);
    EXPECT_EQ(written.GetAverageMoves(), BotDebug::AverageMoves);
    // No minus sign anywhere means that no negative number was written.
    EXPECT_THAT(*Files::Read(OutputManager::GetPath(type, number, false)), testing::Not(testing::HasSubstr("-")));
    EXPECT_FALSE(std::filesystem::is_empty(TurnsRecorderController::ReplayFolder()));

    // After a reset the average comes from this one run alone, so it is exactly its 70 moves.
    BotDebug::Reset();
    BotDebug::AddWin(true);
    BotDebug::AddEndMoves(70);
    EXPECT_EQ(BotDebug::AverageMoves, 70);
}

TEST(Bot, StatisticsAreAveragedAndStartAnewWithAnotherVersion)
{
    // All moves average (20 + 30 + 40) / 3 = 30 and those of the wins (20 + 30) / 2 = 25. The
    // moves for a win come from the lost run alone, giving 12 and not 12 / 3 = 4. Two wins in
    // three are 66 percent, rounded down.
    for (const LevelResult run : {LevelResult{true, 20, 0}, {true, 30, 0}, {false, 40, 12}})
        OutputManager::OutputStatistic(LevelType::Narrative, 7, "0.1", run.isWin, run.moves, run.movesForWin, true);
    const StatisticData sum = OutputManager::InputStatistic(LevelType::Narrative, 7, "0.1", true);
    EXPECT_EQ((std::array{sum.GetAverageMoves(), sum.GetAverageMovesWins(), sum.GetAverageMovesForWin(), sum.GetPerfomance()}),
              (std::array{30, 25, 12, 66}));

    // Results of another version are not counted, so reading gives no games. Writing then replaces
    // the file: its first line is the version, and the line of the new run follows without the
    // three old ones.
    EXPECT_EQ(OutputManager::InputStatistic(LevelType::Narrative, 7, "0.2", true).GetGames(), 0);
    OutputManager::OutputStatistic(LevelType::Narrative, 7, "0.2", true, 23, 0, true);
    EXPECT_EQ(Files::Read(OutputManager::staticsticFolder() / "Narrative/7_Bot.stat"), "0.2\n1 23 0\n");
}

}
}
