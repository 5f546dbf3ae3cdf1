/*
 * Plays levels drawn as rows of letters and checks the outcome: swaps, falls, cascades, refills,
 * goals, failed loads, the background, the frames and the passage between two boards. A
 * LevelSketch holds the drawing with its markers, goals and colours, a TestLevel opens it, and
 * Play, Tap or Swap act on it. Play leaves the board settled, so Rows, At and GoalLeft can be read
 * straight after it. Rows are written from the top down while cells count from the bottom left, so
 * in a sketch of three rows the first letter is cell (0, 2).
 */
#include "support/TestLevel.h"

#include "board/boards/BackgroundController.h"
#include "board/boards/BoardsManager.h"
#include "board/boards/QuadBoardMaskController.h"
#include "boot/loading/SceneNames.h"
#include "core/util/StringFunctions.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "state/GameState.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace game
{
namespace
{

using support::LevelSketch;
using support::TestLevel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Gives the sprite names of the frame pieces whose object name contains `nameHas`, repeats
// included. The empty default is found at position 0 of any name, so it lets all the pieces
// through.
std::vector<std::string> FramesOf(const BoardController& board, const std::string& nameHas = "")
{
    std::vector<std::string> sprites;
    for (const auto& piece : board.frames())
        if (piece->Name().find(nameHas) != std::string::npos)
            sprites.push_back(piece->GetComponent<SpriteRenderer>()->sprite->name);
    return sprites;
}

/// Three reds on the first board move play on to the second, which stands to its right.
LevelSketch TwoBoards()
{
    // The goal of 20 reds runs over both boards. The swap of (2, 1) with (2, 0) takes three and
    // brings it to 17, the count at which the first board is done. Red is left out of the colours,
    // so no red that falls in can change these counts.
    LevelSketch sketch{"g b r y p", "r r g y b"};
    sketch.Goal("RedGem", 20).Colours("gbyp").board().Set("Rest_FirstTarget_Count", "17");
    sketch.AddBoard({"g b r y p", "r r g y b", "w p w p w"}, {5.05f, 0.0f});
    return sketch;
}

// The swap turns the top row into g b r p y, which lines up nothing, so the two gems go back and
// all 30 moves are left.
TEST(PlainLevel, AFruitlessSwapGoesBackForFree)
{
    TestLevel level({"g b r y p", "r r g r b"});
    level.Play({3, 1}, {4, 1});
    EXPECT_THAT(level.Rows(), ElementsAre("g b r y p", "r r g r b"));
    EXPECT_EQ(level.MovesLeft(), 30);
}

// Each way exchanges the red of (2, 3) with the green of (2, 2), so that row 2 reads r r r r y,
// and four in a line make a special. It has to stand in (2, 2) whether the red was swiped down
// into that cell or the green up out of it.
TEST(PlainLevel, ASwipeEitherWayAndTwoTapsSwapAndTheSpecialStandsInTheMovedCell)
{
    struct Way
    {
        const char* name;
        bool isTaps;
        Vec2i from;
        Vec2i to;
    };
    const Way ways[] = {
        {"a swipe down", false, {2, 3}, {2, 2}}, {"a swipe up", false, {2, 2}, {2, 3}}, {"a tap on each", true, {2, 3}, {2, 2}}};
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.name);
        TestLevel level({"g b y g b", //
                         "b y r b y", //
                         "r r g r y", //
                         "y g b y g", //
                         "g y g b g"});
        if (way.isTaps)
        {
            level.Tap(way.from);
            Loop::Step(5);
            level.Tap(way.to);
            // Taps need a Settle of their own before the board is read; Play in the other branch
            // brings its own.
            level.Settle();
        }
        else
            level.Play(way.from, way.to);
        EXPECT_EQ(level.MovesLeft(), 29);
        EXPECT_TRUE(level.At({2, 2}).IsBomb(KindBomb::Vertical)) << level.At({2, 2}).name();
        EXPECT_EQ(level.Count("StrippedBomb"), 1);
    }
}

