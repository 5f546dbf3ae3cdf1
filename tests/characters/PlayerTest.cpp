/*
 * Puts the hero into a small street and drives her by taps, by move routines started directly, by
 * animation names and by the mouse, then checks where she ends up, whether she is free again and
 * what a cast leaves behind. A test queues or starts something, lets simulated time run through
 * the support helpers, and reads her state. Part of that state is global: the fixture renews the
 * Lua controller and the new-game flag before each test, and the teleport test puts back the
 * switches it turned on.
 */
#include "boot/loading/Controllers.h"
#include "characters/TestManor.h"
#include "characters/animator/AnimatorProperties.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/events/ModelEventController.h"
#include "characters/player/PlayerController.h"
#include "core/services/EventManager.h"
#include "debug/DebugMode.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "map/areas/PartMapController.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"

namespace game
{
namespace
{

class Player : public testing::Test
{
protected:
    // The street has to exist before the hero does, because Init is given only a cell, {2, 3}, and
    // no area name. The Lua controller is made anew for each test, which also undoes the test that
    // empties Controllers::lua.
    void SetUp() override
    {
        manor.Area("01_Street", {0.0f, 0.0f, 0.0f}, 8, 6);
        Controllers::lua = SceneObject::Create("Story")->AddComponent<LuaController>();
        GameState::saveData().SetNewGame(true);
        hero = Instantiate(Assets::Find<SceneObject>("hero/Hero"))->GetComponent<PlayerController>();
        hero->Init(2, 3);
    }

    // Raises the tap as an event, so no camera, pointer or screen position is involved. It lets no
    // time pass: two calls in a row reach the hero within the same moment.
    void Tap(PointInArray cell, const std::string& area = "01_Street") { EventManager::Invoke("MoveToPointClick", cell, area); }

    // Holds only when four things are true at once: the cell is reached, no path is left, no step
    // is under way and nothing holds her. Being on the cell is not enough, since she can be there
    // while the walk's waits still keep her. It returns at the first moment this is so and gives
    // false after the given seconds, so it doesn't show that she stays.
    bool StandsOn(PointInArray cell, float seconds = 20.0f)
    {
        return support::StepUntil(
            [&] { return hero->currentPoint == cell && !hero->IsPathNotEmpty() && !hero->isAction && hero->IsFree(); }, seconds);
    }

