/*
 * Plays one-move levels to prove that a goal object is counted by each kind of hit listed for it.
 * A table of targets is crossed with the hits and with both values of the fast flag, and each
 * combination becomes one named test. The test draws a small board around the target, adds what
 * the target needs, builds the level, makes the hit and steps the game until the level ends, which
 * must be as a win.
 */
#include "support/TestLevel.h"

#include "board/boosters/BoostersManager.h"
#include "board/boosters/MortarButtonController.h"
#include "boot/loading/NavigationController.h"
#include "debug/bot/BotDebug.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

#include <functional>
#include <iterator>
#include <sstream>

namespace
{
using namespace game;
using support::LevelSketch;
using support::TestLevel;

/// The ways a player can hit an object on the board.
enum class Hit
{
    // The values index the name table in NameOf, so a new hit has to take the same place in both,
    // and needs a letter and a case in Draw as well.
    Beside,
    Through,
    Line,
    Wrapped,
    ColourBomb,
    Dragonfly,
    Mortar
};

constexpr std::pair<Hit, char> letters[] = {{Hit::Beside, 'm'},     {Hit::Through, 't'},   {Hit::Line, 'l'},  {Hit::Wrapped, 'w'},
                                            {Hit::ColourBomb, 'c'}, {Hit::Dragonfly, 'd'}, {Hit::Mortar, 'x'}};

const char* NameOf(Hit hit)
{
    static const char* names[] = {"MatchBeside", "MatchThrough", "LineBlast", "WrappedBlast",
                                  "ColourBomb",  "Dragonfly",    "Mortar"};
    return names[static_cast<int>(hit)];
}

/// A goal object, drawn as one word of the board, with what else it needs there.
struct Target
{
    // Becomes the start of the test name, so it must be unique in the table and hold only letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    const char* word;
    const char* goal;
    /// The letters of `letters`: the hits that count it.
    const char* hits;
    // Called with the target's cell while the sketch can still be changed, before the level is
    // built from it. Targets that are fully drawn by their word leave it null.
    std::function<void(LevelSketch&, Vec2i)> extras = nullptr;
};

/// A potion that wants one blue gem, away from the hits.
void BluePotion(LevelSketch& sketch, Vec2i)
{
    // Its corner (3, 2) and size 2 by 2 cover columns 3 and 4 of the two top rows, the cells that
    // Draw empties for this goal.
    sketch.board().Add({"Potions", "potion", {3, 2}, {2, 2}, 0, {{"Tasks", "blue"}, {"Counts", "1"}}});
}

// A letter left out means that the pair is not tested. Grass, for example, has no m, so no match
// beside it is tried, and RandomBox has neither m nor c.
const Target targets[] = {
    {"Ice", "b+ice_1", "Ice", "mtlwcdx"},
    {"Chain", "b+chain_1", "Chain", "tlwcdx"},
    {"Grass", "b+grass_1", "Grass", "tlwcdx"},
    {"Jelly", "b+jelly_1", "Jelly", "mlwcdx"},
    {"JellyStar", "jelly_star_1", "Jelly", "mlwcdx"},
    {"Goo", "goo_1", "Goo", "mlwcdx"},
    {"GooBottle", "goo_1_bottle", "GooBottle", "mlwcdx"},
    {"Box", "box_1", "Box", "mlwcdx"},
    {"ColouredBox", "box_blue_1", "BoxBlue", "mlwcdx"},
    {"RandomBox", "box_random_1", "BoxAny", "lwdx"},
    {"Dirt", "dirt_1", "Dirt", "mlwcdx"},
    {"DirtEmerald", "dirt_emerland_1", "Emerland", "mlwcdx"},
    {"FogBottle", "fog_bottle_1", "FogBottle", "mlwcdx"},
    {"Stone", "stone_1", "Stone", "mlwcdx"},
    {"Pot", "pot", "Pot", "mlwcdx"},
    {"PhoenixEgg", "phoenix_1", "Phoenix", "mlwcdx"},
    {"SurpriseBox", ".", "SurpriseBox", "mlwcdx",
     [](LevelSketch& sketch, Vec2i at) { sketch.board().Add({"SurpriseBoxes", "surprise_box_1", at, {1, 1}}); }},
    {"Scroll", "g", "scroll", "mlwcdx",
     [](LevelSketch& sketch, Vec2i at) { sketch.board().Add({"Scrolls", "scroll", at, {1, 1}}); }},
    {"Dragon", "b+grass_1", "Dragon", "tlwcdx",
     [](LevelSketch& sketch, Vec2i at) { sketch.board().Add({"Dragons", "dragon", at, {1, 1}}); }},
    {"Basket", ".", "basket_fruit", "mlwcdx",
     [](LevelSketch& sketch, Vec2i at) { sketch.board().Add({"Baskets", "basket", at, {2, 2}, 0, {{"lives", "1"}}}); }},
    {"Potion", "b", "Potion", "mlwcdx", BluePotion},
};

struct Case
{
    Target target;
    Hit hit;
};

/// The target stands at (1, 1), or at (1, 0) to be matched through; the bottom row holds the hit, at (1, 0) unless the
/// target is there. Blue is the colour that the match and the colour bomb take.
struct Board
{
    // Rows run from top to bottom while y counts from the bottom, so cell (x, y) is word x of
    // rows[3 - y].
    std::vector<std::string> rows;
    Vec2i target{1, 1};
    Vec2i from{1, 0};
    // Where from and to stay equal, the swap names a single cell, and the piece at (1, 0) is set
    // off in place.
    Vec2i to{1, 0};
};

Board Draw(const Case& c)
{
    const std::string word = c.target.word;
    Board board{{"p y w p y", "w p y w p", "y " + word + " p y w", ""}};
    switch (c.hit)
    {
    case Hit::Beside:
        // Swapping columns 3 and 2 turns b b r b r into b b b r r, a match of three right below
        // the target.
        board.rows[3] = "b b r b r", board.from = {3, 0}, board.to = {2, 0};
        break;
    case Hit::Through:
        // The target moves into the bottom row as the middle blue of that same match, and a plain
        // g fills the cell it leaves.
        board.rows[2] = "y g p y w", board.rows[3] = "b " + word + " r b r", board.target = {1, 0};
        board.from = {3, 0}, board.to = {2, 0};
        break;
    case Hit::Line:
        board.rows[3] = "g V r b r";
        break;
    case Hit::Wrapped:
        board.rows[3] = "g W r b r";
        break;
    case Hit::ColourBomb:
        // The bomb at (1, 0) is swapped with the blue gem at (0, 0), which makes blue the colour
        // it takes.
        board.rows[3] = "b C r g r", board.to = {0, 0};
        break;
    case Hit::Dragonfly:
        board.rows[3] = "g D r b r";
        break;
    case Hit::Mortar:
        board.rows[3] = "b g r b r";
        break;
    }
    // A basket and a potion take the cells above and to the right of their corner.
    if (c.target.goal == std::string("basket_fruit"))
        for (const Vec2i& cell : {Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)})
        {
            // The corner is already a dot from the target's word, so just the other three cells
            // are cleared. With the corner at (1, 1), offset (1, 0) gives (2, 1), which is word 2
            // of rows[2]: y . p y w becomes y . . y w.
            const Vec2i place = board.target + cell;
            auto& row = board.rows[3 - place.y];
            std::istringstream in(row);
            // Words differ in length, so a cell can't be found by character position; the row is
            // split, changed and joined again with single spaces.
            std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
            words[place.x] = ".";
            row.clear();
            for (const auto& w : words)
                row += (row.empty() ? "" : " ") + w;
        }
    if (c.target.goal == std::string("Potion"))
        board.rows[0] = "p y w . .", board.rows[1] = "w p y . .";
    return board;
}