// The first name is never written to the folder. The second is a sound sketch whose 30 moves have
// become the word "many", so the file is there but does not make a level. In both cases the log
// must name the file, the map must come up, and the hearts must be as they were before the load.
TEST(PlainLevel, AMissingOrBrokenFileIsLoggedAndLeadsBackToTheMapForFree)
{
    const engine::TemporaryDirectory folder;
    const std::string sound = LevelSketch{"g b r", "r r g"}.ToTmx();
    const std::pair<std::string, std::string> files[] = {
        {"missing.tmx", ""}, {"broken.tmx", StringFunctions::ReplaceAll(sound, R"(value="30")", R"(value="many")")}};
    for (const auto& [name, text] : files)
    {
        SCOPED_TRACE(name);
        const auto path = folder.path() / name;
        if (!text.empty())
            engine::Files::WriteAtomically(path, text, engine::Files::Durability::Lazy);
        playtest::Script script;
        ASSERT_TRUE(script.Run("start")) << script.error();
        const int hearts = GameState::GetVariable(TypesOfVariable::Heart);

        // The watch begins after the game has started, so the text it gathers belongs to the load
        // and not to the start.
        const support::LogWatch log;
        playtest::LevelPlayer(script).Load(path);
        script.StepUntil([] { return Scenes::Active().Name() == SceneNames::map; }, "the map");
        EXPECT_THAT(log.text, HasSubstr(name));
        EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart), hearts);
    }
}

