#include "boot/loading/Controllers.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "objects/scene/SceneObjectScriptController.h"
#include "state/GameState.h"
#include "support/Support.h"

using namespace game;

namespace
{

Ref<PlayableDirector> Play(const std::string& tracks, const Ref<SceneObject>& bound = nullptr, const std::string& name = "")
{
    const auto director = SceneObject::Create("Cutscene")->AddComponent<PlayableDirector>();
    director->timeline = TimelineAsset::Read(Data::Parse(R"({"tracks": [)" + tracks + "]}", "test"), "test");
    if (bound)
        director->SetBinding(name, bound);
    director->Play();
    return director;
}

Ref<Camera> MainCamera(Vec3 position, float size)
{
    const auto camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
    camera->Owner().SetPosition(position);
    camera->orthographicSize = size;
    Controllers::mainCamera = camera;
    return camera;
}

}

TEST(SceneTracks, TheCameraBlendsItsClipsWithWhereItStoodAndKeepsItsZoomInBounds)
{
    const auto camera = MainCamera(Vec3(10, 20, -10), 6);
    Play(R"({ "name": "Camera", "kind": "Camera", "clips": [
        { "start": 0, "end": 1, "blendOut": 0.5, "position": [2, 3, -10], "zoom": 50 },
        { "start": 2, "end": 3, "zoom": 200 }, { "start": 3, "end": 4, "zoom": 10 } ] })");
    support::StepSeconds(0.25f);
    EXPECT_NEAR(camera->Owner().Position().x, 2, 1e-4f);
    EXPECT_NEAR(camera->Owner().Position().y, 3, 1e-4f);
    EXPECT_NEAR(camera->orthographicSize, 5, 1e-4f);
    EXPECT_FLOAT_EQ(camera->Owner().Euler().z, 0) << "no shake, no roll";
    support::StepSeconds(0.5f);
    EXPECT_NEAR(camera->Owner().Position().x, 6, 0.35f) << "half way out of its blend, half way back to the start";
    EXPECT_NEAR(GameState::GetFloatGlobalVariable("CameraX").value_or(0), camera->Owner().Position().x, 1e-4f);
    support::StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10) << "a size above 10 is held at 10";
    support::StepSeconds(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.5f) << "and one below 3.5 at 3.5";
}

TEST(SceneTracks, ACameraClipInsideTheScenesLongViewTakesTheViewOverInsteadOfAddingToIt)
{
    const auto camera = MainCamera(Vec3(10, 20, -10), 6);
    Play(R"({ "name": "Camera", "kind": "Camera", "clips": [
        { "start": 0, "end": 4, "position": [2, 3, -10], "zoom": 40 },
        { "start": 1, "end": 3, "blendIn": 1, "blendOut": 0.5, "position": [-20, 6, -10], "zoom": 60 } ] })");
    support::StepSeconds(0.5f);
    EXPECT_NEAR(camera->Owner().Position().x, 2, 1e-4f) << "the long view alone";
    support::StepSeconds(1.0f);
    EXPECT_NEAR(camera->Owner().Position().x, -9, 0.6f) << "half way from the long view to the next area";
    EXPECT_NEAR(camera->orthographicSize, 5, 0.1f);
    support::StepSeconds(1.0f);
    EXPECT_NEAR(camera->Owner().Position().x, -20, 1e-4f) << "on the next area, not beyond it";
    EXPECT_NEAR(camera->Owner().Position().y, 6, 1e-4f);
    EXPECT_NEAR(camera->orthographicSize, 6, 1e-4f);
    support::StepSeconds(1.0f);
    EXPECT_NEAR(camera->Owner().Position().x, 2, 1e-4f) << "and back to the long view";
}

