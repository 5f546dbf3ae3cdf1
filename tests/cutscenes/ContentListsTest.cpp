/*
 * Checks the lists by which a cutscene prepares the map before it plays: the figures it brings on
 * and the objects whose sprites it loads and unloads. Each test starts the game through a playtest
 * script, builds a cutscene controller from a few tracks and settings, and calls PreInit, or
 * AddObjects and RemoveObjects, directly. The timeline is never played, so every change seen comes
 * from the lists and the track names. Tests that bring Bertram on first remove the one already
 * there, because PreInit does not add a figure who is present.
 */
#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "core/geometry/PointToMove.h"
#include "cutscenes/timeline/TimelineController.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "objects/scene/SceneObjectScriptController.h"
#include "playtest/script/Script.h"
#include "support/Support.h"

using namespace game;

namespace
{

// Counts the components in the scene and does not ask the stage director, which returns one figure
// for a name and so would not reveal a second.
int CountOnTheMap(const std::string& name)
{
    int count = 0;
    for (const auto& figure : FindComponents<CharacterBaseScriptController>())
        count += figure && figure->name() == name ? 1 : 0;
    return count;
}

/// A cutscene's template, as the story runner holds it before it makes the copy: its tracks, and the areas its list
/// puts the figures on.
Ref<TimelineController> HeldCutscene(const std::string& tracks, std::vector<CharacterAddRemoveSettings> cast)
{
    const auto object = SceneObject::Create("Cutscene");
    object->AddComponent<PlayableDirector>()->timeline =
        TimelineAsset::Read(Data::Parse(R"({"tracks": [)" + tracks + "]}", "test"), "test");
    const auto controller = object->AddComponent<TimelineController>();
    controller->characterAddRemoveSettings = std::move(cast);
    return controller;
}

}

TEST(CutsceneContent, AFigureTheTracksNameComesOntoTheListedAreaBeforeTheCopyBindsAndOnlyOnce)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    Controllers::stageDirector->GetCharacter("Bertram")->DestroyObject(0.0f);
    // The removal needs some steps to take effect; the assertion after it makes sure that the map
    // is clear before PreInit runs.
    support::StepSeconds(0.5f);
    ASSERT_EQ(CountOnTheMap("Bertram"), 0);

    CharacterAddRemoveSettings steward;
    steward.name = "Bertram";
    steward.map = "01_Area";
    steward.add = true;
    const auto cutscene = HeldCutscene(
        R"({ "name": "Bertram", "kind": "Idle", "clips": [ { "start": 0, "end": 1, "stateName": "Idle" } ] })", {steward});
    cutscene->PreInit();
    const auto bertram = Controllers::stageDirector->GetCharacter("Bertram");
    ASSERT_TRUE(bertram) << "the map put him on and its director knows him";
    EXPECT_EQ(bertram->currentMapName, "01_Area");
    // He has to hang under the same parent as the rest of the cast, not under the cutscene that
    // brought him on.
    EXPECT_EQ(bertram->Owner().Parent(), Controllers::Characters);

    cutscene->PreInit();
    EXPECT_EQ(CountOnTheMap("Bertram"), 1) << "one who is on the map already is not brought again";
    // Orrin is in neither the tracks nor the list, so his count shows that others are left alone.
    EXPECT_EQ(CountOnTheMap("Orrin"), 1);
}

TEST(CutsceneContent, AFigureBroughtOnByTheSceneStandsWhereItsFirstWalkThereLeadsOrElseAtADoor)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    CharacterAddRemoveSettings steward;
    steward.name = "Bertram";
    steward.map = "01_Area";
    steward.add = true;
    const std::string walk =
        R"({ "name": "Bertram", "kind": "MoveToTile", "clips": [ { "start": 0, "end": 1, "targetPoints": ["chapter1/S107_1_Walk1"] } ] })";
    const std::string idle =
        R"({ "name": "Bertram", "kind": "Idle", "clips": [ { "start": 0, "end": 1, "stateName": "Idle" } ] })";
    const auto firstWalk = Assets::Find<PointToMove>("chapter1/S107_1_Walk1");
    ASSERT_TRUE(firstWalk);
    // A zero point serves below as the sign for "no walk", so the real target must not be zero or
    // the two cases would look alike.
    ASSERT_FALSE(firstWalk->GetPointInArray().isZero());
    for (const auto& [tracks, expected] : {std::pair{walk, firstWalk->GetPointInArray()}, std::pair{idle, PointInArray{}}})
    {
        // Needed in each round, since the second would otherwise find the Bertram of the first and
        // leave him on his old cell.
        Controllers::stageDirector->GetCharacter("Bertram")->DestroyObject(0.0f);
        support::StepSeconds(0.5f);
        HeldCutscene(tracks, {steward})->PreInit();
        const auto bertram = Controllers::stageDirector->GetCharacter("Bertram");
        ASSERT_TRUE(bertram);
        const auto& doors = LocationMapController::partMaps.at("01_Area")->connectorList;
        // The door named "Center" is preferred, and without it the first in the list is taken, so
        // the area must have at least one door.
        const PointInArray door = doors.contains("Center") ? doors.at("Center") : doors.begin()->second;
        EXPECT_EQ(bertram->currentPoint, expected.isZero() ? door : expected) << tracks;
        EXPECT_FALSE(bertram->currentPoint.isZero()) << "never on the area's corner";
    }
}

TEST(CutsceneContent, AListedObjectWhoseIdIsNoWholeNumberLoadsEveryObjectOfItsName)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    const auto objects = FindComponents<SceneObjectScriptController>();
    ASSERT_FALSE(objects.empty());
    // The name is taken from whatever object the map holds first, and all objects that share it
    // are gathered, so the test does not depend on a particular prop.
    const std::string name = objects.front()->Owner().Name();
    std::vector<Ref<SceneObjectScriptController>> named;
    for (const auto& object : objects)
        if (object->Owner().Name() == name)
            named.push_back(object);

    // An id too long for a number, a negative one and one of letters all mean "any of that name".
    for (const std::string id : {"99999999999", "-1", "x"})
    {
        const auto cutscene = HeldCutscene("", {});
        cutscene->objectAddRemoveSettings = {{name + "#" + id, true, true}};
        // Cleared for each id, so that a true afterwards can only come from AddObjects and not
        // from the start of the game.
        for (const auto& object : named)
            object->loadSprite = false;
        cutscene->AddObjects();
        for (const auto& object : named)
            EXPECT_TRUE(object->loadSprite) << name << "#" << id;
        // The same entry serves both calls, so the removal has to reach every object that the
        // loading reached.
        cutscene->RemoveObjects();
        for (const auto& object : named)
            EXPECT_FALSE(object->loadSprite) << name << "#" << id;
    }
}
