/*
 * Checks what a cutscene does to the figures on the map who have no part in it. Both tests start
 * the game through a playtest script, put the figures into a known state, run a scene to its end
 * and compare where everyone is afterwards. In the first, a scene in the garden sends away those
 * who stand there and are free to leave. In the second, a scene with the hero alone must leave the
 * others where they were, visible and without a new behaviour.
 */
#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "characters/player/PlayerController.h"
#include "cutscenes/timeline/TimelineController.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Template.h"
#include "engine/figure/Figure.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "playtest/script/Script.h"
#include "story/LuaController.h"
#include "support/Support.h"

using namespace game;

namespace
{

// Callers assert the result before using it, since a name may have no figure on the map.
Ref<CharacterBaseScriptController> OnTheMap(const std::string& name)
{
    return Controllers::stageDirector->GetCharacter(name);
}

/// A scene in the garden that needs nobody of the map, played and then ended as the story runner ends one.
void PlayASceneInTheGarden()
{
    const auto object = SceneObject::Create("Cutscene");
    const auto director = object->AddComponent<PlayableDirector>();
    director->timeline = TimelineAsset::Read(
        Data::Parse(
            R"({"tracks": [{ "name": "01_Area", "kind": "MapBrightness", "clips": [ { "start": 0, "end": 1, "brightness": 0.8 } ] }]})",
            "test"),
        "test");
    const auto controller = object->AddComponent<TimelineController>();
    // The controller becomes ready during later steps, so Play has to wait for it. A failed ASSERT
    // leaves only this helper and not the test that called it, and it needs the function to return
    // void.
    ASSERT_TRUE(support::StepUntil([&] { return controller->initialized(); }, 1));
    director->Play();
    // The clip lasts one second, so the scene is destroyed halfway through and its end comes from
    // the destruction, not from the timeline running out.
    support::StepSeconds(0.5f);
    engine::Destroy(object);
    // Gives the map a few steps to react to the end of the scene before the caller looks at the
    // figures.
    support::StepSeconds(0.1f);
}

}

TEST(Bystanders, TheGardensFolkGoToOtherAreasOnceAGardenSceneEndsBarThoseWhoMayNotLeave)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 30")) << script.error();
    // An entry may hold no area, so each one is tested before it is marked as loaded.
    for (const auto& [name, area] : LocationMapController::partMaps)
        if (area)
            area->isLoad = true;
    const auto orrin = OnTheMap("Orrin");
    const auto tilly = OnTheMap("Tilly");
    const auto wren = OnTheMap("Wren");
    ASSERT_TRUE(orrin && tilly && wren);
    // Each figure stands for one case: Orrin is in the garden and free to go, Tilly is in the
    // garden but held there, and Wren is in the street from the start. They are placed after the
    // script has run, so that its 30 seconds of play cannot move them on.
    orrin->ChangeCurrentMapName("01_Area");
    tilly->ChangeCurrentMapName("01_Area");
    wren->ChangeCurrentMapName("01_Street");
    tilly->SetDisableOutFromCurrentMap(true);
    Controllers::mainCamera->Owner().SetPosition(LocationMapController::GetPosition("01_Area", {-3, -4}) + Vec3(0, 0, -10));

    PlayASceneInTheGarden();
    EXPECT_NE(orrin->currentMapName, "01_Area") << "sent to a spot of another area";
    EXPECT_FALSE(orrin->currentMapName.empty());
    EXPECT_EQ(tilly->currentMapName, "01_Area") << "she may not be sent away";
    // Once the scene is over she may stroll on at once; she is not sent anywhere.
    EXPECT_EQ(wren->currentMapName, "01_Street") << "who was elsewhere stays there";
    EXPECT_EQ(Controllers::Player->currentMapName, "01_Street") << "the hero is nobody's bystander";
}

TEST(Bystanders, ASceneForTheHeroAloneLeavesEveryoneElseWhereTheyStoodAndAsTheyWere)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    // She says one line, and nobody else is in the scene: played as a new game's opening is, the story held while it
    // runs and let go as it ends.
    const auto pack = support::OpenPack(
        "alone", {{"Alone.timeline.json", R"({"duration": 1.5, "tracks": [{"name": "Player", "kind": "Talk", "clips": [
                      {"start": 0.2, "end": 1.2, "bubble": "chapter1/S101_0_Bubble3"}]}]})"},
                  {"Alone.template.json",
                   R"({"components": {"PlayableDirector": {"timeline": "alone/Alone"}, "TimelineController": {}}})"}});
    // The timeline and the template share the name "alone/Alone", and the type asked for tells
    // them apart.
    const auto scene = Assets::Find<Template>("alone/Alone");
    ASSERT_TRUE(scene);

    // Just after one of the map's rounds of ambient scenes, so that the next is seconds away; everyone stands.
    const auto others = [] {
        // The list is a copy without the hero and without empty entries, so its indices still
        // match the recorded places after the scene, whatever happens to the director's own list.
        std::vector<Ref<CharacterBaseScriptController>> list;
        for (const auto& figure : Controllers::stageDirector->characterList)
            if (figure && !figure.Is<PlayerController>())
                list.push_back(figure);
        return list;
    }();
    ASSERT_FALSE(others.empty());
    // A figure with a behaviour shows that a round has just been handed out, which is the moment
    // the test waits for.
    ASSERT_TRUE(support::StepUntil(
        [&] { return std::ranges::any_of(others, [](const auto& figure) { return figure->currentBehaviour() != nullptr; }); },
        12));
    struct Stood
    {
        std::string area;
        PointInArray cell;
        Vec3 position;
    };
    std::vector<Stood> before;
    for (const auto& figure : others)
    {
        // Everything is stopped before the place is recorded, so what is stored is where a figure
        // came to rest and not a point along a walk.
        figure->StopAllBehaviours();
        figure->StopAllAction(false, true, "Idle");
        before.push_back({figure->currentMapName, figure->currentPoint, figure->Owner().Position()});
    }

    const auto run = Controllers::lua->StartCoroutine(Controllers::lua->RunCutscene(scene, "01_Street", true, false));
    // The scene lasts 1.5 seconds, so 5 leave ample room, and a run that never ends fails here and
    // does not hang.
    ASSERT_TRUE(support::StepUntil([&] { return !run.IsRunning(); }, 5));
    EXPECT_TRUE(Controllers::lua->isEnded());
    // One more second lets a behaviour or a walk started by the end of the scene become visible to
    // the checks.
    support::StepSeconds(1.0f);
    for (std::size_t i = 0; i < others.size(); ++i)
    {
        const auto& figure = others[i];
        const std::string who = figure->nameId();
        EXPECT_FALSE(figure->currentBehaviour()) << who << " was handed a scene of its own as hers ended";
        EXPECT_EQ(figure->currentMapName, before[i].area) << who;
        EXPECT_EQ(figure->currentPoint, before[i].cell) << who;
        // The cell alone would miss a figure that shifted within it, so the exact position is
        // compared too, with a small tolerance.
        EXPECT_LT(glm::length(figure->Owner().Position() - before[i].position), 0.01f) << who << " moved";
        EXPECT_FALSE(figure->isHidden()) << who;
        // A figure may be drawn by a Figure or by a SpriteRenderer. Both are looked up, and
        // whichever is missing is passed over.
        if (const auto drawn = figure->GetComponent<engine::Figure>())
            EXPECT_GT(drawn->color.a, 0.9f) << who << " is in sight again";
        if (const auto drawn = figure->GetComponent<SpriteRenderer>())
            EXPECT_GT(drawn->color.a, 0.9f) << who << " is in sight again";
    }
}