TEST(SceneTracks, AnObjectWithoutASpriteOfItsOwnBlendsWithOpaqueWhite)
{
    const auto object = SceneObject::Create("Arch");
    const auto arch = object->AddComponent<SceneObjectScriptController>();
    const auto child = SceneObject::Create("Ivy", object)->AddComponent<SpriteRenderer>();
    Play(R"({ "name": "Arch", "kind": "ObjectColor", "clips": [
        { "start": 0, "end": 1, "blendIn": 1, "color": "#ff000080" },
        { "start": 2, "end": 3, "blendIn": 0.5, "blendOut": 0.5, "color": "#ff0000" },
        { "start": 2, "end": 3, "blendIn": 0.5, "blendOut": 0.5, "color": "#0000ff" } ] })",
         object, "Arch");
    support::StepSeconds(0.5f);
    EXPECT_GT(child->color.a, 0.7f) << "the children do not vanish into transparent black";
    support::StepSeconds(1.75f);
    EXPECT_NEAR(child->color.r, 0.5f, 0.05f) << "two clips at half weight give the mean of their colours";
    EXPECT_NEAR(child->color.b, 0.5f, 0.05f);
    EXPECT_NEAR(child->color.g, 0, 0.1f) << "and hardly any of the default";
    (void)arch;
}

TEST(SceneTracks, ALoopingSpawnedStateReleasesTheCutsceneOnceItHasPlayedThrough)
{
    // The glow swells in a loop of 1.6 s; its clip is shorter than a second.
    const auto pack = support::OpenPack("spawn", {{"Glow.animator.json", R"({ "states": { "Swell": { "clip": {
        "length": 1.6, "wrap": "Loop", "tracks": { "Halo:*scale": [1, 1.2, 1] } } } } })"}});
    const auto spawned = Instantiate(support::LoadTemplate(
        R"({ "active": false, "components": { "Animator": { "controller": "spawn/Glow" } }, "children": { "Halo": {} } })"));
    const auto director =
        Play(R"({ "name": "Spawn", "kind": "SpawnPrefab", "clips": [ { "start": 0.5, "end": 1.2 } ] })", spawned, "Spawn");
    support::StepSeconds(0.6f);
    EXPECT_TRUE(spawned->ActiveSelf());
    ASSERT_TRUE(support::StepUntil([&] { return director->state() == PlayableDirector::State::Stopped; }, 10))
        << "a state that loops lets the cutscene go after its first pass";
    EXPECT_FALSE(spawned->ActiveSelf());
}

TEST(SceneTracks, AttachedObjectsFollowTheFigureWhileTheirClipPlaysAndStayWhereItLeftThem)
{
    const auto figure = SceneObject::Create("Wren");
    const auto stray = SceneObject::Create("Lantern");
    const auto lantern = SceneObject::Create("Lantern");
    const auto basket = SceneObject::Create("Basket");
    const auto director = SceneObject::Create("Cutscene")->AddComponent<PlayableDirector>();
    director->timeline = TimelineAsset::Read(Data::Parse(R"({"tracks": [ { "name": "Wren", "kind": "AttachObject", "clips": [
        { "class": "AttachObjectsClip", "start": 0, "end": 1, "attachingObjects": ["lantern", "", "basket", "kite"] } ] } ]})",
                                                         "test"),
                                             "test");
    // The clips reach the very objects of the director's table, whatever else bears their names; a key that the table
    // lacks carries nothing.
    director->references = {{"lantern", lantern}, {"basket", basket}};
    director->SetBinding("Wren", figure);
    director->Play();
    basket->SetName("Hamper");
    figure->SetPosition({3, 4, 0});
    support::StepSeconds(0.5f);
    EXPECT_EQ(lantern->Position(), Vec3(3, 4, 0));
    EXPECT_EQ(basket->Position(), Vec3(3, 4, 0)) << "four entries, one empty and one unknown: two are carried";
    EXPECT_EQ(stray->Position(), Vec3(0)) << "the first object of the name is not the one referenced";

    support::StepSeconds(1);
    figure->SetPosition({9, 9, 0});
    support::StepSeconds(0.2f);
    EXPECT_EQ(lantern->Position(), Vec3(3, 4, 0)) << "its clip over, the lantern stays where it was put";
}