// Needs a level that is already built, since it works through the scene's panel and status. It
// returns void because the ASSERT macros leave the function with a plain return.
void Strike(TestLevel& level, Vec2i at)
{
    NavigationController::lastLevelType = LevelType::Narrative;
    NavigationController::lastLevel = 20;
    BoostersManager::instance().SetMortar(1, false);
    SceneController::Panel()->mortarButton()->Init();
    ASSERT_TRUE(level.script.Run("tap MortarButton"));
    Loop::Step(Time::stepsPerSecond);
    // The mortar has to be armed before the board is tapped, or the tap would not test a mortar
    // hit.
    ASSERT_TRUE(level.scene()->status->isMortar());
    level.Tap(at);
}

class WonBy : public testing::TestWithParam<std::tuple<Case, bool>>
{
};

/// Each hit is the level's last move, so a goal object still on its way to the bar must not let the level be lost.
TEST_P(WonBy, EachHitThatCountsTheGoalEvenWithTheLastMove)
{
    const auto& [c, isFast] = GetParam();
    const Board board = Draw(c);
    LevelSketch sketch(board.rows);
    sketch.Goal(c.target.goal, -1).Moves(1).Colours("gypw");
    if (c.target.extras)
        c.target.extras(sketch, board.target);
    TestLevel level(sketch);
    // Set in both directions for each case, so a value left by an earlier case can't carry over.
    BotDebug::isFast = isFast;
    // With nothing left to collect, a win would say nothing about the hit.
    ASSERT_GE(level.GoalLeft(), 1);

    if (c.hit == Hit::Mortar)
        Strike(level, board.target);
    else
        level.Swap(board.from, board.to);
    // Reaching the end and winning are checked apart: a timeout fails here, while a level that
    // ends as lost fails on the next line. Both report how much of the goal was left.
    ASSERT_TRUE(support::StepUntil([] { return SceneController::Status()->isEnd(); }, 20.0f)) << level.GoalLeft() << " left";
    EXPECT_TRUE(SceneController::Status()->isSuccess()) << level.GoalLeft() << " left";
}

std::vector<std::tuple<Case, bool>> Cases()
{
    std::vector<std::tuple<Case, bool>> cases;
    for (const Target& target : targets)
        for (const auto& [hit, letter] : letters)
            if (std::string_view(target.hits).find(letter) != std::string_view::npos)
                for (const bool isFast : {false, true})
                    cases.emplace_back(Case{target, hit}, isFast);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachGoal, WonBy, testing::ValuesIn(Cases()), [](const auto& info) {
    const Case& c = std::get<0>(info.param);
    // Gives names such as RandomBox_LineBlast_Fast; without the suffix the two runs of a pair
    // would share one name, which GoogleTest rejects.
    return std::string(c.target.name) + "_" + NameOf(c.hit) + (std::get<1>(info.param) ? "_Fast" : "");
});
}
