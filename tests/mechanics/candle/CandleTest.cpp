/*
 * Checks the life of candles: a burning one has 2 lives, a hit puts it out and leaves it 1, and
 * when the last burning one goes out the level's controller sweeps them all off the board. The
 * tests reach single candles through CandleAt and the shared controller through Candles, then step
 * time forward until a state or an animation is reached. They cover the order and timing of the
 * sweep, what delays it, the dragonfly's choice of target, the wind and attention animations, and
 * boards that must not affect each other.
 */
#include "support/TestLevel.h"

#include "board/goals/ScoreController.h"
#include "core/flags/SimpleAnimation.h"
#include "debug/bot/BotDebug.h"
#include "debug/bot/SceneCopy.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/routine/Time.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/MechanicsInfo.h"
#include "mechanics/candle/CandleGemComponent.h"
#include "mechanics/candle/CandleOnLevelController.h"

namespace
{
using namespace game;
using support::LevelSketch;
using support::TestLevel;

// Gives null both for a cell without a gem and for a gem that is no candle, so a test can ask
// about any place.
Ref<CandleGemComponent> CandleAt(const TestLevel& level, Vec2i place)
{
    const auto gem = level.At(place).gem;
    return gem ? gem->GetComponent<CandleGemComponent>() : nullptr;
}

Ref<CandleOnLevelController> Candles()
{
    return SceneController::AddOns()->Get<CandleOnLevelController>();
}

bool IsWon()
{
    return SceneController::Status()->isSuccess();
}

/// How a level's last burning candle is put out.
struct Hit
{
    const char* name;
    std::vector<std::string> rows;
    Vec2i from;
    // When this equals the starting cell, the move sets off the bomb standing there instead of
    // swapping two gems, as in (3, 1) to (3, 1).
    Vec2i to;
};

/// The burning candle stands at (3, 0), beside one that is out; the move is the level's last.
const Hit hits[] = {
    {"Match", {"b y g w b", "g g y g p", "y candle_extinct w candle_burning b"}, {2, 1}, {2, 2}},
    {"LineBlast", {"b y p w b", "g p y V p", "y candle_extinct w candle_burning b"}, {3, 1}, {3, 1}},
    {"Dragonfly", {"b y p w b", "g p y b D", "y candle_extinct w candle_burning b"}, {4, 1}, {4, 1}},
};

class LastCandle : public testing::TestWithParam<std::tuple<Hit, bool>>
{
};

TEST_P(LastCandle, PutOutByTheLastMoveSweepsAllCandlesToTheGoalAndWins)
{
    const auto& [hit, isFast] = GetParam();
    // A goal of -1 is filled in from the board: one candle that is out and one burning make the 2
    // expected below.
    TestLevel level(LevelSketch(hit.rows).Goal("candle", -1).Moves(1).Colours("gbypw"));
    BotDebug::isFast = isFast;
    ASSERT_EQ(level.GoalLeft(), 2);

    level.Swap(hit.from, hit.to);
    ASSERT_TRUE(support::StepUntil(IsWon, 10.0f)) << level.GoalLeft() << " candles are left";
    level.script.Step(1);
    EXPECT_EQ(level.Count("candle"), 0);
    // The last move reached the goal only after the moves had run out.
    if (!isFast)
        EXPECT_EQ(level.MovesLeft(), 0);
}

// Test names must be unique within the suite, so the fast flag goes into them: the first hit gives
// "Match" and "MatchFast".
INSTANTIATE_TEST_SUITE_P(EachHit, LastCandle, testing::Combine(testing::ValuesIn(hits), testing::Bool()), [](const auto& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Fast" : "");
});

TEST(Candles, GoOutOneByOneAndAreThenCrushedInColumnOrderATenthOfASecondApart)
{
    // Column 0 has two: the one below came first.
    TestLevel level(LevelSketch{"b y p w b y", "candle_extinct p y b p w", "candle_burning b candle_burning g candle_burning y"}
                        .Goal("candle", -1)
                        .Goal("WhiteGem", 999));
    ASSERT_EQ(level.GoalLeft(), 4);
    // The index in this list identifies a candle for the rest of the test: 0 and 1 are the lower
    // and upper one of column 0, 2 stands in column 2 and 3 in column 4.
    const std::vector<Vec2i> places{{0, 0}, {0, 1}, {2, 0}, {4, 0}};
    std::vector<Ref<GemController>> candles;
    candles.reserve(places.size());
    for (const Vec2i& place : places)
        candles.push_back(level.At(place).gem);

    // Candle 1 was out from the start, so after these two hits candle 3 is the last one burning
    // and holds back the sweep.
    for (const Vec2i& burning : {Vec2i(0, 0), Vec2i(2, 0)})
        candles[burning.x == 0 ? 0 : 2]->Crush(DestroyType::Bomb);
    level.Settle();
    // Out, they take no more hits, from blasts or matches.
    for (std::size_t i = 0; i < 3; ++i)
        candles[i]->Crush(DestroyType::Bomb);
    level.Play({2, 1}, {3, 1});
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(candles[i]->destroyed()) << i;
        EXPECT_EQ(candles[i]->lives, 1) << i;
    }
    EXPECT_EQ(level.GoalLeft(), 4);
    EXPECT_FALSE(Candles()->canCrushAllCandles());

