#include "boot/loading/Controllers.h"
#include "characters/director/StageDirector.h"
#include "characters/model/CharacterScriptController.h"
#include "characters/player/PlayerController.h"
#include "cutscenes/tracks/movetotile/MoveToTileTrack.h"
#include "engine/render/Camera.h"
#include "engine/routine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "map/LocationMapController.h"
#include "playtest/script/Script.h"
#include "story/LuaController.h"
#include "support/Support.h"
#include "support/TestCutscene.h"

#include <utility>

// A scene calls its people to a spot of the street while the camera looks at it: one who stands far off and unseen
// comes on at the screen's edge and runs the rest, one whom the player sees walks the whole way; a scene that cuts to its
// spot sets its far-off people down a few steps off.

namespace game
{
namespace
{

Vec2 Feet(const CharacterBaseScriptController& figure)
{
    return Vec2(figure.Owner().Position());
}

bool Shown(const Rect& view, Vec2 feet)
{
    // The figure's hat rises some two units above its feet.
    return feet.x > view.x - 0.5f && feet.x < view.x + view.width + 0.5f && feet.y > view.y - 1.8f &&
           feet.y < view.y + view.height;
}

}

TEST(FarWalkers, OneCalledFromOutOfSightComesOnAtTheEdgeAndRunsWhileOneInSightWalksTheWholeWay)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("size 1280 720\nstart\nhero 01_Street -3 -19\nwait 60")) << script.error();
    const auto orrin = Controllers::stageDirector->GetCharacter("Orrin").As<CharacterScriptController>();
    const auto hero = Controllers::Player;
    ASSERT_TRUE(orrin && hero);
    ASSERT_EQ(orrin->currentMapName, "01_Area") << "he starts in the garden, a long way round by the gate";
    const float walkingStep = orrin->stepTime;

    // The camera holds on the first street lantern; both are called beside it.
    const PointInArray orrinsCell{-1, -18};
    const PointInArray herCell{-2, -17};
    const auto pack = support::OpenPack(
        "far", {{"Orrin.settings.json", R"({ "class": "PointToMove", "TargetMapIndex": 4, "TargetPoint": [-1, -18] })"},
                {"Her.settings.json", R"({ "class": "PointToMove", "TargetMapIndex": 4, "TargetPoint": [-2, -17] })"},
                {"Walk.timeline.json", R"({ "duration": 4, "tracks": [
        { "name": "Camera", "kind": "Camera", "clips": [
          { "start": 0, "end": 4, "blendIn": 0.01, "blendOut": 0.5, "position": [-1.28, -13.6, -10], "zoom": 38 } ] },
        { "name": "Orrin", "kind": "MoveToTile", "clips": [
          { "start": 1, "end": 2, "targetPoints": ["far/Orrin"], "DelayToStartWait": 1, "SecondsLeftToTimeout": 40, "CooldownTime": 0.6 } ] },
        { "name": "Player", "kind": "MoveToTile", "clips": [
          { "start": 1, "end": 2, "targetPoints": ["far/Her"], "DelayToStartWait": 1, "SecondsLeftToTimeout": 40, "CooldownTime": 0.6 } ] } ] })"}});
    const auto scene = support::OpenCutscene("far/Walk");
    ASSERT_TRUE(scene.controller);
    scene.Play();
    const auto& director = scene.director;
    ASSERT_TRUE(support::StepUntil([&] { return director->time() >= 0.9f; }, 2));
    const Rect view = Camera::main()->viewRect();
    const Vec2 herStart = Feet(*hero);
    ASSERT_TRUE(Shown(view, herStart)) << "the camera shows where she stands";
    ASSERT_FALSE(Shown(view, Feet(*orrin)));

    ASSERT_TRUE(support::StepUntil([&] { return orrin->currentMapName == "01_Street"; }, 1.5f))
        << "he does not walk the garden and the gate unseen while the scene waits";
    EXPECT_FALSE(Shown(view, Feet(*orrin))) << "nobody sees him come on";
    const Vec2 goal(LocationMapController::GetPosition("01_Street", orrinsCell));
    EXPECT_LT(glm::distance(Feet(*orrin), goal), 10.0f) << "set down by the street's edge of the screen";
    EXPECT_LT(glm::distance(Feet(*hero), herStart), 0.3f) << "she, whom the player sees, is not moved";

    support::StepSeconds(1.0f);
    EXPECT_TRUE(orrin->IsWalkingAnimation());
    EXPECT_LT(orrin->stepTime, walkingStep) << "the long way on the screen is run";

    bool inSight = false;
    ASSERT_TRUE(support::StepUntil(
        [&] {
            inSight = inSight || Shown(view, Feet(*orrin));
            return director->state() == PlayableDirector::State::Stopped;
        },
        30))
        << "the scene goes on once both have come";
    EXPECT_TRUE(inSight) << "the end of his way is on the screen";
    EXPECT_EQ(orrin->currentPoint, orrinsCell);
    EXPECT_EQ(hero->currentPoint, herCell);
    EXPECT_FLOAT_EQ(orrin->stepTime, walkingStep) << "he walks again once he has come";
    Controllers::lua->SetIsEnded(true);
}

