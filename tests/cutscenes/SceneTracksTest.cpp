/*
 * Plays small cutscenes written as JSON text and checks what their camera, colour, spawn and
 * attach tracks do to the scene. A test builds its objects, has the text parsed into a timeline,
 * binds objects to tracks by name, starts the director and then steps the game loop by hand. The
 * checks read the objects themselves: position, size, colour and whether they are active. The
 * spawn tests that need a full record share PlayBursts, which steps a cutscene to its end and
 * offers a hook that can read or move the director's time between steps.
 */
#include "boot/loading/Controllers.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "objects/scene/SceneObjectScriptController.h"
#include "state/GameState.h"
#include "support/Support.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace game;

namespace
{

// The text lands between the brackets of the tracks array, so it may hold several tracks parted by
// commas. `name` has to equal the "name" of the track that `bound` is meant for; without an object
// no binding is made.
Ref<PlayableDirector> Play(const std::string& tracks, const Ref<SceneObject>& bound = nullptr, const std::string& name = "")
{
    const auto director = SceneObject::Create("Cutscene")->AddComponent<PlayableDirector>();
    director->timeline = TimelineAsset::Read(Data::Parse(R"({"tracks": [)" + tracks + "]}", "test"), "test");
    if (bound)
        director->SetBinding(name, bound);
    // The binding is in place before the start, so the tracks find their object from the first
    // step on.
    director->Play();
    return director;
}

// The camera tests bind nothing to their track, so the camera is also entered as
// Controllers::mainCamera.
Ref<Camera> MainCamera(Vec3 position, float size)
{
    const auto camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
    camera->Owner().SetPosition(position);
    camera->orthographicSize = size;
    Controllers::mainCamera = camera;
    return camera;
}

}

// A zoom is ten times the orthographic size it asks for: 50 gives 5, 200 would give 20 and 10
// would give 1, and the last two are brought to the limits 10 and 3.5.
TEST(SceneTracks, TheCameraBlendsItsClipsWithWhereItStoodAndKeepsItsZoomInBounds)
{
    const auto camera = MainCamera(Vec3(10, 20, -10), 6);
    Play(R"({ "name": "Camera", "kind": "Camera", "clips": [
        { "start": 0, "end": 1, "blendOut": 0.5, "position": [2, 3, -10], "zoom": 50 },
        { "start": 2, "end": 3, "zoom": 200 }, { "start": 3, "end": 4, "zoom": 10 } ] })");
    // At 0.25 s the first clip has its full weight, as its blend out begins at 0.5 s.
    support::StepSeconds(0.25f);
    EXPECT_NEAR(camera->Owner().Position().x, 2, 1e-4f);
    EXPECT_NEAR(camera->Owner().Position().y, 3, 1e-4f);
    EXPECT_NEAR(camera->orthographicSize, 5, 1e-4f);
    EXPECT_FLOAT_EQ(camera->Owner().Euler().z, 0) << "no shake, no roll";
    // At 0.75 s half of the 0.5 s blend has passed: 0.5 * 2 + 0.5 * 10 = 6. The camera moves 16
    // units a second here, so the tolerance of 0.35 stands for about 0.02 s of play.
    support::StepSeconds(0.5f);
    EXPECT_NEAR(camera->Owner().Position().x, 6, 0.35f) << "half way out of its blend, half way back to the start";
    // The track also publishes the camera's x as a global variable, which has to agree with the
    // place reached in the same step.
    EXPECT_NEAR(GameState::GetFloatGlobalVariable("CameraX").value_or(0), camera->Owner().Position().x, 1e-4f);
    // At 2.25 s the second clip is on, which sets a zoom and no position; the next second leads
    // into the third clip.
    support::StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10) << "a size above 10 is held at 10";
    support::StepSeconds(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.5f) << "and one below 3.5 at 3.5";
}

