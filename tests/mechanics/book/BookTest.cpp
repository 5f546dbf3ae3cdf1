/*
 * Checks how a book leaves the board, by a fall or a swap that brings it to the bottom or to an
 * exit cell, and that this takes one from the Book goal. The tests sketch a board with a prepared
 * move, play it and read the goal, the board or the level's status. Blasts, hops and the limit on
 * new books are covered at the end.
 */
#include "debug/bot/BotDebug.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/book/BookOnLevelController.h"
#include "support/TestLevel.h"

using namespace game;
using support::LevelSketch;
using support::TestLevel;

class Book : public testing::TestWithParam<bool>
{
};

TEST_P(Book, LeavesWhenItFallsToTheBottom)
{
    TestLevel level(LevelSketch{"y b p y", "book g r b", "r r b g"}.Goal("Book", 3));
    BotDebug::isFast = GetParam();
    level.Play({2, 1}, {2, 0});
    EXPECT_EQ(level.GoalLeft(), 2);
    EXPECT_EQ(level.Count("Book"), 0);
    EXPECT_EQ(SceneController::AddOns()->Get<BookOnLevelController>()->count(), 0);
    EXPECT_NE(level.At({0, 0}).name(), "");
}

TEST_P(Book, LeavesOnlyByASwapThatMakesAMatch)
{
    TestLevel level(LevelSketch{"y b p y b", "book g g b book", "g r b r y"}.Goal("Book", 3));
    BotDebug::isFast = GetParam();
    // This swap would bring y to (4, 1), which matches nothing, so it is undone and the book
    // stays, although it was moved towards the bottom row.
    level.Play({4, 1}, {4, 0});
    EXPECT_EQ(level.At({4, 1}).name(), "Book");
    EXPECT_EQ(level.GoalLeft(), 3);
    // Here g moves up beside g g and completes three, so the swap stands and the book leaves from
    // (0, 0).
    level.Play({0, 1}, {0, 0});
    EXPECT_EQ(level.GoalLeft(), 2);
}

TEST_P(Book, StopsAtAnExitInMidColumn)
{
    LevelSketch sketch{"book b p y", "y g y b", "r g r b", "r r b g"};
    sketch.Goal("Book", 3).board().Add({"CellMarkers", "marker_collect", {0, 2}});
    TestLevel level(sketch);
    BotDebug::isFast = GetParam();
    // Crushing two gems lets the book drop from row 3 towards row 1, past the exit in row 2 but
    // short of the bottom, so the goal goes down because of the exit.
    level.At({0, 0}).gem->Crush(DestroyType::Bomb);
    level.At({0, 1}).gem->Crush(DestroyType::Bomb);
    level.Settle();
    EXPECT_EQ(level.GoalLeft(), 2);
}

/// The book is still on its way to the bar when the moves run out: the level waits for it, and is won.
TEST_P(Book, BroughtDownWithTheLastMoveItStillWinsTheLevel)
{
    TestLevel level(LevelSketch{"y b p y", "book g r b", "r r b g"}.Goal("Book", 1).Moves(1));
    BotDebug::isFast = GetParam();
    level.Swap({2, 1}, {2, 0});
    ASSERT_TRUE(support::StepUntil([] { return SceneController::Status()->isEnd(); }, 20.0f)) << level.GoalLeft() << " left";
    EXPECT_TRUE(SceneController::Status()->isSuccess()) << level.GoalLeft() << " left";
}

INSTANTIATE_TEST_SUITE_P(AlsoInFastMode, Book, testing::Bool());

TEST(Books, SurviveABlastAndHopNowAndThen)
{
    TestLevel level(LevelSketch{"H book p y", "y g r b", "r r b g"}.Goal("Book", 3));
    const auto book = level.At({1, 2}).gem;
    level.Play({0, 2}, {0, 2});
    ASSERT_FALSE(book->destroyed());

    float highest = 0.0f;
    for (int step = 0; step < 16 * Time::stepsPerSecond; ++step)
    {
        Loop::Step(1);
        highest = std::max(highest, book->spriteTransform->LocalPosition().y);
    }
    EXPECT_NEAR(highest, 0.1f, 0.01f);
}

TEST(Books, FallInOnlyUpToTheLevelsLimit)
{
    LevelSketch sketch{"r r b g", "y g r b", "g b y p", "b y p g"};
    TestLevel level(sketch.Goal("Book", 5).Set("chanceBook", "100000").Set("maxItemsOnBoard", "2"));
    // The match opens three cells in the top row, one more than the limit of two books, so the
    // limit is put to the test at once.
    level.Play({2, 2}, {2, 3});
    EXPECT_EQ(level.Count("Book"), 2);
}