    candles[3]->Crush(DestroyType::Bomb);
    std::vector<std::pair<int, float>> crushes;
    const float start = Time::Now();
    ASSERT_TRUE(support::StepUntil(
        [&] {
            // The count over the recorded indices lets a candle be noted once, at the first step
            // that finds it destroyed, although this runs again after every step.
            for (int i = 0; i < 4; ++i)
                if (candles[i]->destroyed() && std::ranges::count(crushes, i, &std::pair<int, float>::first) == 0)
                    crushes.emplace_back(i, Time::Now() - start);
            return crushes.size() == 4;
        },
        5.0f));

    // The sweep may start from either side, and the first candle crushed tells which: candle 3
    // stands in the last column, so it can come first only from the right.
    const bool fromLeft = crushes.front().first != 3;
    const std::vector<int> leftToRight{0, 1, 2, 3};
    // Only the columns are reversed. Within column 0 the lower candle 0 still goes before the
    // upper candle 1.
    const std::vector<int> rightToLeft{3, 2, 0, 1};
    std::vector<int> order;
    order.reserve(crushes.size());
    for (const auto& crush : crushes)
        order.push_back(crush.first);
    EXPECT_EQ(order, fromLeft ? leftToRight : rightToLeft);
    // The gap is the same between two candles of one column as between two columns. The tolerance
    // leaves room for time moving in whole steps.
    for (std::size_t i = 1; i < crushes.size(); ++i)
        EXPECT_NEAR(crushes[i].second - crushes[i - 1].second, 0.1f, 0.04f);
    EXPECT_TRUE(Candles()->canCrushAllCandles());
    ASSERT_TRUE(support::StepUntil([&] { return level.GoalLeft() == 0; }, 5.0f));
}

TEST(Candles, PutOutTogetherAreSweptOnlyOnceTheLastHitHasEnded)
{
    TestLevel level(LevelSketch{"b y p w b", "g p y b p", "candle_burning b candle_burning g y"}.Goal("WhiteGem", 999));
    const auto first = CandleAt(level, {0, 0});
    const auto second = CandleAt(level, {2, 0});
    first->gemController()->Crush(DestroyType::Bomb);
    support::StepSeconds(0.15f);
    second->gemController()->Crush(DestroyType::Bomb);
    // A candle's hitAnimation becomes null when its hit is over, as the wait below relies on.
    // Holding the animation itself still allows asking whether it has finished.
    const auto later = second->hitAnimation;
    ASSERT_TRUE(later);

    ASSERT_TRUE(support::StepUntil([&] { return !first->hitAnimation; }, 3.0f));
    // The second hit began 0.15 seconds after the first, so it must still be running when the
    // first ends, and the extinction must still be going on.
    EXPECT_FALSE(later->finished());
    EXPECT_TRUE(Candles()->isExtinctionNow());
    ASSERT_TRUE(support::StepUntil([&] { return later->finished(); }, 3.0f));
    EXPECT_FALSE(first->gemController()->destroyed());
    EXPECT_TRUE(
        support::StepUntil([&] { return first->gemController()->destroyed() && second->gemController()->destroyed(); }, 1.0f));
}