// The second clip lies wholly within the first, so both are active from 1 s to 3 s. The inner
// one's weight is taken from the outer one: at full weight x is -20, where a plain sum would give
// -18.
TEST(SceneTracks, ACameraClipInsideTheScenesLongViewTakesTheViewOverInsteadOfAddingToIt)
{
    const auto camera = MainCamera(Vec3(10, 20, -10), 6);
    Play(R"({ "name": "Camera", "kind": "Camera", "clips": [
        { "start": 0, "end": 4, "position": [2, 3, -10], "zoom": 40 },
        { "start": 1, "end": 3, "blendIn": 1, "blendOut": 0.5, "position": [-20, 6, -10], "zoom": 60 } ] })");
    support::StepSeconds(0.5f);
    EXPECT_NEAR(camera->Owner().Position().x, 2, 1e-4f) << "the long view alone";
    // At 1.5 s the inner clip is half blended in: x is 0.5 * 2 + 0.5 * -20 = -9 and the size 0.5 *
    // 4 + 0.5 * 6 = 5.
    support::StepSeconds(1.0f);
    EXPECT_NEAR(camera->Owner().Position().x, -9, 0.6f) << "half way from the long view to the next area";
    EXPECT_NEAR(camera->orthographicSize, 5, 0.1f);
    // 2.5 s is the last moment of full weight, since the blend out covers the final 0.5 s before 3
    // s.
    support::StepSeconds(1.0f);
    EXPECT_NEAR(camera->Owner().Position().x, -20, 1e-4f) << "on the next area, not beyond it";
    EXPECT_NEAR(camera->Owner().Position().y, 6, 1e-4f);
    EXPECT_NEAR(camera->orthographicSize, 6, 1e-4f);
    support::StepSeconds(1.0f);
    EXPECT_NEAR(camera->Owner().Position().x, 2, 1e-4f) << "and back to the long view";
}

// Whatever weight the clips leave free goes to a default colour. The root has no sprite to take
// that default from, so it has to be opaque white, and the result is read from the child's sprite.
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
    // Half way through the blend in, the alpha is 0.5 * 128/255 + 0.5 * 1, about 0.75. A default
    // of transparent black would leave about 0.25.
    support::StepSeconds(0.5f);
    EXPECT_GT(child->color.a, 0.7f) << "the children do not vanish into transparent black";
    // At 2.25 s both later clips weigh 0.5, which adds up to 1 and leaves nothing for the default:
    // red and blue come to 0.5 each. Green shows a leak, since white is the one colour here that
    // contains it.
    support::StepSeconds(1.75f);
    EXPECT_NEAR(child->color.r, 0.5f, 0.05f) << "two clips at half weight give the mean of their colours";
    EXPECT_NEAR(child->color.b, 0.5f, 0.05f);
    EXPECT_NEAR(child->color.g, 0, 0.1f) << "and hardly any of the default";
    (void)arch;
}

// A looping state never comes to an end by itself, so waiting for its end would hold the cutscene
// for good; one pass through its length has to be enough.
TEST(SceneTracks, ALoopingSpawnedStateReleasesTheCutsceneOnceItHasPlayedThrough)
{
    // The glow swells in a loop of 1.6 s; its clip is shorter than a second.
    const auto pack = support::OpenPack("spawn", {{"Glow.animator.json", R"({ "states": { "Swell": { "clip": {
        "length": 1.6, "wrap": "Loop", "tracks": { "Halo:*scale": [1, 1.2, 1] } } } } })"}});
    // The template starts inactive, so it is the track that brings the object into view. The
    // controller's name is made of the pack's name and the file's: "spawn" and
    // "Glow.animator.json" give "spawn/Glow".
    const auto spawned = Instantiate(support::LoadTemplate(
        R"({ "active": false, "components": { "Animator": { "controller": "spawn/Glow" } }, "children": { "Halo": {} } })"));
    const auto director =
        Play(R"({ "name": "Spawn", "kind": "SpawnPrefab", "clips": [ { "start": 0.5, "end": 1.2 } ] })", spawned, "Spawn");
    support::StepSeconds(0.6f);
    EXPECT_TRUE(spawned->ActiveSelf());
    // The clip starts at 0.5 s and one pass takes 1.6 s, so the end is due after about 2.1 s, well
    // within the 10 s allowed.
    ASSERT_TRUE(support::StepUntil([&] { return director->state() == PlayableDirector::State::Stopped; }, 10))
        << "a state that loops lets the cutscene go after its first pass";
    EXPECT_FALSE(spawned->ActiveSelf());
}

