/*
 * Plays tutorial lessons on small hand-written boards and checks what the player may do, what the
 * bubble says and where it stands. A sketch gives the gems, the remarks by step tag and the marked
 * cells; TestLevel builds the scene, and AwaitStep runs frames until the lesson takes a move. The
 * bubble tests compare its outline with the cells in world units on several screens. The last
 * groups read remarks and markers straight from XML, without a lesson.
 */
#include "board/boosters/BoosterIssues.h"
#include "board/boosters/Boosters.h"
#include "board/boosters/BoostersManager.h"
#include "board/boosters/MortarButtonController.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "board/files/XmlOperations.h"
#include "boot/loading/NavigationController.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "level/tutorial/TutorialHintController.h"
#include "level/tutorial/TutorialMarkerTileMap.h"
#include "level/tutorial/TutorialSceneController.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"
#include "state/records/DictionarySaveData.h"
#include "support/TestLevel.h"
#include "ui/system/WindowController.h"
#include "ui/system/WindowManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

namespace
{

using namespace game;
using support::LevelSketch;
using support::TestLevel;

const std::vector<std::string> movedAndHinted{"attribute_changeable", "attribute_hinted"};

/// Two moves: (2, 1) down makes three reds, and (5, 1) down three yellows.
LevelSketch LessonBoard()
{
    // Rows are written from the top, while y counts from the bottom. So (2, 1) is the third gem of
    // the middle row, and moving it down turns the bottom row's "r r g" into three reds.
    return {"p w b p w b", "g b r g p y", "r r g y y b"};
}

Ref<TutorialSceneController> Lesson()
{
    return TestLevel::scene().As<TutorialSceneController>();
}

// Two frames pass before the flag is read, so that one still up from the step before has time to
// drop. The assertion leaves only this helper; a calling test goes on after the failure.
void AwaitStep()
{
    Loop::Step(2);
    for (int step = 0; step < 600 && !Lesson()->isCanTakeMove; ++step)
        Loop::Step();
    ASSERT_TRUE(Lesson()->isCanTakeMove);
}

/// What the witch says; empty while her bubble is hidden.
std::string Bubble()
{
    for (const auto& text : FindComponents<Text>())
        if (text->Owner().Path().ends_with("Hint/Card/Text"))
            return text->text;
    return "";
}

int CountShown(std::string_view name)
{
    // Counts by the beginning of the name, and only markers that are switched on.
    return static_cast<int>(std::ranges::count_if(TestLevel::board()->trainingMarkers(), [&](const auto& object) {
        return object->ActiveSelf() && object->Name().starts_with(name);
    }));
}

TEST(Tutorial, StepsComeInTheOrderOfTheirTagsAndLetOnlyTheMarkedGemsMove)
{
    LevelSketch sketch = LessonBoard();
    // The step with tag 7 is written first and must still come after the one with tag 2.
    sketch.board().Step(7, "NoMoves_2; up; click").Mark(7, {0, 0}, {"type_bar"});
    sketch.board().Step(2, "NoMoves_1; down; match").Mark(2, {2, 1}, movedAndHinted).Mark(2, {2, 0}, {"attribute_changeable"});
    sketch.board().Mark(2, {1, 0}).Mark(2, {3, 2}).Mark(2, {0, 0}, {"type_empty"});
    TestLevel level(sketch);
    AwaitStep();
    EXPECT_EQ(Bubble(), Remark::ConversionColorInText(Remark::GetTextByTextTag("NoMoves_1")));
    // Of the five markers in the step with tag 2, the empty one at (0, 0) gets no area. Lines join
    // (2, 1) to (2, 0) and (2, 0) to (1, 0); (3, 2) meets (2, 1) only at a corner.
    EXPECT_EQ(CountShown("HighlightArea"), 4);
    EXPECT_EQ(CountShown("HighlightLine"), 2) << "neither a corner nor an empty marker is joined";

    // This swap would match three yellows, but its cells are not marked, so it must cost no move.
    level.Swap({5, 1}, {5, 0});
    Loop::Step(60);
    EXPECT_EQ(level.MovesLeft(), 30);

    level.Swap({2, 1}, {2, 0});
    Loop::Step(30);
    AwaitStep();
    EXPECT_EQ(level.MovesLeft(), 29);
    EXPECT_EQ(Bubble(), Remark::ConversionColorInText(Remark::GetTextByTextTag("NoMoves_2")));

    level.Tap({0, 0});
    level.Settle();
    EXPECT_EQ(Bubble(), "");
    // After the last step nothing of the lesson may linger: neither the status flags nor the block
    // on a gem that was never marked.
    EXPECT_FALSE(level.scene()->status->isTutorial());
    EXPECT_FALSE(level.scene()->status->isBlocked());
    EXPECT_FALSE(level.At({5, 2}).gem->blocked());
}

TEST(Tutorial, AStepWithoutARemarkTakesItsActionFromItsMarkersOnTheClockToo)
{
    LevelSketch sketch = LessonBoard();
    // No Step call, so tag 0 has markers but no remark. Two cells that are both changeable and
    // hinted have to make it a matching step.
    sketch.Seconds(100).board().Mark(0, {2, 1}, movedAndHinted).Mark(0, {2, 0}, movedAndHinted);
    TestLevel level(sketch);
    AwaitStep();
    EXPECT_EQ(Bubble(), "There is no text.");
    // A tap must not finish the step, as it would if the action were a click.
    level.Tap({5, 2});
    Loop::Step(30);
    EXPECT_TRUE(Lesson()->isCanTakeMove);

    level.Play({2, 1}, {2, 0});
    EXPECT_FALSE(level.scene()->status->isTutorial());
}

TEST(Tutorial, TheMortarAnswersOnlyInItsStepsAndStrikesOnlyTheMarkedCell)
{
    TestLevel::OpenGame();
    LevelSketch sketch = LessonBoard();
    sketch.Goal("BlueGem", 50)
        .board()
        .Step(0, "NoMoves_1; up; match")
        .Mark(0, {5, 1}, movedAndHinted)
        .Mark(0, {5, 0}, movedAndHinted);
    sketch.board().Step(1, "NoMoves_1; up; mortarclick").Mark(1, {0, 0}, {"type_mortar"});
    sketch.board().Step(2, "NoMoves_2; up; mortarhit").Mark(2, {0, 0});
    TestLevel level(sketch);
    // The mortar's lesson is played on the level that opens it.
    NavigationController::lastLevel =
        BoostersManager::instance().boosterIssues().FirstByType(Boosters::Mortar).levelAvailableFrom;
    SceneController::Panel()->mortarButton()->Init();
    const auto status = level.scene()->status;
    AwaitStep();
    ASSERT_TRUE(level.script.Run("tap MortarButton")) << level.script.error();
    // The first step asks for a match, so the button must not arm the mortar yet.
    EXPECT_FALSE(status->isMortar());

    level.Swap({5, 1}, {5, 0});
    Loop::Step(30);
    AwaitStep();
    ASSERT_TRUE(level.script.Run("tap MortarButton")) << level.script.error();
    AwaitStep();
    // A strike on an unmarked cell is refused and leaves the mortar armed, so the marked cell can
    // still be struck afterwards.
    level.Tap({0, 2});
    Loop::Step(200);
    EXPECT_TRUE(status->isMortar());

    level.Tap({0, 0});
    level.Settle();
    EXPECT_FALSE(status->isTutorial());
    // Only the match was paid for with a move; the mortar's strike costs none.
    EXPECT_EQ(level.MovesLeft(), 29);
}

TEST(Tutorial, BoostersKeepOffMarkedCells)
{
    LevelSketch sketch = LessonBoard();
    sketch.board().Mark(0, {0, 0}).Mark(1, {1, 0});
    TestLevel level(sketch);
    const auto gems = level.scene()->GetGemListForBoosterApplying();
    // The board has 6 x 3 = 18 gems, and two are marked. The marker at (1, 0) has tag 1, so cells
    // of a later step are kept back too.
    EXPECT_EQ(gems.size(), 16U);
    EXPECT_EQ(std::ranges::count(gems, level.At({1, 0}).gem), 0);
}

TEST(Tutorial, TheFirstLossIsExplainedAndItsOfferIsFreeAndCannotBeRefused)
{
    TestLevel level(LessonBoard().Moves(1));
    const auto windows = WindowManager::instance();
    // The only move is spent without winning, which brings on the loss.
    level.Swap({2, 1}, {2, 0});
    Loop::Step(600);
    EXPECT_NE(Bubble(), "");
    EXPECT_FALSE(windows->IsOpened(true));

    // Read before the offer is taken, to show below that the five moves cost nothing.
    const int coins = DictionarySaveData::coins();
    level.Tap({0, 0});
    Loop::Step(90);
    // Escape and the close button are both tried, and the window has to outlast each of them. Only
    // the offer's own button leads on.
    ASSERT_TRUE(level.script.Run("key Escape")) << level.script.error();
    Loop::Step(90);
    ASSERT_TRUE(windows->IsOpened(false));
    ASSERT_TRUE(level.script.Run("tap Window/Close")) << level.script.error();
    Loop::Step(90);
    ASSERT_TRUE(windows->IsOpened(false));
    EXPECT_FALSE(windows->GetCounter<WindowController>().active()->closeButton->IsInteractable());
    ASSERT_TRUE(level.script.Run("tap Window/Button")) << level.script.error();
    Loop::Step(240);
    EXPECT_EQ(level.MovesLeft(), 5);
    EXPECT_EQ(DictionarySaveData::coins(), coins);
    EXPECT_EQ(Bubble(), "");
    EXPECT_FALSE(level.scene()->status->isTopButtonsLocked());
}

struct UpperBubbleCase
{
    int width, height, rows;