TEST(Candles, OutFromTheStartStayForGoodButCountForTheGoal)
{
    // "candle" is placed out too; the goal counts every candle of the board.
    TestLevel level(LevelSketch{"b y p w b", "g p y b p", "candle b candle_extinct g y"}.Goal("candle", -1));
    EXPECT_EQ(level.GoalLeft(), 2);
    for (const Vec2i& place : {Vec2i(0, 0), Vec2i(2, 0)})
        level.At(place).gem->Crush(DestroyType::Bomb);
    level.Play({3, 1}, {3, 2});
    // Time for a sweep to show itself if one had wrongly been started.
    support::StepSeconds(1.0f);
    EXPECT_EQ(level.Count("candle"), 2);
    EXPECT_EQ(level.GoalLeft(), 2);
    // That no candle burns is not enough: the sweep also needs a candle to have been put out
    // during play.
    EXPECT_FALSE(Candles()->canCrushAllCandles());
}

TEST(Candles, DrawDragonfliesToTheBurningOnesWithoutAGoalOnThem)
{
    // No gem of the goal's colour is about: the dragonfly's only other choice would be any gem.
    TestLevel level(
        LevelSketch{"b y p g D", "g p y b p", "candle_burning b candle_extinct g y"}.Goal("WhiteGem", 999).Colours("gbyp"));
    const BaseMechanic* candles = MechanicsInfo::TryGetMechanicByName("candle");
    ASSERT_TRUE(candles);
    EXPECT_TRUE(candles->DragonflyFakeTarget());
    EXPECT_TRUE(candles->IsFakeTargetActual());
    // The candle at (2, 0) is out and therefore no target, which leaves the burning one at (0, 0).
    // The name is matched by case, so "Candle" below finds nothing.
    const auto targets = candles->TryFindTargetGems("candle");
    ASSERT_TRUE(targets);
    EXPECT_EQ(*targets, std::vector{level.At({0, 0}).gem});
    EXPECT_FALSE(candles->TryFindTargetGems("Candle"));

    level.Swap({4, 2}, {4, 2});
    // Reaching zero takes both steps: the dragonfly puts out the burning candle, and the sweep
    // then removes it together with the one that was already out.
    ASSERT_TRUE(support::StepUntil([&] { return level.Count("candle") == 0; }, 5.0f));
    EXPECT_FALSE(candles->IsFakeTargetActual());
}

bool IsInWind(const Ref<CandleGemComponent>& candle)
{
    const auto state = candle->animator->CurrentState();
    return state.Is("WindLeft") || state.Is("WindRight");
}

TEST(Candles, FlickerInAGustColumnByColumnButAtOnceWithinTheFirstColumn)
{
    TestLevel level(LevelSketch{"b y p w b", "g candle_burning y b p", "y candle_burning g candle_burning candle_burning"}.Goal(
        "WhiteGem", 999));
    const std::vector candles{CandleAt(level, {1, 0}), CandleAt(level, {1, 1}), CandleAt(level, {3, 0}), CandleAt(level, {4, 0})};
    const auto addOn = Candles();
    // A certain left-to-right wind fixes which column is first and which animation plays. The
    // coroutine is started by hand, so that the gust's start is known.
    addOn->windChanceFromLeftToRight = 1.0f;
    const float start = Time::Now();
    addOn->StartCoroutine(addOn->WindLaunchingCoroutine());

    // A time of -1 means that the candle has not flickered yet; the first time seen is kept.
    std::vector<float> flickers(candles.size(), -1.0f);
    ASSERT_TRUE(support::StepUntil(
        [&] {
            for (std::size_t i = 0; i < candles.size(); ++i)
                if (flickers[i] < 0.0f && IsInWind(candles[i]))
                    flickers[i] = Time::Now() - start;
            return std::ranges::none_of(flickers, [](float at) { return at < 0.0f; });
        },
        2.0f));
    EXPECT_NEAR(flickers[0], flickers[1], 0.001f);
    // The delay counts columns that have candles, not cells: column 2 has none, so columns 1, 3
    // and 4 flicker at about 0, 0.2 and 0.4 seconds.
    EXPECT_NEAR(flickers[2] - flickers[1], 0.2f, 0.04f);
    EXPECT_NEAR(flickers[3] - flickers[2], 0.2f, 0.04f);
    EXPECT_TRUE(candles[2]->animator->CurrentState().Is("WindRight"));
}