    // Declared before the hero's reference, so it is destroyed after it.
    TestManor manor;
    Ref<PlayerController> hero;
};

TEST_F(Player, ANewGamePutsTheHeroInTheStreetAsThePlayersOnlyFigure)
{
    EXPECT_EQ(hero->name(), "Player");
    EXPECT_EQ(Controllers::Player, hero);
    EXPECT_EQ(hero->currentMapName, "01_Street");
    EXPECT_EQ(hero->currentPoint, (PointInArray{2, 3}));
    // Only the distance in the plane counts; Vec2 drops the depth.
    EXPECT_TRUE(glm::length(Vec2(hero->Owner().Position() - TestManor::CellPosition("01_Street", {2, 3}))) < 0.3f);
}

TEST_F(Player, ATapSendsTheHeroThereAndLeavesHerFreeAfterwards)
{
    Tap({6, 3});
    // IsFree is read only once the walking animation has been seen, so that the check below falls
    // inside the walk and not before its start.
    ASSERT_TRUE(support::StepUntil([&] { return hero->IsWalkingAnimation(); }, 2));
    EXPECT_FALSE(hero->IsFree()) << "the walk is hers until it is over";
    ASSERT_TRUE(StandsOn({6, 3}));
    EXPECT_EQ(hero->scriptPriority(), ScriptsPriority::Free);
}

TEST_F(Player, ANewerTapTakesOverTheWalkAtOnce)
{
    Tap({7, 1});
    // She starts in column 2, so column 3 means at least one step of the old walk is behind her
    // when the new taps come.
    ASSERT_TRUE(support::StepUntil([&] { return hero->currentPoint.x >= 3; }, 5)) << "she is on her way";
    const PointInArray turnedAt = hero->currentPoint;
    Tap({2, 5});
    Tap({3, 5});
    // Read with no time stepped since the taps: three taps in all have been made, yet one entry is
    // queued, so a newer tap must redirect the walk rather than line up behind it.
    EXPECT_EQ(hero->behavioursQueue.size(), 1u) << "one walk, led to the newest cell";
    int furthest = turnedAt.x;
    const bool arrived = support::StepUntil(
        [&] {
            // The furthest column is gathered inside the polled condition, because a detour to the
            // right would leave no trace once she has arrived. If she is turned at column 3 she
            // may touch column 4 at most; finishing the old walk would show 7.
            furthest = std::max(furthest, hero->currentPoint.x);
            return hero->currentPoint == PointInArray{3, 5} && !hero->IsPathNotEmpty() && !hero->isAction && hero->IsFree();
        },
        20);
    ASSERT_TRUE(arrived);
    EXPECT_LE(furthest, turnedAt.x + 1) << "she turned back within a step, not at the end of the old walk";
    EXPECT_EQ(hero->scriptPriority(), ScriptsPriority::Free);
}

TEST_F(Player, ATapWhileSheRestsAfterTheLastWalkTakesHerAllTheWay)
{
    // After she arrives the walk holds her a while for its waits; a tap at any moment of them must take her all the way,
    // and not be cut short when the first walk's waits run out.
    const PointInArray ends[] = {{7, 3}, {2, 5}};
    // Index of the cell she stands on or was last sent to; 1 - to is the other one. Each pass
    // makes two walks and flips it twice, so each pass starts again from {7, 3}.
    int to = 0;
    Tap(ends[to]);
    ASSERT_TRUE(StandsOn(ends[to]));
    // Seventeen passes, from 0 to 4 seconds. A quarter is exact in binary, so the sum doesn't
    // drift and the pass at 4.0 is really run.
    for (float restedFor = 0.0f; restedFor <= 4.0f; restedFor += 0.25f)
    {
        SCOPED_TRACE(testing::Message() << "tapped again " << restedFor << " s after she arrived");
        Tap(ends[1 - to]);
        // Waits for arrival only. StandsOn would also wait until she is free, and so use up the
        // very rest that the second tap is meant to fall into.
        ASSERT_TRUE(support::StepUntil([&] { return hero->currentPoint == ends[1 - to] && !hero->IsPathNotEmpty(); }, 20));
        to = 1 - to;
        support::StepSeconds(restedFor);
        Tap(ends[1 - to]);
        EXPECT_TRUE(StandsOn(ends[1 - to]));
        // Three more seconds give leftover waits of the first walk the chance to run out and pull
        // her off. The check after it is an ASSERT because the next pass relies on where she
        // stands.
        support::StepSeconds(3.0f);
        ASSERT_EQ(hero->currentPoint, ends[1 - to]) << "she stays where the tap sent her";
        to = 1 - to;
    }
    EXPECT_EQ(hero->scriptPriority(), ScriptsPriority::Free);
}

TEST_F(Player, AWalkStoppedOnItsWayLetsGoOfItsRoutineAndOfTheHero)
{
    Tap({7, 3});
    ASSERT_TRUE(support::StepUntil([&] { return hero->IsPathNotEmpty(); }, 2));
    // The cast gives null if the current behaviour is of another kind, hence the test of walk
    // before it is used.
    const auto walk = std::dynamic_pointer_cast<MoveToBehaviour>(hero->currentBehaviour());
    ASSERT_TRUE(walk && walk->IsPlaying());
    // A handle of its own, taken before Stop, so the routine can still be asked about afterwards.
    const RoutineHandle runner = walk->moveCoroutine;
    ASSERT_TRUE(runner.IsRunning());
    EXPECT_THAT(DebugMode::cutscenesList().ToString(), testing::HasSubstr("PlayerMove"));

    // The checks that follow come with no time stepped, so Stop itself has to end the routine,
    // leave the queue and take the entry off the cutscene list; leaving any of it to a later frame
    // would fail here.
    walk->Stop();
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_FALSE(walk->IsPlaying());
    EXPECT_FALSE(walk->enqueuedCharacter);
    EXPECT_TRUE(hero->behavioursQueue.empty());
    EXPECT_THAT(DebugMode::cutscenesList().ToString(), testing::Not(testing::HasSubstr("PlayerMove")));
    // Whether the path is gone is asked only after a second, unlike the checks above.
    support::StepSeconds(1.0f);
    EXPECT_FALSE(hero->IsPathNotEmpty()) << "she stops where she is";
    EXPECT_TRUE(hero->IsFree());
}

TEST_F(Player, OfTwoClickMarkedWalksAskedForWhileSheIsBusyOnlyTheLaterGoes)
{
    // Set by hand to hold her busy without a real step, so both walks are sure to be waiting when
    // the flag is cleared.
    hero->isAction = true;
    hero->StartCoroutine(hero->StartMove(ScriptsPriority::Free, 0.3f, hero->currentPoint, {6, 1}, true, false, true));
    hero->StartCoroutine(hero->StartMove(ScriptsPriority::Free, 0.3f, hero->currentPoint, {6, 5}, true, false, true));
    support::StepSeconds(0.2f);
    // One count for each waiting walk. It is back at 0 as soon as the later one sets off, so the
    // walk that is dropped must not leave its count behind.
    EXPECT_EQ(hero->clickNumber, 2);
    EXPECT_FALSE(hero->IsPathNotEmpty()) << "both wait while she is busy";
    hero->isAction = false;
    ASSERT_TRUE(support::StepUntil([&] { return hero->IsPathNotEmpty(); }, 1));
    // Both walks were asked for at Free, yet the one that goes holds her at Click until it ends.
    EXPECT_EQ(hero->scriptPriority(), ScriptsPriority::Click);
    EXPECT_EQ(hero->clickNumber, 0);
    ASSERT_TRUE(StandsOn({6, 5}));
    EXPECT_EQ(hero->scriptPriority(), ScriptsPriority::Free) << "the end of the walk lets her go";
}

TEST_F(Player, ClickMarkedWalksAskedForMidStepWaitForThatStepToEndAndOnlyTheLaterGoes)
{
    hero->StartCoroutine(hero->StartMove(ScriptsPriority::Free, 0.3f, hero->currentPoint, {7, 3}, true, false, true));
    // Waits for the middle of a real step: she is in action, its routine runs and the animator has
    // finished blending. Earlier than that, the later walks would not meet a step at all.
    ASSERT_TRUE(support::StepUntil(
        [&] { return hero->isAction && hero->lifeTimeCoroutinePref.IsRunning() && !hero->animator->IsInTransition(); }, 2));
    // The target and the number of ended steps are noted together; a change of stepsEnded is what
    // marks the end of this step.
    const PointInArray oldTarget = hero->targetPoint;
    const int stepOn = hero->stepsEnded;
    // The walk under way holds her at a tap's priority, at which the later taps come.
    hero->StartCoroutine(hero->StartMove(ScriptsPriority::Click, 0.3f, hero->currentPoint, {2, 5}, true, false, true));
    hero->StartCoroutine(hero->StartMove(ScriptsPriority::Click, 0.3f, hero->currentPoint, {3, 5}, true, false, true));
    // Had the first walk kept its count, this would read 3.
    EXPECT_EQ(hero->clickNumber, 2) << "the first walk's count ended when it set off";
    bool changedMidStep = false;
    ASSERT_TRUE(support::StepUntil(
        [&] {
            // A new target counts as too early only while the same step is still running. One that
            // appears together with the step's end is allowed.
            if (hero->stepsEnded == stepOn && hero->isAction && hero->targetPoint != oldTarget)
                changedMidStep = true;
            return hero->stepsEnded != stepOn;
        },
        2));
    EXPECT_FALSE(changedMidStep) << "the way is not changed under the step she is on";
    support::StepSeconds(0.1f);
    // The expected target is three times the cell {3, 5} on both axes, so targetPoint is not on
    // the scale of currentPoint and the two can't be compared directly.
    EXPECT_EQ(hero->targetPoint, (PointInArray{9, 15})) << "the later walk's way is taken from the next step";
    EXPECT_EQ(hero->clickNumber, 0);
    ASSERT_TRUE(StandsOn({3, 5}));
    EXPECT_EQ(hero->scriptPriority(), ScriptsPriority::Free);
}

TEST_F(Player, AClickMarkedWalkIntoTheNextAreaHoldsHerUntilSheIsThere)
{
    // The street was built in SetUp, before its neighbour existed, so its way out at {8, 3} is
    // entered by hand. The way back, at {1, 3}, is handed over with the new area.
    LocationMapController::partMaps["01_Street"]->connectorList["01_Area"] = {8, 3};
    manor.Area("01_Area", {10.0f, 0.0f, 0.0f}, 5, 5, {{"01_Street", {1, 3}}});
    hero->coroutines().Start(CoroutineType::ChangeMap,
                             hero->ChangeMapCoroutine(ScriptsPriority::Free, PointInArray{3, 3}, "01_Area", true));
    support::StepSeconds(0.5f);
    EXPECT_GE(hero->scriptPriority(), ScriptsPriority::ChangeMap);
    // The area's name is needed beside the cell: the street has a cell {3, 3} too, and it lies
    // between her start at {2, 3} and the way out at {8, 3}.
    ASSERT_TRUE(support::StepUntil(
        [&] { return hero->currentMapName == "01_Area" && hero->currentPoint == PointInArray{3, 3} && !hero->IsPathNotEmpty(); },
        30));
    support::StepSeconds(3.0f);
    EXPECT_EQ(hero->scriptPriority(), ScriptsPriority::Free);
    Tap({5, 5}, "01_Area");
    EXPECT_TRUE(StandsOn({5, 5})) << "and she answers the next tap";
}

TEST_F(Player, AWalkThatCannotSetOffLeavesTheHeroFree)
{
    // Without the Lua controller the walk can't set off. The queue is read straight after the tap,
    // so the failed walk must be gone at once and not on a later frame.
    Controllers::lua = {};
    Tap({6, 3});
    EXPECT_TRUE(hero->behavioursQueue.empty());
    EXPECT_TRUE(hero->IsFree());
    support::StepSeconds(2.0f);
    EXPECT_EQ(hero->currentPoint, (PointInArray{2, 3}));
}

TEST_F(Player, NamedCastsChooseTheirKindAndVariantAndEndFiveSecondsAfterTheirLastGesture)
{
    const auto casts = hero->heroEventController;
    ASSERT_TRUE(casts);
    // Fills all seven places with the hero's own animator, so whichever kind is cast finds an
    // animator there.
    casts->castAnimators.assign(7, hero->animator);
    // The name carries the kind and then the variant: CastFire with 1 gives the kind CastFire and
    // a CastAnimation of 1.0.
    hero->PlayAnimation("StartCast_CastFire_1", false, 0.05f, 0.0f);
    EXPECT_EQ(casts->castType, HeroEventController::CastType::CastFire);
    EXPECT_EQ(hero->animator->GetFloat(AnimatorProperties::CastAnimation), 1.0f);
    EXPECT_TRUE(hero->animator->GetBool(AnimatorProperties::CastAnimated));

    // Variants are 0 and 1, so 2 is refused as a whole: the kind in the name, CastLight, is not
    // taken over either.
    hero->PlayAnimation("StartCast_CastLight_2", false, 0.05f, 0.0f);
    EXPECT_EQ(casts->castType, HeroEventController::CastType::CastFire) << "only two variants of each";

    hero->PlayAnimation("EndCast_", false, 0.05f, 0.0f);
    EXPECT_FALSE(hero->animator->GetBool(AnimatorProperties::CastAnimated));
    // The gesture's flag falls at once, but the kind stays for five seconds. The two waits bracket
    // that moment, at 4.9 and 5.1 seconds.
    support::StepSeconds(4.9f);
    EXPECT_EQ(casts->castType, HeroEventController::CastType::CastFire);
    support::StepSeconds(0.2f);
    EXPECT_EQ(casts->castType, HeroEventController::CastType::None);
}

TEST_F(Player, TheSpellRisesOnTheSideOfTheHandThatHoldsHerStaff)
{
    const auto light = hero->Owner().Find("CastLight");
    ASSERT_TRUE(light);
    // Facing the player the staff hand is on the screen's right; from behind, or turned to the left, on its left.
    const std::pair<float, bool> facings[] = {{0, false}, {180, true}, {90, true}, {315, false}};
    // The side shows in the sign of the light's local x. At yaw 90 it must be negative, at 315 it
    // must not.
    for (const auto& [yaw, onLeft] : facings)
    {
        hero->SetModelYaw(yaw);
        hero->PlayAnimation("StartCast_CastLight_0", false, 0.05f, 0.0f);
        EXPECT_EQ(light->LocalPosition().x < 0, onLeft) << yaw;
        hero->PlayAnimation("EndCast_", false, 0.05f, 0.0f);
        // Far shorter than the five seconds a kind lingers, so each further cast begins while the
        // one before is still remembered.
        support::StepSeconds(0.5f);
    }
}

TEST_F(Player, ACastBegunSoonAfterTheLastOneEndedIsNotEndedByThatOnesTimeout)
{
    const auto casts = hero->heroEventController;
    ASSERT_TRUE(casts);
    casts->castAnimators.assign(7, hero->animator);
    hero->PlayAnimation("StartCast_CastFire_0", false, 0.05f, 0.0f);
    hero->PlayAnimation("EndCast_", false, 0.05f, 0.0f);
    // Counted from the first end, water begins at 3 s and is checked at 6 s. The fire cast's
    // timeout falls due at 5 s, in between, and must not clear the newer kind.
    support::StepSeconds(3.0f);
    hero->PlayAnimation("StartCast_CastWater_0", false, 0.05f, 0.0f);
    support::StepSeconds(3.0f);
    EXPECT_EQ(casts->castType, HeroEventController::CastType::CastWater);

    // Ended twice, it ends five seconds after the first end.
    hero->PlayAnimation("EndCast_", false, 0.05f, 0.0f);
    // The second end comes 2 s after the first, and the check 3.1 s later, at 5.1 s. If the second
    // end restarted the wait, the kind would last until 7 s and this would fail.
    support::StepSeconds(2.0f);
    hero->PlayAnimation("EndCast_", false, 0.05f, 0.0f);
    support::StepSeconds(3.1f);
    EXPECT_EQ(casts->castType, HeroEventController::CastType::None);
}

TEST_F(Player, SheFacesRightForYawZeroAndFromHalfWayRoundOn)
{
    for (const auto& [yaw, right] :
         std::vector<std::pair<int, bool>>{{0, true}, {90, false}, {179, false}, {180, true}, {270, true}})
    {
        // The values sit on both sides of the turn: 179 still gives false, 180 already gives true.
        hero->SetAnimationRotation(false, yaw);
        EXPECT_EQ(hero->animator->GetBool(AnimatorProperties::Right), right) << yaw;
    }
}

}
}