// A scene that cuts to its spot as it opens sets its far-off people down a few steps before their places, whether they
// were in another area or at the far end of the street, and they come the last steps while it goes on: it does not stand
// while they cross the map.
TEST(FarWalkers, ASceneThatCutsToItsSpotOpensWithItsPeopleAFewStepsOff)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("size 1280 720\nstart\nhero 01_Street -2 -4\nwait 60")) << script.error();
    const auto orrin = Controllers::stageDirector->GetCharacter("Orrin").As<CharacterScriptController>();
    const auto hero = Controllers::Player;
    ASSERT_TRUE(orrin && hero);
    ASSERT_EQ(orrin->currentMapName, "01_Area");
    const PointInArray orrinsCell{-1, -18};
    const PointInArray herCell{-2, -17};
    constexpr float near = 1.4f;
    ASSERT_GT(MoveToTileMixerBehaviour::WayLength(*hero, "01_Street", herCell), 4 * near) << "she starts far up the street";
    const auto pack = support::OpenPack(
        "near", {{"Orrin.settings.json", R"({ "class": "PointToMove", "TargetMapIndex": 4, "TargetPoint": [-1, -18] })"},
                 {"Her.settings.json", R"({ "class": "PointToMove", "TargetMapIndex": 4, "TargetPoint": [-2, -17] })"},
                 {"Walk.timeline.json", R"({ "duration": 3, "tracks": [
        { "name": "Camera", "kind": "Camera", "clips": [
          { "start": 0, "end": 3, "blendIn": 0, "blendOut": 0.5, "position": [-1.28, -13.6, -10], "zoom": 38 } ] },
        { "name": "Orrin", "kind": "MoveToTile", "clips": [
          { "start": 0, "end": 0.2, "targetPoints": ["near/Orrin"], "DelayToStartWait": 0.4, "SecondsLeftToTimeout": 8, "CooldownTime": 0.3, "BringNear": 1.4 } ] },
        { "name": "Player", "kind": "MoveToTile", "clips": [
          { "start": 0, "end": 0.2, "targetPoints": ["near/Her"], "DelayToStartWait": 0.4, "SecondsLeftToTimeout": 8, "CooldownTime": 0.3, "BringNear": 1.4 } ] } ] })"}});
    const auto scene = support::OpenCutscene("near/Walk");
    ASSERT_TRUE(scene.controller);
    scene.Play();
    const auto& director = scene.director;
    ASSERT_TRUE(support::StepUntil([&] { return orrin->currentMapName == "01_Street"; }, 0.2f))
        << "he is brought over from the garden as the scene opens";
    // A step of the way is a little more than a unit, so a walker may stand up to one step farther than asked.
    constexpr float step = 1.5f;
    const std::pair<const CharacterBaseScriptController*, PointInArray> walkers[] = {{orrin.Get(), orrinsCell},
                                                                                     {hero.Get(), herCell}};
    for (const auto& [who, cell] : walkers)
    {
        const Vec2 goal(LocationMapController::GetPosition("01_Street", cell));
        EXPECT_LT(glm::distance(Feet(*who), goal), near + step) << who->Owner().Name() << " is set down a few steps off";
        EXPECT_GT(glm::distance(Feet(*who), goal), 0.3f) << who->Owner().Name() << " still comes the last steps";
    }
    float waited = 0.0f;
    ASSERT_TRUE(support::StepUntil(
        [&] {
            waited += Time::Delta();
            return director->time() > 0.5f;
        },
        10))
        << "the scene goes on once both have come";
    EXPECT_LT(waited, 3.5f) << "the scene stood " << waited << " s for them";
    EXPECT_EQ(orrin->currentPoint, orrinsCell);
    EXPECT_EQ(hero->currentPoint, herCell);
    Controllers::lua->SetIsEnded(true);
}

}
