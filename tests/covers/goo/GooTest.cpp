/*
 * Tests goo, which spreads by a cell after a move that didn't hit it, together with its chains,
 * bottles and cauldrons. Most levels come from BesideTheMatch, where one known swap makes a match
 * next to a chosen tile while more goo can lie out of its reach. GooOnLevelController counts the
 * goo and gives it its turn, which comes after the move, so tests let extra time pass before they
 * count. A Goo goal of -1 follows the goo on the board and therefore rises when it spreads.
 */
#include "board/cells/BorderController.h"
#include "board/generation/GenerationController.h"
#include "covers/goo/GooController.h"
#include "covers/goo/GooOnLevelController.h"
#include "debug/bot/BotDebug.h"
#include "engine/animation/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "support/TestLevel.h"

namespace game
{
namespace
{
using support::LevelSketch;
using support::TestLevel;

/// Swapping (0, 0) with (0, 1) matches the three lower left cells, and nothing that drops in matches.
/// The special beyond the holes is a move in reserve, which spares the board a shuffle.
LevelSketch BesideTheMatch(const std::string& beside, const std::string& farAway = "w")
{
    LevelSketch sketch{"r b y p " + farAway + " # V", "g r r " + beside + " b # w"};
    // Columns 0 to 3 drop white, red, white, red, so neighbours in a refilled row never match.
    for (int column = 0; column < 4; ++column)
        sketch.board().Add(
            {"CellMarkers", "marker_generate", {column, 1}, {1, 1}, 0, {{"listDrops", column % 2 ? "red" : "white"}}});
    return sketch;
}

void PlayTheMove(TestLevel& level)
{
    level.Play({0, 0}, {0, 1});
    // Goo takes its turn only after the match, so a second is given for it to start before the
    // board is settled.
    Loop::Step(Time::stepsPerSecond);
    level.Settle();
}

void Hit(TestLevel& level, Vec2i cell, DestroyType type = DestroyType::Bomb)
{
    level.At(cell).gem->Crush(type);
    level.Settle();
}
}

TEST(Goo, SpreadsOnceAfterAMoveThatMissedItAndTakesASpecialFirst)
{
    TestLevel level(LevelSketch{"r b y p w H goo_1", "g r r y b w p"}.Goal("Goo", -1));
    // Matches nothing and is swapped back, so it gives the goo no turn.
    level.Play({3, 0}, {4, 0});
    EXPECT_EQ(level.Count("Goo"), 1) << "a refused swap is no move";

    level.Swap({0, 0}, {0, 1});
    EXPECT_TRUE(level.scene()->status->isBlocked());
    level.Settle();
    Loop::Step(Time::stepsPerSecond);
    // The goo at (6, 1) also touches a plain gem at (6, 0), but the line bomb is taken first, and
    // is held rather than set off.
    ASSERT_EQ(level.At({5, 1}).name(), "Goo");
    EXPECT_EQ(level.At({5, 1}).gem.As<GooController>()->absorbedGem()->bombType, KindBomb::Horizontal);
    EXPECT_EQ(level.GoalLeft(), 2);

    // Breaks the goo only: the bomb has to come out unexploded and free to move.
    Hit(level, {5, 1}, DestroyType::Mortar);
    ASSERT_TRUE(level.At({5, 1}).IsLineBomb());
    EXPECT_TRUE(level.At({5, 1}).gem->CanBeChangedNow());
    EXPECT_FALSE(level.At({5, 1}).cell->blocked());
    EXPECT_EQ(level.GoalLeft(), 1);
}

class GooBesideAMatch : public testing::TestWithParam<std::pair<const char*, int>>
{
};

TEST_P(GooBesideAMatch, StopsTheSpreadUnlessOnlyAChainOrABottleBroke)
{
    const auto [tile, gooAfterwards] = GetParam();
    TestLevel level(BesideTheMatch(tile, "goo_1"));
    PlayTheMove(level);
    // The far goo is always counted. goo_1 breaks and goo_2 loses a life, so nothing spreads,
    // giving 1 and 2. With goo_1_1 the last chain goes and that still stops the spread, giving 2;
    // goo_1_2 keeps a chain, so one more appears and makes 3. The bottle leaves a goo and stops
    // nothing, which also makes 3.
    EXPECT_EQ(GooOnLevelController::Enable()->GooCount(), gooAfterwards);
}

INSTANTIATE_TEST_SUITE_P(Goo, GooBesideAMatch,
                         testing::Values(std::pair("goo_1", 1), std::pair("goo_2", 2), std::pair("goo_1_1", 2),
                                         std::pair("goo_1_2", 3), std::pair("goo_1_source", 2), std::pair("goo_1_bottle", 3)));

TEST(Goo, ChainsGoFirstThenLivesAndTheLastGooWinsTheLevel)
{
    TestLevel level(BesideTheMatch("y+goo_2_2").Goal("Goo", -1));
    const auto goo = level.At({3, 0}).gem.As<GooController>();
    // Two lives under two chains: the first two hits take a chain each, and only the third takes a
    // life. The match below then takes the last one.
    for (const auto& [lives, hasChains] : {std::pair(2, true), std::pair(2, false), std::pair(1, false)})
    {
        Hit(level, {3, 0});
        Loop::Step(10);
        EXPECT_EQ(goo->lives, lives);
        EXPECT_EQ(goo->hasChains(), hasChains);
    }
    level.Swap({0, 0}, {0, 1});
    Loop::Step(Time::stepsPerSecond);
    EXPECT_EQ(level.At({3, 0}).name(), "YellowGem");
    EXPECT_EQ(level.At({3, 0}).gem->GetColor().a, 1.0f);
    EXPECT_TRUE(level.scene()->status->isSuccess());
}

TEST(Goo, ALevelWonWhileTheGooWaitsForItsTurnEnds)
{
    TestLevel level(BesideTheMatch("y", "goo_1").Goal("RedGem", 3));
    // Its three red gems meet the goal while the goo has yet to spread, and that pending turn must
    // not keep the level from ending.
    level.Swap({0, 0}, {0, 1});
    Loop::Step(5 * Time::stepsPerSecond);
    EXPECT_TRUE(level.scene()->status->isEnd());
}

TEST(Goo, CoversTheWallBetweenTwoOfItsCells)
{
    LevelSketch sketch{"r b y goo_1 goo_1", "g r r p b"};
    sketch.board().Add({"Barriers", "barrier_3", {4, 1}});
    TestLevel level(sketch);
    const auto picture = level.At({4, 1}).cell->GetBorder(Direction::Left)->GetComponentInChildren<SpriteRenderer>();
    // Taken while goo lies on both sides of the wall; once one side is gone the border has to
    // change its picture.
    const auto covered = picture->sprite;
    Hit(level, {4, 1}, DestroyType::Mortar);
    EXPECT_NE(picture->sprite, covered);
}

TEST(Goo, TwoSpreadsOfOneTurnNeverEnterTheSameEmptyCell)
{
    TestLevel level({"r b y # goo_1 goo_1 goo_1", "g r r # goo_1 goo_1 goo_1"});
    // Five goo are left around one empty cell, three of them next to it. Only one may move in, so
    // the count ends at 6.
    Hit(level, {5, 0});
    ASSERT_FALSE(level.At({5, 0}).gem);
    GooOnLevelController::Enable()->TryToMakeTurn(10, 18);
    Loop::Step(2 * Time::stepsPerSecond);
    EXPECT_EQ(GooOnLevelController::Enable()->GooCount(), 6);
}

TEST(Goo, ASpreadEndsEvenIfItsClipNeverMarksTheArrival)
{
    TestLevel level(BesideTheMatch("y", "goo_1"));
    // Without clips no event reports the arrival, so the goo has to appear at its target in
    // another way.
    SceneController::Generation()->GetSceneObject("GooEffects", "Flow")->GetComponent<Animation>()->clips.clear();
    level.At({4, 1}).gem.As<GooController>()->Flow(level.At({4, 0}).cell, 0.0f, 0.0f);
    Loop::Step(10);
    EXPECT_EQ(level.At({4, 0}).name(), "Goo");
}

TEST(Goo, BothFlowClipsMarkTheArrival)
{
    TestLevel level(BesideTheMatch("y", "goo_1"));
    const auto clips = SceneController::Generation()->GetSceneObject("GooEffects", "Flow")->GetComponent<Animation>()->clips;
    for (const char* name : {"GooFlowHorizontal", "GooFlowVertical"})
    {
        ASSERT_TRUE(clips.contains(name)) << name;
        const auto& events = clips.at(name)->events;
        // SetMark is the event that reports the arrival; each clip needs exactly one.
        EXPECT_EQ(std::ranges::count(events, std::string("SetMark"), &ClipEvent::name), 1) << name;
    }
}

TEST(Goo, ACauldronSurvivesEveryHitAndPoursGoo)
{
    TestLevel level(BesideTheMatch("y", "goo_2_source"));
    Hit(level, {4, 1});
    Hit(level, {4, 1}, DestroyType::Mortar);
    Loop::Step(Time::stepsPerSecond);
    // The match is out of the cauldron's reach. Neither it nor the two hits before may remove the
    // cauldron.
    PlayTheMove(level);
    EXPECT_EQ(level.At({4, 1}).name(), "Cauldron");
    EXPECT_EQ(GooOnLevelController::Enable()->GooCount(), 2);
}

TEST(Goo, ABottleLeavesGooOfItsKindThatSitsOutTheTurn)
{
    TestLevel level(BesideTheMatch("goo_2_bottle").Goal("Goo", -1).Goal("GooBottle", 1));
    PlayTheMove(level);
    ASSERT_EQ(level.At({3, 0}).name(), "Goo");
    EXPECT_EQ(level.At({3, 0}).gem->lives, 2);
    // The goal shows just the goo that the bottle left; had it spread in the same turn, this would
    // be 2.
    EXPECT_EQ(level.GoalLeft(0), 1);
    EXPECT_EQ(level.GoalLeft(1), 0);
}

TEST(Goo, InFastModeItSpreadsWithinTheTurnAndOnlyThen)
{
    TestLevel level(BesideTheMatch("y", "goo_1").Goal("Goo", -1));
    BotDebug::isFast = true;
    level.scene()->MakeFakeTurn({0, 0}, {0, 1});
    // Checked before a single frame is stepped: the fake turn includes the spread, and the two
    // seconds after it must not bring another.
    EXPECT_EQ(level.GoalLeft(), 2);
    Loop::Step(2 * Time::stepsPerSecond);
    EXPECT_EQ(level.GoalLeft(), 2);
}
}