namespace game
{

TEST_F(Player, TheTestersTeleportPutsTheHeroUnderTheHeldRightButtonInTheAreaThere)
{
    // A testers' tool: with the debug mode on and the teleport switched on, holding the right button puts the hero where
    // the pointer is, turned to the front, in the area there, in that area's light. A point off every area's floor goes
    // to the nearest area.
    manor.Area("01_Area", {30.0f, 0.0f, 0.0f}, 6, 6);
    // Set before she is moved there, since her colour is compared with it on arrival.
    GameState::SetFloatGlobalVariable("01_Area_color", 0.6f);
    const auto camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
    camera->Owner().SetTag("MainCamera");
    // The camera is moved first, because the screen point is worked out from where it stands then.
    const auto pointAt = [&](Vec3 world) {
        camera->Owner().SetPosition({world.x, world.y, -10.0f});
        Input::QueueMouseMove(Vec2(camera->WorldToScreenPoint(world)));
    };
    const Vec3 street = TestManor::CellPosition("01_Street", {5, 4});
    pointAt(street);
    Input::QueueMouseButton(MouseButton::Right, true);
    support::StepSeconds(0.2f);
    EXPECT_EQ(hero->currentPoint, (PointInArray{2, 3})) << "not without the testers' switches";

    // The button has been down since before the switches came on, so it is the holding that counts
    // and not the press.
    DebugMode::enableStatus = true;
    PlayerController::isTouchMoveEnabled = true;
    support::StepSeconds(0.2f);
    EXPECT_EQ(hero->currentPoint, (PointInArray{5, 4}));
    EXPECT_NEAR(glm::distance(Vec2(hero->Owner().Position()), Vec2(street)), 0.0f, 0.05f);
    EXPECT_NEAR(hero->ModelYaw(), 45.0f, 0.01f);
    EXPECT_EQ(hero->currentMapName, "01_Street");

    const Vec3 garden = TestManor::CellPosition("01_Area", {3, 3});
    pointAt(garden);
    support::StepSeconds(0.2f);
    EXPECT_EQ(hero->currentMapName, "01_Area");
    EXPECT_EQ(hero->currentPoint, (PointInArray{3, 3}));
    EXPECT_NEAR(hero->startColor.r, 0.6f, 0.01f) << "in the garden's light";

    // Just off the street's floor, nearer the street than the garden: the street.
    pointAt(TestManor::CellPosition("01_Street", {10, 3}));
    support::StepSeconds(0.2f);
    EXPECT_EQ(hero->currentMapName, "01_Street");

    // The release is given time to arrive before her place is noted; only then does the pointer
    // move, so any change of place would come from the pointer.
    Input::QueueMouseButton(MouseButton::Right, false);
    support::StepSeconds(0.1f);
    const Vec3 left = hero->Owner().Position();
    pointAt(street);
    support::StepSeconds(0.2f);
    EXPECT_EQ(hero->Owner().Position(), left) << "let go, it stays";
    // These switches, the colour and the camera would otherwise reach into later tests. The checks
    // above are EXPECTs, which don't leave the test, so this is reached after a failed one too.
    PlayerController::isTouchMoveEnabled = false;
    DebugMode::enableStatus = false;
    GameState::SetFloatGlobalVariable("01_Area_color", 1.0f);
    Destroy(camera->OwnerRef());
}

}