    // GoogleTest prints a parameter through this operator; without it a failing case would be
    // shown as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const UpperBubbleCase& it)
    {
        return out << it.width << "x" << it.height << ", " << it.rows << " rows";
    }
};

/// The screen, wide with the level's panel down the side or nearly square with it across the top, and the board's height.
class UpperBubble : public testing::TestWithParam<UpperBubbleCase>
{
};

TEST_P(UpperBubble, HidesWholeRowsAndNoLitCellAndKeepsTheWitchOnTheScreen)
{
    // The size is set before the level is made, so that the board and the bubble are laid out for
    // this screen.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    LevelSketch sketch(std::vector<std::string>(GetParam().rows, ". . . . . . . . ."));
    sketch.board().Step(1, "NoMoves_1; up; click").Mark(1, {3, 0}).Mark(1, {4, 1});
    TestLevel level(sketch);
    AwaitStep();

    const auto hints = FindComponents<TutorialHintController>();
    ASSERT_EQ(hints.size(), 1U);
    const Rect outline = hints.front()->Outline();
    const Vec2 half = Parametres::halfCellSizeUnits;
    for (const auto& cell : TestLevel::board()->AllCells())
    {
        const Vec2 middle(cell->Owner().Position());
        // Only cells whose width reaches under the bubble matter here; touching its side edge does
        // not count.
        if (cell->isEmpty || middle.x + half.x <= outline.x || outline.Max().x <= middle.x - half.x)
            continue;
        // The bubble's foot may lie on the border between two rows but not inside one. The 0.01 on
        // either side absorbs rounding, so a foot exactly on a cell's edge passes.
        EXPECT_FALSE(middle.y - half.y + 0.01f < outline.y && outline.y < middle.y + half.y - 0.01f)
            << "a strip of the row at " << middle.y << " shows under the bubble, whose foot is at " << outline.y;
        // The two cells marked above are the lit ones, and the bubble's foot must be no lower than
        // their top edge.
        if (cell->coordinates() == Vec2i(3, 0) || cell->coordinates() == Vec2i(4, 1))
            EXPECT_GE(outline.y, middle.y + half.y - 0.01f) << "the bubble hides a lit cell";
    }
    // Viewport height 1 is the top of the screen, here turned into world units to compare with the
    // outline.
    EXPECT_LE(outline.Max().y, Camera::main()->ViewportToWorldPoint({0.5f, 1.0f, 0.0f}).y) << "the witch's hat is cut";
}

INSTANTIATE_TEST_SUITE_P(Screens, UpperBubble,
                         testing::Values(UpperBubbleCase{1280, 720, 7}, UpperBubbleCase{1024, 768, 7},
                                         UpperBubbleCase{1280, 720, 8}, UpperBubbleCase{1024, 768, 8}));

TEST(Remarks, APropertyIsReadFieldByFieldInTheCurrentLanguage)
{
    TestLevel::OpenGame();
    const auto read = [](const std::string& value) {
        // The property's name becomes the tag. Its value holds the text's tag, the position, the
        // action and the delay, parted by semicolons.
        return Remark(XmlOperations::GetRootXMLFromText(R"(<property name="3" value=")" + value + R"("/>)"));
    };
    // The uneven spaces are deliberate: they must be trimmed from each field before it is
    // compared.
    const Remark whole = read("NoMoves_1; middle ;match; 1.5");
    EXPECT_EQ(whole.tag, 3);
    EXPECT_EQ(whole.position, Remark::Position::middle);
    EXPECT_EQ(whole.actionType, Remark::ActionType::match);
    EXPECT_EQ(whole.delay, 1.5f);

    // Position names are matched with their case, so "Middle" is not known and gives none. The
    // action is missing altogether and gives none as well.
    const Remark broken = read("Unknown;Middle");
    EXPECT_EQ(broken.text, "");
    EXPECT_EQ(broken.position, Remark::Position::none);
    EXPECT_EQ(broken.actionType, Remark::ActionType::none);

    LocaleController::instance().ChangeLanguage(Locale::de);
    EXPECT_NE(read("NoMoves_1").text, "");
    // The first remark was read before the language changed, so the same tag now has to give a
    // different text.
    EXPECT_NE(read("NoMoves_1").text, whole.text);
    // The colour marks become rich text tags, and the space before the exclamation mark becomes a
    // narrow no-break space, which keeps the mark from wrapping onto a line of its own.
    EXPECT_EQ(Remark::ConversionColorInText("[C]Go[/C] !"), "<color=#2A4F8BFF>Go</color>\u202F!");
}

TEST(TutorialMarkers, ASettingIsOnUnlessItSaysFalseAndABarrierStaysOne)
{
    const auto object = XmlOperations::GetRootXMLFromText(R"(<object x="152" y="1104"><properties>
        <property name="tag" value="4"/><property name="attribute_hinted" value="no"/>
        <property name="attribute_changeable" value="false"/><property name="type_bar" value="1"/>
        <property name="type_mortar" value=""/></properties></object>)");
    const TutorialMarkerTileMap marker(object, "marker_training");
    EXPECT_EQ(marker.coordinates, Vec2i(1, 0));
    EXPECT_EQ(marker.tag, 4);
    // The value is "no", yet the setting counts as on; only "false" below turns one off.
    EXPECT_TRUE(marker.isHinted);
    EXPECT_FALSE(marker.isChangeable);
    EXPECT_EQ(marker.type, TutorialMarkerTileMap::Type::Mortar);
    // The same properties name other types, but the barrier's own object name outweighs them.
    EXPECT_EQ(TutorialMarkerTileMap(object, "marker_training_barrier").type, TutorialMarkerTileMap::Type::Barrier);
}

}

