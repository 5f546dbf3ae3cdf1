/*
 * Plays small boards on which keys fly to owl cages and take their lives, and checks which cage
 * gets a key, when a cage counts for its goal and when the level ends. Aviary gives the common
 * board, to which Cage and Key add objects before TestLevel builds it. Crushing a key only starts
 * its flight, so the level is stepped before a cage is checked. The last tests ask the owl
 * mechanic which keys it wants generated and which gems it offers as targets.
 */
#include "support/TestLevel.h"

#include "debug/bot/BotDebug.h"
#include "engine/animation/Animator.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/MechanicsInfo.h"
#include "mechanics/owl/OwlController.h"
#include "mechanics/owl/OwlOnLevelController.h"

namespace
{
using namespace game;
using support::LevelSketch;
using support::TestLevel;

// An empty lives string leaves the property out altogether, so the cage takes its own default; the
// last case of the wanted keys relies on that.
playtest::SketchedObject Cage(engine::Vec2i at, engine::Vec2i size, const std::string& lives, const std::string& priority = "0")
{
    playtest::Properties properties{{"selectPriority", priority}};
    if (!lives.empty())
        properties.emplace_back("lives", lives);
    return {"Owls", "owlCage", at, size, 0, properties};
}

playtest::SketchedObject Key(const std::string& tile, engine::Vec2i at)
{
    return {"Owls", tile, at, {1, 1}, 0, {}};
}

/// The right half of the top two rows is left to cages and keys; the swap (3, 0)-(2, 0) matches three green gems.
LevelSketch Aviary()
{
    LevelSketch sketch{"b y p . . .", "p w b . . .", "g g y g p w"};
    // A goal of -1 stands for as many cages as the board holds: GoalLeft starts at 1 with one cage
    // and at 3 with three. The 999 white gems stay out of reach, so opening the last cage doesn't
    // end the level.
    sketch.Goal("owlCage", -1).Goal("WhiteGem", 999).Colours("gbypw");
    return sketch;
}

Ref<OwlOnLevelController> Owls()
{
    return SceneController::AddOns()->Get<OwlOnLevelController>();
}

class OwlCage : public testing::TestWithParam<bool>
{
};

TEST_P(OwlCage, OpensWithItsLastKeyAndNothingElseButTheMortarHurtsIt)
{
    LevelSketch sketch = Aviary();
    sketch.board().Add(Cage({4, 1}, {2, 2}, "4")).Add(Key("owl_KeyYellow", {3, 2})).Add(Key("owl_KeyBlue", {3, 1}));
    TestLevel level(sketch);
    BotDebug::isFast = GetParam();
    const auto cage = level.At({4, 1}).gem;
    ASSERT_TRUE(cage && cage->GetComponent<OwlGemComponent>());
    EXPECT_EQ(level.At({5, 2}).gem, cage) << "it takes all four of its cells";
    EXPECT_EQ(level.At({3, 2}).name(), "RedOwlKey") << "the red gem's key goes by the word \"yellow\"";
    EXPECT_EQ(level.GoalLeft(), 1);

    level.Play({3, 0}, {2, 0});
    // The bomb leaves the four lives alone, and the mortar takes one at once, with no Settle
    // between the hit and the check.
    cage->Crush(DestroyType::Bomb);
    level.Settle();
    EXPECT_EQ(cage->lives, 4);
    cage->Crush(DestroyType::Mortar);
    EXPECT_EQ(cage->lives, 3);

    // A key takes one life whether a match or a bomb crushed it: 3 - 2 = 1. The goal stays at 1
    // until the last life goes.
    level.At({3, 2}).gem->Crush(DestroyType::Match);
    level.At({3, 1}).gem->Crush(DestroyType::Bomb);
    ASSERT_TRUE(support::StepUntil([&] { return cage->lives == 1; }, 5.0f));
    level.Settle();
    EXPECT_EQ(level.GoalLeft(), 1);
    cage->Crush(DestroyType::Mortar);
    level.Settle();
    EXPECT_EQ(level.GoalLeft(), 0);
    EXPECT_EQ(level.Count("owlCage"), 0);
}

INSTANTIATE_TEST_SUITE_P(AlsoFast, OwlCage, testing::Bool());

TEST(OwlCages, TakeKeysByPriorityAndSpareKeysOpenNothing)
{
    LevelSketch sketch = Aviary();
    sketch.board()
        .Add(Cage({3, 2}, {1, 1}, "1", "2"))
        .Add(Cage({4, 2}, {1, 1}, "1", "2"))
        .Add(Cage({5, 2}, {1, 1}, "1", "1"))
        .Add(Key("owl_KeyBlue", {3, 1}))
        .Add(Key("owl_KeyGreen", {4, 1}))
        .Add(Key("owl_KeyPink", {5, 1}));
    TestLevel level(sketch);
    EXPECT_EQ(level.GoalLeft(), 3);
    const auto lowest = level.At({5, 2}).gem->GetComponent<OwlGemComponent>();
    ASSERT_TRUE(Owls()->selectedOwl());
    EXPECT_EQ(Owls()->selectedOwl()->selectPriority, 2);

    level.At({3, 1}).gem->Crush(DestroyType::Bomb);
    level.At({4, 1}).gem->Crush(DestroyType::Bomb);
    ASSERT_TRUE(support::StepUntil([] { return Owls()->flyingKeys() == 2; }, 2.0f));
    EXPECT_EQ(lowest->currentFlyingKeys, 0) << "both keys go to the cages of priority 2";
    level.Settle();
    // Had both keys gone to one cage, two cages would be left. 3 - 2 = 1 shows that a key on its
    // way already counts against a cage's need.
    EXPECT_EQ(level.GoalLeft(), 1);

    level.At({5, 1}).gem->Crush(DestroyType::Bomb);
    level.Settle();
    EXPECT_EQ(level.GoalLeft(), 0);
    EXPECT_FALSE(Owls()->selectedOwl()) << "no cage is left to select";
    EXPECT_EQ(Owls()->GetNeededKeys(), 0);
}

TEST(OwlCages, AKeyOnItsWayOnTheLastMoveStillWinsTheLevel)
{
    LevelSketch sketch{"b y p . . .", "p w b . . .", "g g y . p w"};
    sketch.Goal("owlCage", -1).Moves(1).Colours("gbypw");
    sketch.board().Add(Cage({4, 1}, {2, 2}, "1")).Add(Key("owl_KeyGreen", {3, 0}));
    TestLevel level(sketch);
    // Long enough for the board to come to rest meanwhile.
    level.At({3, 0}).gem->GetComponent<OwlKeyGemComponent>()->movingToCageSettings.duration = 4.0f;
    // The green key moves to (2, 0) beside the greens at (0, 0) and (1, 0), so the match that
    // spends the only move also sends the key off.
    level.Play({3, 0}, {2, 0});
    EXPECT_EQ(level.MovesLeft(), 0);
    // The key is still in the air when the moves are gone, so a level that judged its result as
    // soon as the board was still would have failed.
    EXPECT_TRUE(SceneController::Status()->isSuccess());
    EXPECT_FALSE(SceneController::Status()->isFailed());
}

TEST(OwlCages, StayForTheirOpeningBeforeTheyCountAndTheLevelEnds)
{
    LevelSketch sketch{"b y p . . .", "p w b . . .", "g g y . p w"};
    sketch.Goal("owlCage", -1).Moves(1).Colours("gbypw");
    sketch.board().Add(Cage({4, 1}, {2, 2}, "1")).Add(Key("owl_KeyGreen", {3, 0}));
    TestLevel level(sketch);
    const auto cage = level.At({4, 1}).gem;
    const auto animator = cage->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    // Swap leaves the stepping to the test, which needs the frames between the loss of the last
    // life and the removal of the cage.
    level.Swap({3, 0}, {2, 0});
    ASSERT_TRUE(support::StepUntil([&] { return cage->lives == 0; }, 5.0f));

    // The lock drops, the door swings up and the owl flies off; only then is the cage gone and its goal met.
    EXPECT_FALSE(support::StepUntil([&] { return level.Count("owlCage") == 0; }, 0.8f)) << "the cage went before it opened";
    EXPECT_TRUE(animator->CurrentState().Is("Open"));
    EXPECT_EQ(level.GoalLeft(), 1);
    EXPECT_FALSE(SceneController::Status()->isSuccess()) << "the level ended with the owl still in its cage";
    level.Settle();
    EXPECT_EQ(level.Count("owlCage"), 0);
    EXPECT_TRUE(SceneController::Status()->isSuccess());
}

TEST(OwlCages, WantKeysWhileFewerStandThanTheyNeed)
{
    struct Case
    {
        const char* lives;
        int maxOnBoard;
        bool allowed;
    };
    const BaseMechanic* mechanic = MechanicsInfo::TryGetMechanicByName("owlCage");
    ASSERT_TRUE(mechanic);
    EXPECT_EQ(mechanic, MechanicsInfo::TryGetMechanicByName("Owl"));
    // Two keys stand on each board. With 4 lives and a limit of 5 more are wanted; 2 lives are
    // covered already; a limit of 2 is reached already. Without a lives property the default must
    // exceed two, since a third key is allowed.
    for (const auto& [lives, maxOnBoard, allowed] :
         {Case{"4", 5, true}, Case{"2", 5, false}, Case{"4", 2, false}, Case{"", 3, true}})
    {
        LevelSketch sketch = Aviary();
        sketch.board().Add(Cage({4, 1}, {2, 2}, lives)).Add(Key("owl_KeyRed", {3, 2})).Add(Key("owl_KeyWhite", {3, 1}));
        TestLevel level(sketch);
        GenerationChance::ChancesList list;
        list.maxOwlKeysOnBoard = maxOnBoard;
        list.chances.emplace_back("owlKey", 10);
        // RecalculateChances returns true when it has changed the list, here by bringing the key's
        // chance of 10 down to 0.
        EXPECT_EQ(mechanic->RecalculateChances(list), !allowed) << lives << " " << maxOnBoard;
        EXPECT_EQ(list.chances.front().modifiedChance, allowed ? 10 : 0) << lives << " " << maxOnBoard;
    }
}

TEST(OwlCages, SendDragonfliesAfterTheirKeysAlsoInIce)
{
    LevelSketch sketch = Aviary();
    sketch.board().Add(Cage({4, 1}, {2, 2}, "3")).Add(Key("owl_KeyRandom", {3, 2})).Add(Key("owl_KeyPink", {3, 1}));
    sketch.board().Put("Boxes, Ices, Chains", "ice_1", {3, 1});
    TestLevel level(sketch);
    EXPECT_FALSE(level.At({3, 2}).gem->gemColor.empty()) << "a random key takes a colour on the board";

    const auto targets = MechanicsInfo::TryGetMechanicByName("owlCage")->TryFindTargetGems("owlCage");
    ASSERT_TRUE(targets);
    EXPECT_EQ(targets->size(), 2u);
    EXPECT_NE(std::ranges::find(*targets, level.At({3, 1}).gem), targets->end()) << "the ice that holds a key";
}
}
