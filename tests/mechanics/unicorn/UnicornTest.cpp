/*
 * Hits a meadow that holds a unicorn and checks where the unicorn goes and when it counts as
 * caught. While a neighbouring meadow is empty the unicorn moves there and the goal stays; with
 * nowhere to go it remains until its meadow has no lives left. A hit is run out with Settle before
 * the board is checked. The last tests cover a setting and the dragonfly's targets.
 */
#include "support/TestLevel.h"

#include "core/settings/ExternalSettingsDefinition.h"
#include "debug/bot/BotDebug.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/MechanicsInfo.h"
#include "mechanics/unicorn/UnicornController.h"

namespace
{
using namespace game;
using support::LevelSketch;
using support::TestLevel;

bool Occupied(const TestLevel& level, engine::Vec2i at)
{
    return level.At(at).name() == "unicorn";
}

struct Flight
{
    std::vector<std::string> rows;
    engine::Vec2i to;
};

class UnicornFlight : public testing::TestWithParam<std::tuple<Flight, bool>>
{
};

// A hit on the meadow at (1, 0) sends its unicorn to the empty neighbour with the most lives; on a tie, up before down
// before left before right.
TEST_P(UnicornFlight, GoesToTheLushestEmptyMeadow)
{
    const auto& [flight, isFast] = GetParam();
    TestLevel level(LevelSketch(flight.rows).Goal("unicorn", -1).Colours("gbypw"));
    BotDebug::isFast = isFast;
    EXPECT_EQ(level.GoalLeft(), 1);

    level.At({1, 0}).gem->Crush(DestroyType::Bomb, KindBomb::Horizontal);
    level.Settle();
    EXPECT_FALSE(Occupied(level, {1, 0}));
    EXPECT_TRUE(Occupied(level, flight.to));
    // A unicorn that has only moved isn't caught.
    EXPECT_EQ(level.GoalLeft(), 1);
}

// Three lives on the right beat two on the left; with twos on three sides the one above wins; with
// no meadow above, left wins over right.
INSTANTIATE_TEST_SUITE_P(
    Meadows, UnicornFlight,
    testing::Combine(testing::Values(Flight{{"g unicornEmpty b", "unicornEmpty_2 Unicorn_3 unicornEmpty_3"}, {2, 0}},
                                     Flight{{"g unicornEmpty_2 b", "unicornEmpty_2 Unicorn_3 unicornEmpty_2"}, {1, 1}},
                                     Flight{{"g p b", "unicornEmpty_2 Unicorn_3 unicornEmpty_2"}, {0, 0}}),
                     testing::Bool()));

class UnicornCaught : public testing::TestWithParam<bool>
{
};

TEST_P(UnicornCaught, WithNowhereToGoStaysAndThenCounts)
{
    // The blue goal stays open, so the level goes on after the unicorn is caught.
    TestLevel level(LevelSketch{"g p b", "y Unicorn_2 w"}.Goal("unicorn", -1).Goal("BlueGem", 99).Colours("gbypw"));
    BotDebug::isFast = GetParam();
    const auto meadow = level.At({1, 0}).gem;
    meadow->Crush(DestroyType::Bomb, KindBomb::Horizontal);
    level.Settle();
    EXPECT_TRUE(Occupied(level, {1, 0}));
    EXPECT_EQ(level.GoalLeft(), 1);

    // The first hit took the meadow from two lives to one, so this is the last.
    meadow->Crush(DestroyType::Bomb, KindBomb::Horizontal);
    level.Settle();
    EXPECT_EQ(level.GoalLeft(), 0);
}

TEST_P(UnicornCaught, NotWhenItsMeadowGoesDownBesideAnEmptyOne)
{
    TestLevel level(LevelSketch{"g p b", "y unicorn unicornEmpty"}.Goal("unicorn", -1).Goal("BlueGem", 99).Colours("gbypw"));
    BotDebug::isFast = GetParam();
    level.At({1, 0}).gem->Crush(DestroyType::Bomb, KindBomb::Horizontal);
    level.Settle();
    // An empty neighbour saves the unicorn even when its own meadow goes down.
    EXPECT_TRUE(Occupied(level, {2, 0}));
    EXPECT_EQ(level.GoalLeft(), 1);
}

INSTANTIATE_TEST_SUITE_P(Fast, UnicornCaught, testing::Bool());

TEST(Unicorns, TheLastMeadowCompletesTheGoalWhenTheSettingSaysSo)
{
    TestLevel level(LevelSketch{"g p b", "y unicorn w"}.Goal("unicorn", 5).Goal("BlueGem", 99).Colours("gbypw"));
    // With the setting on, catching the only unicorn closes a goal that still asks for 5. The
    // settings object is shared between tests, so the flag has to be put back afterwards.
    ExternalSettingsDefinition::instance()->fixTheLastUnicorn = true;
    level.At({1, 0}).gem->Crush(DestroyType::Bomb, KindBomb::Horizontal);
    level.Settle();
    ExternalSettingsDefinition::instance()->fixTheLastUnicorn = false;
    EXPECT_EQ(level.GoalLeft(), 0);
}

TEST(Unicorns, ADragonflyGoesOnlyForAUnicornThatStays)
{
    TestLevel level(LevelSketch{"g unicornEmpty b", "y Unicorn_2 unicornEmpty_2"}.Goal("unicorn", -1).Colours("gbypw"));
    const BaseMechanic* mechanic = MechanicsInfo::TryGetMechanicByName("unicorn");
    ASSERT_TRUE(mechanic);
    const auto targets = mechanic->TryFindTargetGems("unicorn");
    ASSERT_TRUE(targets);
    ASSERT_EQ(targets->size(), 1u);
    EXPECT_EQ((*targets)[0], level.At({1, 0}).gem);
    // An empty meadow is no valid target, even beside the unicorn.
    EXPECT_FALSE(mechanic->IsTargetStillValid(level.At({1, 1}).gem));
}
}