TEST(SceneTracks, AttachedObjectsFollowTheFigureWhileTheirClipPlaysAndStayWhereItLeftThem)
{
    const auto figure = SceneObject::Create("Wren");
    // Created before the other object of the same name, so a search by name that takes the first
    // match would pick this one.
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
    // The figure is bound to the track, while the carried objects come from the director's
    // references; both are filled in before the start.
    director->SetBinding("Wren", figure);
    director->Play();
    // Renamed once the cutscene runs, which must make no difference to an object reached through
    // its key.
    basket->SetName("Hamper");
    figure->SetPosition({3, 4, 0});
    support::StepSeconds(0.5f);
    EXPECT_EQ(lantern->Position(), Vec3(3, 4, 0));
    EXPECT_EQ(basket->Position(), Vec3(3, 4, 0)) << "four entries, one empty and one unknown: two are carried";
    EXPECT_EQ(stray->Position(), Vec3(0)) << "the first object of the name is not the one referenced";

    // The clip ends at 1 s while the figure still stands at (3, 4). It moves on only afterwards,
    // so a lantern that was still attached would show up at (9, 9).
    support::StepSeconds(1);
    figure->SetPosition({9, 9, 0});
    support::StepSeconds(0.2f);
    EXPECT_EQ(lantern->Position(), Vec3(3, 4, 0)) << "its clip over, the lantern stays where it was put";
}

namespace
{

/// What a spawned object did while its cutscene played.
struct Shown
{
    // Counts the changes from inactive to active, not the steps spent active.
    int times = 0;
    // Stays at -1 for an object that was never shown.
    float firstAt = -1;
    float seconds = 0;
};

/// Plays a cutscene of one SpawnPrefab track for each of these clips, each bound to a burst of its own whose state plays once
/// in `animation` seconds; steps until the cutscene stops (or for 20 s), and keeps what each burst did. `during` runs at
/// each step with the play's seconds.
std::vector<Shown> PlayBursts(const std::vector<std::pair<float, float>>& clips, float animation, float duration = 0,
                              const std::function<void(PlayableDirector&, float)>& during = {})
{
    // The doubled braces are fmt's way to write a single brace, and the one plain pair takes the
    // length of the state.
    const auto pack = support::OpenPack("bursts", {{"Burst.animator.json", fmt::format(R"({{ "states": {{ "Flare": {{ "clip": {{
        "length": {}, "tracks": {{ "Flare:*scale": [0.1, 0.7, 0.2] }} }} }} }} }})",
                                                                                       animation)}});
    std::string tracks;
    std::vector<Ref<SceneObject>> bursts;
    for (const auto& [start, end] : clips)
    {
        // The number is taken before the object is added, so names run from Burst1; the binding
        // loop below builds the same names from i + 1.
        const auto name = fmt::format("Burst{}", bursts.size() + 1);
        tracks += fmt::format(R"({}{{ "name": "{}", "kind": "SpawnPrefab", "clips": [ {{ "start": {}, "end": {} }} ] }})",
                              tracks.empty() ? "" : ", ", name, start, end);
        bursts.push_back(Instantiate(support::LoadTemplate(
            R"({ "active": false, "components": { "Animator": { "controller": "bursts/Burst" } }, "children": { "Flare": {} } })")));
    }
    const auto director = SceneObject::Create("Cutscene")->AddComponent<PlayableDirector>();
    // A duration is written only when it is above 0; otherwise the timeline text has none and the
    // clips alone are given.
    director->timeline =
        TimelineAsset::Read(Data::Parse(fmt::format(R"({{ {}"tracks": [{}] }})",
                                                    duration > 0 ? fmt::format(R"("duration": {}, )", duration) : "", tracks),
                                        "test"),
                            "test");
    for (std::size_t i = 0; i < bursts.size(); ++i)
        director->SetBinding(fmt::format("Burst{}", i + 1), bursts[i]);
    director->Play();
    std::vector<Shown> shown(bursts.size());
    std::vector<bool> wasActive(bursts.size(), false);
    const float step = 1.0f / engine::Time::stepsPerSecond;
    for (int n = 0; n < 20 * engine::Time::stepsPerSecond && director->state() != PlayableDirector::State::Stopped; ++n)
    {
        // The hook runs before the step, so it first sees 0 s and a time it sets is what the
        // coming step starts from.
        if (during)
            during(*director, static_cast<float>(n) * step);
        engine::Loop::Step();
        for (std::size_t i = 0; i < bursts.size(); ++i)
        {
            const bool active = bursts[i]->ActiveSelf();
            // The count rises only on a change to active, because && stops before the increment
            // otherwise; its old value 0 marks the first showing. The step is over by now, hence n
            // + 1.
            if (active && !wasActive[i] && shown[i].times++ == 0)
                shown[i].firstAt = static_cast<float>(n + 1) * step;
            if (active)
                shown[i].seconds += step;
            wasActive[i] = active;
        }
    }
    // The loop ends either way, on a stop or after 20 s, so this tells the two apart.
    EXPECT_EQ(director->state(), PlayableDirector::State::Stopped) << "the cutscene has not ended after 20 s";
    for (const auto& burst : bursts)
        EXPECT_FALSE(burst->ActiveSelf()) << "a burst stays after its cutscene";
    return shown;
}

}