/// The screen, wide with the level's panel down the side or nearly square with it across the top.
class RoomAboveTheBoard : public testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(RoomAboveTheBoard, ALessonThatOpensOnABubbleOverTheBoardLowersTheBoardUntilTheBubbleHidesNoRow)
{
    // Seven rows leave the screen room below the board, but not enough above it for the bubble: the board stands
    // lower, so that the bubble hides none of its cells, its lowest row still on the screen.
    const auto [width, height] = GetParam();
    engine::Screen::SetSize(width, height);
    LevelSketch sketch(std::vector<std::string>(7, ". . . . . . . . ."));
    sketch.board().Step(1, "NoMoves_1; up; click").Mark(1, {4, 2}).Mark(1, {4, 3});
    TestLevel level(sketch);
    AwaitStep();

    const auto hints = FindComponents<TutorialHintController>();
    ASSERT_EQ(hints.size(), 1U);
    const Rect outline = hints.front()->Outline();
    const Vec2 half = Parametres::halfCellSizeUnits;
    // Starts at the largest float, so the first cell that is not empty replaces it.
    float lowest = std::numeric_limits<float>::max();
    for (const auto& cell : TestLevel::board()->AllCells())
    {
        if (cell->isEmpty)
            continue;
        const Vec2 middle(cell->Owner().Position());
        lowest = std::min(lowest, middle.y - half.y);
        // Unlike the UpperBubble test, this one does not skip cells beside the bubble: the whole
        // board has to stand below its foot.
        EXPECT_LE(middle.y + half.y, outline.y + 0.01f) << "the bubble hides the cell at " << middle.x << ", " << middle.y;
    }
    EXPECT_LE(outline.Max().y, Camera::main()->ViewportToWorldPoint({0.5f, 1.0f, 0.0f}).y) << "the witch's hat is cut";
    // Lowering the board must not go too far, so the bottom edge of its lowest row is held against
    // the bottom of the screen.
    EXPECT_GE(lowest, Camera::main()->ViewportToWorldPoint({0.5f, 0.0f, 0.0f}).y) << "the lowest row is cut";
}

INSTANTIATE_TEST_SUITE_P(Screens, RoomAboveTheBoard, testing::Values(std::pair{1280, 720}, std::pair{1024, 768}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so 1280 and 720 become "1280x720".
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