// Each case gives the rows before and after one swap. To the right, for example: the swap of (2,
// 2) with (3, 2) fills column 2 with reds, they go, and what stands left of the gap moves one cell
// right, so the top row y g r b p ends as ? y g b p.
TEST(PlainLevel, GemsFallWithTheGravityOfTheirCellsAndRoundABend)
{
    struct Case
    {
        const char* name;
        // A marker covers a rectangle, given by its lowest left cell and its size, and turns the
        // pull by an angle: 90 to the right, 180 upward. Cells under no marker pull down, as the
        // last column of the third case does.
        playtest::SketchedObject gravity;
        // New gems come in at the upstream end: the left column for a pull to the right, the
        // bottom row for an upward one.
        std::vector<Vec2i> generators;
        Vec2i from, to;
        // A ? in `after` marks a place that is not compared, such as one a new gem has entered. In
        // the bend, b, p and g go round the corner in that order, so the last column reads g, p, b
        // from the top.
        std::vector<std::string> before, after;
    };
    // The red line goes, and what stands upstream of it moves on; the cells that generate get new gems.
    const Case cases[] = {{"to the right",
                           {"GravityMarkers", "marker_gravity", {0, 0}, {5, 3}, 90},
                           {{0, 0}, {0, 1}, {0, 2}},
                           {2, 2},
                           {3, 2},
                           {"y g b r p", //
                            "g b r y g", //
                            "b y r g b"},
                           {"? y g b p", //
                            "? g b y g", //
                            "? b y g b"}},
                          {"upward",
                           {"GravityMarkers", "marker_gravity", {0, 0}, {5, 3}, 180},
                           {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
                           {2, 2},
                           {2, 1},
                           {"r r b g p", //
                            "g b r y g", //
                            "y g b r p"},
                           {"g b b g p", //
                            "y g b y g", //
                            "? ? ? r p"}},
                          {"along the top row and down the last column",
                           {"GravityMarkers", "marker_gravity", {0, 2}, {4, 1}, 90},
                           {{0, 2}},
                           {4, 2},
                           {3, 2},
                           {"y g p r b", //
                            "# # # # r", //
                            "# # # # r"},
                           {"? ? ? ? g", //
                            "? ? ? ? p", //
                            "? ? ? ? b"}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LevelSketch sketch{c.before};
        sketch.board().Add(c.gravity);
        for (const Vec2i& cell : c.generators)
            sketch.board().Add({"CellMarkers", "marker_generate", cell});
        TestLevel level(sketch);
        level.Play(c.from, c.to);
        const auto rows = level.Rows();
        // This must stop the test when it fails, because the loop below indexes `after` by the
        // rows it found. The letters stand at every second place with a space between, column 3 at
        // index 6.
        ASSERT_EQ(rows.size(), c.after.size());
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (std::size_t letter = 0; letter < rows[row].size(); letter += 2)
                if (c.after[row][letter] != '?')
                    EXPECT_EQ(rows[row][letter], c.after[row][letter]) << "row " << row << ": " << rows[row];
    }
}

TEST(PlainLevel, AGemThatSlidesIntoARisingHalfIsNotHeldByTheGemThatTakesItsOldCell)
{
    // The left column falls, the right one rises. Seen from the rising cell, the left cell lies further along the slide, but
    // the gem that refills it is behind the slider, and rests there.
    LevelSketch sketch{"r g", //
                       "b y", //
                       "g p"};
    // A turn of 0 pulls down and 180 up, so the left column is fed at its top cell (0, 2) and the
    // right one at its bottom cell (1, 0).
    sketch.board()
        .Add({"GravityMarkers", "marker_gravity", {0, 0}, {1, 3}, 0})
        .Add({"CellMarkers", "marker_generate", {0, 2}})
        .Add({"GravityMarkers", "marker_gravity", {1, 0}, {1, 3}, 180})
        .Add({"CellMarkers", "marker_generate", {1, 0}});
    TestLevel level(sketch);
    const auto slider = level.At({0, 2}).gem;
    // Empties (1, 1) and sends the red of (0, 2) there by hand, before the loop takes a step, so
    // the slide does not depend on which gem the board would have picked.
    level.At({1, 1}).gem->DestructWithoutScore();
    slider->GoToDiretction(Direction::DownRight);
    // The refill enters (0, 2) when the slider has only just left it, the moment at which one
    // could be taken for an obstacle to the other.
    const auto refill = Instantiate(Assets::Find<GemController>("gems/BlueGem"));
    refill->AddToBoard(0, 2, TestLevel::board()->gemsContainer(), false);
    level.Settle();

    // The right coordinates are not enough, since they can change before the gem arrives; it must
    // have stopped, and its drawn place must agree with its cell.
    EXPECT_FALSE(slider->isMove);
    EXPECT_EQ(slider->coordinates(), Vec2i(1, 1));
    EXPECT_TRUE(Approximately(Vec2(slider->Owner().Position()), Vec2(slider->GetPositionForLocation())));
}

// The swap makes r r r of the bottom row. The wall keeps the pink of (1, 1) from dropping into (1,
// 0), so it and the blue above it stay, and the gap has to be filled from a neighbouring column.
TEST(PlainLevel, AWallAboveACellStopsTheFallThroughItButNotASlideRoundIt)
{
    LevelSketch sketch{"g b y", //
                       "b p r", //
                       "r r y"};
    sketch.board().Add({"Barriers", "barrier_2", {1, 0}});
    TestLevel level(sketch);
    level.Play({2, 1}, {2, 0});
    EXPECT_EQ(level.At({1, 1}).name(), "PinkGem");
    EXPECT_EQ(level.At({1, 2}).name(), "BlueGem");
    // A full stop in a row stands for an empty cell.
    EXPECT_THAT(level.Rows(), testing::Each(testing::Not(HasSubstr("."))));
}

// The swap clears w w w from the bottom row and the columns fall by one, which fixes the lower
// rows as g y b and b p y. Three generators fill the top: one with all its chance on `chancePen`,
// which is to give a RedGem, one that lists blue alone, and one without settings. Whatever the
// third drops stands beside a blue and a red and above a blue and a yellow, so it can complete no
// line and upset the rows.
TEST(PlainLevel, ACellDropsWhatItsListNamesAndFollowsItsOwnChances)
{
    LevelSketch sketch{"g y b", //
                       "b p w", //
                       "w w y"};
    sketch.board()
        .Add({"CellMarkers",
              "marker_generate",
              {0, 2},
              {1, 1},
              0,
              {{"chanceBerry", "0"},
               {"chanceClover", "0"},
               {"chanceFlower", "0"},
               {"chancePen", "100"},
               {"chanceMushroom", "0"},
               {"chanceEye", "0"}}})
        .Add({"CellMarkers", "marker_generate", {1, 2}, {1, 1}, 0, {{"listDrops", "blue"}}})
        .Add({"CellMarkers", "marker_generate", {2, 2}});
    TestLevel level(sketch);
    level.Play({2, 1}, {2, 0});
    EXPECT_EQ(level.At({0, 2}).name(), "RedGem");
    EXPECT_EQ(level.At({1, 2}).name(), "BlueGem");
    EXPECT_THAT(level.Rows(), ElementsAre(testing::_, "g y b", "b p y"));
}

// The whole output is parsed as one JSON document, so `sketch` may print nothing beside what
// `board` prints. Slashes part the rows, and r+ice_1 is a red gem under a cover.
TEST(PlainLevel, TheScriptDescribesTheBoardCellByCell)
{
    std::ostringstream output;
    playtest::Script script(output);
    ASSERT_TRUE(script.Run("sketch r+ice_1 g b / b y g / g b y\nboard")) << script.error();
    const auto board = nlohmann::json::parse(output.str());
    EXPECT_EQ(board["left"], 30);
    ASSERT_EQ(board["goals"].size(), 1U);
    EXPECT_TRUE(board["goals"][0].contains("name") && board["goals"][0].contains("left"));
    ASSERT_EQ(board["cells"].size(), 9U);
    for (const auto& cell : board["cells"])
        for (const char* field : {"column", "row", "object", "colour", "lives", "covers"})
            EXPECT_TRUE(cell.contains(field)) << field;
    // The cell is looked up by its column and row, so the order of the list is left open. The
    // first letter of the sketch is in row 2, as rows count from the bottom.
    const auto topLeft =
        std::ranges::find_if(board["cells"], [](const auto& cell) { return cell["column"] == 0 && cell["row"] == 2; });
    ASSERT_NE(topLeft, board["cells"].end());
    EXPECT_EQ((*topLeft)["object"], "RedGem");
    EXPECT_EQ((*topLeft)["colour"], "Red");
    EXPECT_EQ((*topLeft)["covers"], nlohmann::json::array({"Ice"}));
}

// The swap makes r r r of row 1 and takes the first goal from 50 to 47. The blue of (2, 2) then
// drops to (2, 1), beside the blues of (3, 1) and (4, 1), and the second goal falls to 47 as well.
// New gems are white, pink or yellow, so chance cannot change either count, and the cascade costs
// no second move.
TEST(PlainLevel, AMatchCascadesCountsForTheGoalsAndIsRefilled)
{
    LevelSketch sketch{"y p y p w", //
                       "p y b y p", //
                       "r r g b b", //
                       "w p r w y"};
    TestLevel level(sketch.Goal("RedGem", 50).Goal("BlueGem", 50).Colours("wpy"));
    level.Play({2, 0}, {2, 1});

    EXPECT_EQ(level.MovesSpent(), 1);
    EXPECT_EQ(level.MovesLeft(), 29);
    EXPECT_EQ(level.GoalLeft(0), 47);
    EXPECT_EQ(level.GoalLeft(1), 47) << "the blue gem falls in beside the other two";
    EXPECT_THAT(level.Rows(), testing::Each(testing::Not(HasSubstr("."))));
}

TEST(PlainLevel, AMatchWaitsForTheGemsStillFallingIntoItAndMakesTheirSpecial)
{
    // The greens go, and the two reds above them land beside the other two in turn.
    LevelSketch sketch{"y p b y p", //
                       "b y r r g", //
                       "r r g g y"};
    // Without red among the colours, the count of reds below cannot be upset by a refill.
    TestLevel level(sketch.Colours("gbyp"));
    level.Play({4, 0}, {4, 1});

    // The swap makes g g g of the bottom row, and the reds of (2, 1) and (3, 1) fall into it. Had
    // the match gone at the third red, the fourth would have been left as a plain gem; taken
    // together, the four leave no RedGem and a line bomb in (3, 0).
    EXPECT_EQ(level.Count("RedGem"), 0);
    EXPECT_TRUE(level.At({3, 0}).IsLineBomb()) << testing::PrintToString(level.Rows());
}

// The output must begin with the board's JSON, so `level` and `settle` may print nothing before
// it. A null object would be a cell without a gem, and CheckMoves must find at least one move.
TEST(PlainLevel, TheFirstLevelOpensFromAScriptWithAMoveToMake)
{
    std::ostringstream output;
    playtest::Script script(output);
    ASSERT_TRUE(script.Run("level 1\nsettle\nboard")) << script.error();
    EXPECT_THAT(output.str(), testing::StartsWith(R"({"left":)"));
    EXPECT_THAT(output.str(), testing::Not(HasSubstr(R"("object":null)")));
    EXPECT_TRUE(TestLevel::board()->CheckMoves());
}

// `spare` is how far the background reaches past the view on each axis. The smaller of the two
// must be about 0: below that a strip of the window would be bare, above it the picture would be
// larger than it needs to be. The other axis may overhang.
TEST(PlainLevel, TheBackgroundCoversAWindowOfAnotherShape)
{
    const TestLevel level({"g b r y p", "r r g r b"});
    for (const Vec2i& size : {Vec2i(1200, 900), Vec2i(2160, 900)})
    {
        Screen::SetSize(size.x, size.y);
        Loop::Step();
        const Vec2 spare = level.scene()->background->spriteRenderer->bounds().Size() - Camera::main()->viewRect().Size();
        EXPECT_NEAR(std::min(spare.x, spare.y), 0.0f, 0.01f);
    }
}

TEST(BoardFrames, FollowTheEdgeRoundItsCorners)
{
    const TestLevel level({"r # # #", //
                           "r g r r", //
                           "# # # b"});
    EXPECT_THAT(FramesOf(*level.board(), "Middle"), UnorderedElementsAre("frame_13", "frame_02", "frame_02", "frame_13"));
    EXPECT_THAT(FramesOf(*level.board(), "LeftDown"), UnorderedElementsAre("frame_04", "frame_09", "frame_09"));
    EXPECT_THAT(FramesOf(*level.board(), "RightUp"), UnorderedElementsAre("frame_11", "frame_07", "frame_07"));
    // The outline of these six cells has 14 open sides, 6 corners that turn outward and 2 that
    // turn inward, at the steps beside (0, 2) and (3, 0).
    EXPECT_EQ(FramesOf(*level.board()).size(), 14 + 6 + 2);
}

TEST(SeveralBoards, SnapTogetherAndPlayMovesOnWhenTheFirstIsDone)
{
    TestLevel level(TwoBoards());

    const auto boards = level.scene()->boardManager->boards;
    const auto centreOf = [](const Ref<BoardController>& board, Vec2i cell) {
        return Vec2(board->GetCell(cell)->Owner().Position());
    };
    ASSERT_EQ(level.board(), boards[0]) << "the tour ends on the first board";
    // 1.52 is the width of one cell, so the two boards stand as one grid, whatever the 5.05 of the
    // sketch.
    EXPECT_NEAR(centreOf(boards[1], {0, 0}).x - centreOf(boards[0], {4, 0}).x, 1.52f, 0.001f);
    // The cells on either side of the seam must differ, so that no two alike meet where the boards
    // join.
    EXPECT_NE(boards[1]->GetCell(0, 0)->typeSprite(), boards[0]->GetCell(4, 0)->typeSprite());
    // The seam is two cells high, the height of the first board.
    EXPECT_EQ(FramesOf(*boards[0], "VerticalCelled").size(), 2);

    level.Play({2, 1}, {2, 0});
    ASSERT_EQ(level.board(), boards[1]);
    EXPECT_TRUE(boards[1]->ready);
    EXPECT_FALSE(boards[0]->Owner().ActiveSelf());
    // (2, 1) is the middle cell of the five by three board, so this shows the board centred on the
    // manager.
    EXPECT_NEAR(glm::distance(centreOf(boards[1], {2, 1}), Vec2(level.scene()->boardManager->Owner().Position())), 0.0f, 0.001f);

    level.Play({2, 2}, {2, 1});
    // The goal carries on from the first board: 17 less three more reds.
    EXPECT_EQ(level.GoalLeft(), 14);
}

TEST(SeveralBoards, TheSlideToTheNextBoardShowsThroughAWindowThatTravelsWithIt)
{
    TestLevel level(TwoBoards());
    const auto boards = level.scene()->boardManager->boards;
    // Reads the position at each call, because the boards move during the slide.
    const auto cornerOf = [&](int board, Vec2i cell) { return Vec2(boards[board]->GetCell(cell)->Owner().Position()); };
    EXPECT_FALSE(FindComponent<QuadBoardMaskController>()) << "the tour has taken its window away";

    // Swap and not Play, which would return only after the slide was over.
    level.Swap({2, 1}, {2, 0});
    ASSERT_TRUE(support::StepUntil([] { return bool(FindComponent<QuadBoardMaskController>()); }, 10.0f));
    const auto mask = FindComponent<QuadBoardMaskController>();
    EXPECT_TRUE(mask->IsPointInside(cornerOf(0, {0, 0})));
    EXPECT_FALSE(mask->IsPointInside(cornerOf(1, {4, 2})));

    // The window starts over the first board and must at some step hold the far corner of the
    // second without the near corner of the first. One such step is enough, so the flag stays set
    // once it is true; the loop ends when the window's object is gone and the reference turns
    // false.
    bool hasShownTheNext = false;
    while (mask)
    {
        hasShownTheNext =
            hasShownTheNext || (mask->IsPointInside(cornerOf(1, {4, 2})) && !mask->IsPointInside(cornerOf(0, {0, 0})));
        Loop::Step();
    }
    EXPECT_TRUE(hasShownTheNext);
    level.Settle();
    EXPECT_EQ(level.board(), boards[1]);
}
}
}
