/*
 * Checks the level's HUD on real scenes: its layout on several screen shapes, the goals banner,
 * the settings and debug buttons, and the arrow of the first lesson. Input comes either from
 * script commands such as "tap Settings" or from queued mouse events where the length of a press
 * or the place of release matters. Most tests use the largest board, since it leaves the panel the
 * least room. Layout is compared in world units for the board and in screen points for the lesson.
 */
#include "level/hud/InterfaceController.h"

#include "board/boosters/MortarButtonController.h"
#include "board/files/Parametres.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "debug/DebugMode.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/hud/LevelPanelController.h"
#include "level/hud/TaskbarController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "playtest/script/Script.h"
#include "support/TestLevel.h"

namespace game
{
using namespace support;

namespace
{
LevelSketch LargestBoard()
{
    // The number of rows follows boardMaxSize, but the width is written out as 11 cells. It has to
    // match boardMaxSize.x, because BoardBounds looks up the cell in the far corner.
    return LevelSketch(std::vector<std::string>(Parametres::boardMaxSize.y, ". . . . . . . . . . ."));
}

// Positions are the centres of cells, so half a cell is added on each side to reach the board's
// edges.
Rect BoardBounds(const TestLevel& level)
{
    const Vec2 first = level.At({0, 0}).cell->Owner().Position();
    const Vec2 last = level.At(Parametres::boardMaxSize - 1).cell->Owner().Position();
    return Rect::Between(first - Parametres::halfCellSizeUnits, last + Parametres::halfCellSizeUnits);
}

// Needs a level whose board has the largest size, as BoardBounds does. It can be called again
// after a change of screen size, since it measures everything anew.
void ExpectBoardWholeAndUncovered(const TestLevel& level)
{
    const Rect board = BoardBounds(level);
    const Rect view = Camera::main()->viewRect();
    EXPECT_TRUE(view.Contains(board.Min()) && view.Contains(board.Max()));
    for (const char* path : {"Bar", "Buttons"})
    {
        const Rect part = level.script.Find(path)->GetComponent<RectTransform>()->WorldBounds();
        // The overlap is negative on an axis where the two are apart: a part from 0 to 2 and a
        // board from 3 to 8 give 2 - 3 = -1. One such axis is enough, and 0 means that they merely
        // touch.
        const Vec2 overlap = glm::min(part.Max(), board.Max()) - glm::max(part.Min(), board.Min());
        EXPECT_TRUE(overlap.x <= 0.0f || overlap.y <= 0.0f) << path << " covers the board";
        EXPECT_TRUE(view.Contains(part.Min()) && view.Contains(part.Max())) << path << " is cut off";
    }
}

// Asks for activity in the hierarchy, so an object inside a hidden parent counts as hidden. The
// path starts at the interface object and must exist.
bool IsShown(const char* path)
{
    return TestLevel::scene()->UIface->Owner().Find(path)->ActiveInHierarchy();
}
}

TEST(Hud, ThePanelSuitsTheScreenAndLeavesTheLargestBoardFree)
{
    // The panel stands at the side from a ratio of 3:2 upwards. 1200 x 800 is exactly that limit,
    // while 1024 x 768 falls below it and gets the bar across the top.
    const std::pair<Vec2i, const char*> screens[] = {{{1280, 720}, "VerticalBar"},
                                                     {{1200, 800}, "VerticalBar"},
                                                     {{2560, 1440}, "VerticalBar"},
                                                     {{1024, 768}, "HorizontalBar"},
                                                     {{2048, 1536}, "HorizontalBar"}};
    for (const auto& [size, panel] : screens)
    {
        SCOPED_TRACE(size.x);
        // Set before the level is built, so that the panel is chosen for this size.
        Screen::SetSize(size.x, size.y);
        TestLevel level(LargestBoard().Moves(17).Goal("red", 32).Goal("blue", 5));

        ASSERT_EQ(FindComponents<LevelPanelController>().size(), 1u);
        EXPECT_EQ(SceneController::Panel()->Owner().Name(), panel);
        // The bar across the top has one text for the title; it is written out in the player's words.
        const std::string title = level.script.Find("LevelNumber")->GetComponent<Text>()->text;
        // Compares two truths: the title must begin with "Level " on the horizontal bar and must
        // not on the vertical one.
        EXPECT_EQ(title.starts_with("Level "), std::string_view(panel) == "HorizontalBar") << title;
        EXPECT_EQ(SceneController::Panel()->limit()->restText->text, "17");
        EXPECT_EQ(level.GoalLeft(0), 32);
        EXPECT_EQ(level.GoalLeft(1), 5);
        ExpectBoardWholeAndUncovered(level);

        // Resizes the running level to the opposite shape. For 1200 x 800 both products are 2400,
        // so it counts as wide and goes to 800 x 600; 1024 x 768 gives 2048 against 2304 and goes
        // to 1600 x 900.
        ASSERT_TRUE(level.script.Run(size.x * 2 >= size.y * 3 ? "size 800 600\nwait 2" : "size 1600 900\nwait 2"));
        ExpectBoardWholeAndUncovered(level);
    }
}

TEST(Hud, TheBannerAnnouncesASingleGoalInItsMiddle)
{
    TestLevel level(LargestBoard().Goal("green", 21));
    WindowManager::instance()->LaunchTaskBar();
    StepSeconds(1.0f);

    const auto banner = FindComponent<TaskbarController>();
    const auto goal = level.script.Find("Task1");
    EXPECT_EQ(goal->GetComponentInChildren<Text>()->text, "21");
    // A single goal sits at x = 0 of its parent, with the second place switched off and not just
    // left blank.
    EXPECT_FLOAT_EQ(goal->LocalPosition().x, 0.0f);
    EXPECT_FALSE(goal->Find("../Task2")->ActiveSelf());
    // The reference turns false when the banner is destroyed, so this checks that it goes away by
    // itself.
    EXPECT_TRUE(StepUntil([&] { return !banner; }, 3.0f));
}

TEST(Hud, TheSettingsPanelOpensOnItsButtonAndClosesOnATapElsewhere)
{
    TestLevel level(LargestBoard());
    ASSERT_TRUE(level.script.Run("tap Settings\nwait 20"));
    EXPECT_TRUE(IsShown("Buttons/MainPanel"));
    ASSERT_TRUE(level.script.Run("tap Ribbon\nwait 20"));
    EXPECT_FALSE(IsShown("Buttons/MainPanel"));

    // Starts from a closed panel: the first tap opens it, the second begins to close it and the
    // third arrives before the closing is over. The size is checked too, because a panel caught
    // halfway could be active and yet stay folded.
    ASSERT_TRUE(level.script.Run("tap Settings\nwait 20\ntap Settings\ntap Settings\nwait 20"));
    EXPECT_TRUE(IsShown("Buttons/MainPanel"));
    EXPECT_GT(level.script.Find("MainPanel")->GetComponent<RectTransform>()->size().y, 200.0f) << "reopened while it was closing";

    // Closes the panel first. Otherwise the tap after the lock could hide it, and the last check
    // would pass without proving that the lock works.
    ASSERT_TRUE(level.script.Run("tap Settings\nwait 20"));
    SceneController::Status()->SetTopButtonsLocked(true);
    ASSERT_TRUE(level.script.Run("tap Settings\nwait 20"));
    EXPECT_FALSE(IsShown("Buttons/MainPanel"));
}

TEST(Hud, OnlyATestersLongTapOpensTheDebugPanelAndItsButtonsActOnRelease)
{
    TestLevel level(LargestBoard().Moves(5));
    // Holds the button down for the given time and leaves it down, so a call to release has to
    // follow.
    const auto press = [&](const char* path, float seconds) {
        Input::QueueMouseMove(level.script.ScreenPointOf(*level.script.Find(path)));
        Input::QueueMouseButton(MouseButton::Left, true);
        StepSeconds(seconds);
    };
    const auto release = [] {
        Input::QueueMouseButton(MouseButton::Left, false);
        StepSeconds(0.3f);
    };

    // The ordinary player comes first, while the debug panel has not been opened yet; in the other
    // order it could still be showing.
    for (const bool isTester : {false, true})
    {
        DebugMode::enableStatus = isTester;
        press("Settings", 1.2f);
        release();
        ASSERT_EQ(IsShown("Buttons/DebugPanel"), isTester);
    }

    // Remembers the place to show that pulling the pointer away neither fires the button nor drags
    // it along.
    const Vec3 place = level.script.Find("AddTurns")->LocalPosition();
    press("AddTurns", 0.1f);
    Input::QueueMouseMove(level.script.ScreenPointOf(*level.script.Find("Settings")));
    release();
    EXPECT_EQ(level.MovesLeft(), 5) << "the pointer had left the button";
    EXPECT_EQ(level.script.Find("AddTurns")->LocalPosition(), place);

    ASSERT_TRUE(level.script.Run("tap AddTurns"));
    // A full tap adds 100 moves to the 5 that the aborted press left alone.
    EXPECT_EQ(level.MovesLeft(), 105);
}

// Runs the real first level with tutorials on, at a size that puts the bar across the top, where
// goals and booster are neighbours. The arrow must be nearer to the goals horizontally than to the
// booster.
TEST(Hud, TheFirstLevelsLessonPointsAtTheGoalsClearOfTheLockedBoosterOnANarrowScreen)
{
    playtest::Script script;
    // The first swap of the lesson made, its next remark shows the goals.
    ASSERT_TRUE(script.Run("size 1024 768\ntutorials on\nlevel 1\nwait 240\nswap 4 3 4 2\nuntil Arrow/Picture\nwait 60"))
        << script.error();
    const auto panel = SceneController::Panel();
    const Vec2 goals = script.ScreenPointOf(panel->score()->Owner());
    const Vec2 booster = script.ScreenPointOf(panel->mortarButton()->Owner());
    const Vec2 arrow = script.ScreenPointOf(*script.Find("Arrow/Picture"));
    // Screen points count from the bottom.
    EXPECT_LT(arrow.y, goals.y) << "below the goals, pointing up at them";
    EXPECT_LT(std::abs(arrow.x - goals.x), std::abs(arrow.x - booster.x)) << "not over the booster beside them";
}
}