TEST(Candles, AHitThatNeverEndsHoldsTheSweepOnlyForAWhile)
{
    TestLevel level(LevelSketch{"b y p w b", "g p y b p", "candle_extinct b candle_burning g y"}.Goal("WhiteGem", 999));
    const auto addOn = Candles();
    const auto stuck = CandleAt(level, {0, 0});
    // This candle is put on the waiting list without a hit, so no hit animation will end and take
    // it off again.
    addOn->AddToWaitingList(stuck);
    level.At({2, 0}).gem->Crush(DestroyType::Bomb);
    support::StepSeconds(2.0f);
    EXPECT_FALSE(stuck->gemController()->destroyed());
    // The controller's own limit ends the wait; the further 4 seconds leave room for the sweep
    // itself.
    ASSERT_TRUE(support::StepUntil([&] { return level.Count("candle") == 0; }, addOn->maxSecondsOfExtinction + 4.0f));
}
}

namespace
{
TEST(Candles, CallForAttentionAfterMovesWithoutAHit)
{
    TestLevel level(LevelSketch{"b y w y y", "g g y g p", "candle_burning b candle_extinct w y"}.Goal("WhiteGem", 999));
    const auto burning = CandleAt(level, {0, 0});
    const auto out = CandleAt(level, {2, 0});
    const auto addOn = Candles();
    // One move without a hit is now enough. The range of 5 to 5 makes the next drawn number
    // certain, and the last line starts the count at the present move.
    addOn->randomedSkippedTurnsToAttention = 1;
    addOn->skippedTurnsToAttentionRange = {5, 5};
    addOn->lastMadeMovesWhenExtinctOrAttention = level.MovesSpent();

    // A match in the top row, away from the candles.
    level.Play({2, 1}, {2, 2});
    // Still 2 lives, so the match did not touch the candle and the move counts as one without a
    // hit.
    ASSERT_EQ(burning->gemController()->lives, 2);
    ASSERT_TRUE(support::StepUntil([&] { return burning->animator->CurrentState().Is("Attention"); }, 1.0f));
    EXPECT_TRUE(out->animator->CurrentState().Is("Out"));
    EXPECT_EQ(addOn->randomedSkippedTurnsToAttention, 5);
    EXPECT_EQ(addOn->lastMadeMovesWhenExtinctOrAttention, level.MovesSpent());
}
}

namespace
{
TEST(Candles, SweptOnTheBotsCopyStayOnTheBoard)
{
    TestLevel level(LevelSketch{"b y g w b", "g g y g p", "y candle_extinct w candle_burning b"}.Goal("candle", -1));
    {
        // The copy has goals and candles of its own. The fake turn sweeps them to 0 there, while
        // the level must keep its 2 candles, the burning one's lives and its controller's state.
        const SceneCopy copy(level.scene(), Random::Play());
        copy.level().MakeFakeTurn({2, 1}, {2, 2});
        EXPECT_EQ(SceneController::Goals()->GetRestByName("candle"), 0);
    }
    EXPECT_EQ(level.GoalLeft(), 2);
    EXPECT_EQ(level.At({3, 0}).gem->lives, 2);
    EXPECT_FALSE(Candles()->canCrushAllCandles());

    level.Play({2, 1}, {2, 2});
    ASSERT_TRUE(support::StepUntil([&] { return level.GoalLeft() == 0; }, 5.0f));
}
}

namespace
{
TEST(Candles, OfTheNextBoardDoNotHoldBackTheSweepOfThisOne)
{
    LevelSketch sketch{"b y g w b", "g g y g p", "y candle_extinct w candle_burning b"};
    // The second board's burning candle is never hit. If the controller counted it, the sweep
    // awaited below would not begin.
    sketch.Goal("WhiteGem", 999).AddBoard({"g b r y p", "r p g y b", "candle_burning p w p w"}, {5.05f, 0.0f});
    TestLevel level(sketch);
    level.At({3, 0}).gem->Crush(DestroyType::Bomb);
    EXPECT_TRUE(support::StepUntil([&] { return level.Count("candle") == 0; }, 5.0f));
}
}