TEST(SceneTracks, ASpawnedObjectHoldsTheCutsceneWithinItsClipsLastSecondUntilItHasPlayedOnce)
{
    // Longer than its clip: the time waits within the clip's last second (here its whole 0.7 s) and never goes beyond.
    float latest = 0;
    // The state needs 1.4 s and the clip lasts 0.7 s, so the director's time has to be held back
    // for the object to play through. The hook keeps the greatest time it sees, which must not
    // pass the clip's end.
    auto shown = PlayBursts({{0.5f, 1.2f}}, 1.4f, 0,
                            [&](PlayableDirector& director, float) { latest = std::max(latest, director.time()); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].times, 1);
    EXPECT_NEAR(shown[0].seconds, 1.4f, 0.05f) << "it shows for its whole state";
    EXPECT_LE(latest, 1.2f);

    // Shorter than its clip: the cutscene goes on from the clip's end as soon as the state has played.
    shown = PlayBursts({{0.5f, 3.0f}, {3.5f, 4.0f}}, 0.5f, 0, [&](PlayableDirector& director, float seconds) {
        if (std::abs(seconds - 1.5f) < 1e-3f)
            EXPECT_GT(director.time(), 3.0f) << "the rest of the clip is skipped";
    });
    EXPECT_NEAR(shown[0].seconds, 0.5f, 0.05f);
    EXPECT_EQ(shown[1].times, 1);

    // Taken back before its start from outside while it shows: it goes, and the time goes on from its end. Taken back from
    // outside after it went, before its start or into the clip, it shows again.
    int jumps = 0;
    // The duration of 3 s lets the time run on past the clip's end at 1.5 s, up to the 2.5 s at
    // which the hook jumps again. The three showings are the first one, one after the jump to 0.2
    // s and one after the jump into the clip at 0.8 s.
    shown = PlayBursts({{0.5f, 1.5f}}, 0.3f, 3, [&](PlayableDirector& director, float seconds) {
        if (jumps == 0 && std::abs(seconds - 0.6f) < 1e-3f)
        {
            director.SetTime(0.2f);
            EXPECT_EQ(++jumps, 1);
        }
        else if (jumps > 0 && jumps < 3 && director.time() >= 2.5f)
            director.SetTime(++jumps == 2 ? 0.2f : 0.8f);
    });
    EXPECT_EQ(jumps, 3);
    EXPECT_EQ(shown[0].times, 3);
}

TEST(SceneTracks, SpawnedObjectsOfOverlappingClipsOnSeveralTracksEachPlayOnceAndTheCutsceneEnds)
{
    // Bursts that still show while the next begins, each held until it has played: one track's hold takes the time back
    // before the next one's start, another's jump to its end takes it past the one before.
    const std::vector<std::vector<std::pair<float, float>>> cases = {
        {{0.3f, 1.9f}, {1.2f, 2.8f}},
        {{0.3f, 1.9f}, {1.2f, 2.8f}, {2.1f, 3.7f}},
        {{0.3f, 1.9f}, {0.6f, 1.4f}, {1.0f, 2.6f}},
    };
    // The clips of 1.6 s outlast the 1.4 s state, so they end in a jump; the one from 0.6 s to 1.4
    // s is shorter than the state and has to be held.
    for (const auto& clips : cases)
    {
        SCOPED_TRACE(fmt::format("{} tracks, the second from {} s", clips.size(), clips[1].first));
        const auto shown = PlayBursts(clips, 1.4f);
        for (std::size_t i = 0; i < clips.size(); ++i)
        {
            EXPECT_EQ(shown[i].times, 1) << "burst " << i + 1 << " shows once";
            EXPECT_NEAR(shown[i].seconds, 1.4f, 0.05f) << "burst " << i + 1 << " plays through, neither cut short nor kept";
        }
    }
}
