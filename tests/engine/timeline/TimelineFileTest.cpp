/*
 * Timelines written as JSON inside the tests are read through TimelineAsset::Read, or loaded from
 * a pack together with the templates that play them. The tests look at the tracks, clips and
 * duration that come out, and at the wording of the ContentError for a faulty one. The last test
 * goes one step further and checks that the track names of a loaded cutscene lead to its objects.
 */
#include "engine/base/Fault.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackNames.h"
#include "support/Support.h"

#include <fmt/format.h>

using namespace engine;
using testing::HasSubstr;

namespace
{
// Takes the JSON of the track objects alone and wraps it in a whole timeline. Just ContentError is
// turned into text; an exception of another type passes through and fails the test that called.
std::string ProblemOf(const std::string& tracks)
{
    try
    {
        TimelineAsset::Read(Data::Parse(R"({"tracks": [)" + tracks + "]}", "cutscenes/Dusk.timeline.json"),
                            "cutscenes/Dusk.timeline.json");
    }
    catch (const ContentError& error)
    {
        return error.what();
    }
    return "";
}
}

TEST(TimelineFile, TracksInOrderAndTheDurationIsTheLastEndUnlessGiven)
{
    // The clips stand in the wrong order on purpose, the one from 3 to 4 first. The marker at 5.5
    // lies after the last clip's end at 4, so the duration shows that markers count too.
    const auto timeline = TimelineAsset::Read(Data::Parse(R"({"tracks": [
        {"name": "Lamp", "kind": "Activation", "muted": true, "clips": [{"start": 3, "end": 4}, {"start": 1, "end": 2}]},
        {"name": "Markers", "kind": "Signal", "markers": [{"time": 5.5, "signal": "Shake"}]}]})",
                                                          "test"),
                                              "test");
    // An assertion rather than an expectation, since the lines below index into the tracks.
    ASSERT_EQ(timeline->tracks.size(), 2u);
    EXPECT_EQ(timeline->tracks[0]->Kind(), "Activation");
    EXPECT_TRUE(timeline->tracks[0]->muted);
    EXPECT_EQ(timeline->tracks[0]->clips[0]->start, 1) << "clips are kept in order of their start";
    EXPECT_EQ(timeline->duration, 5.5f);
    EXPECT_EQ(timeline->FindTrack("Markers"), timeline->tracks[1].get());
}

TEST(TimelineFile, AMistakeIsToldWithTheFileTheTrackAndTheTime)
{
    // The start shared by all rows but the last, whose track has no name to show.
    const std::string place = R"(cutscenes/Dusk.timeline.json: track "Hero")";
    struct Case
    {
        std::string track;
        std::string problem;
    };
    // A mistake within a clip adds that clip's start, as in "at 2 s"; one in the track itself has
    // no time. Mistakes in a field also give its path, such as tracks.0.clips.0.end, while the
    // missing "audio" and the negative holdFor, which ProbeClip::CheckContent refuses, are
    // expected without one.
    for (const auto& [track, problem] : std::vector<Case>{
             {R"({"name": "Hero", "kind": "Dance"})", place + R"(: tracks.0.kind: unknown track kind "Dance")"},
             {R"({"name": "Hero", "kind": "Activation", "colour": 1})",
              place + ": tracks.0.colour: ActivationTrack has no such field"},
             {R"({"name": "Hero", "kind": "Activation", "clips": [{"start": 2, "end": 3, "wait": 1}]})",
              place + " at 2 s: tracks.0.clips.0.wait: ActivationClip has no such field"},
             {R"({"name": "Hero", "kind": "Activation", "clips": [{"start": 2, "end": 1}]})",
              place + " at 2 s: tracks.0.clips.0.end: the clip ends at 1 s, not after its start"},
             {R"({"name": "Hero", "kind": "Animation", "clips": [{"start": 1.5, "end": 3, "clip": "characters/Moonwalk"}]})",
              place + R"( at 1.5 s: tracks.0.clips.0.clip: there is no AnimationClip "characters/Moonwalk")"},
             {R"({"name": "Hero", "kind": "Audio", "clips": [{"start": 4, "end": 5}]})",
              place + R"( at 4 s: an audio clip needs its "audio")"},
             {R"({"name": "Hero", "kind": "Probe", "clips": [{"start": 0.25, "end": 1, "holdFor": -1}]})",
              place + " at 0.25 s: a probe cannot hold for less than nothing"},
             {R"({"kind": "Activation"})", R"(cutscenes/Dusk.timeline.json: track "": tracks.0.name: a track needs a name)"}})
        EXPECT_THAT(ProblemOf(track), HasSubstr(problem)) << track;
}

TEST(TimelineFile, ADurationShorterThanItsClipsIsAMistake)
{
    // The clip ends at 2, past the given duration of 1: the duration is refused, not stretched.
    EXPECT_THROW(TimelineAsset::Read(Data::Parse(R"({"duration": 1, "tracks": [{"name": "A", "kind": "Activation",
        "clips": [{"start": 0, "end": 2}]}]})",
                                                 "test"),
                                     "test"),
                 ContentError);
}

TEST(TimelineFile, ACutsceneTemplateBindsItsOwnObjectsEachByAName)
{
    // Scene binds the track "Ghost" to its child "Lamp", while the track "Lamp" finds that child
    // by its own name. Twins has no bindings and two children for "Lamp", as "Lamp#2" also goes by
    // that name. Wrong binds "Moon", which is no track of Dusk.
    const auto pack = support::OpenPack(
        "scenes",
        {{"Dusk.timeline.json", R"({"tracks": [{"name": "Lamp", "kind": "Activation", "clips": [{"start": 0, "end": 1}]},
            {"name": "Ghost", "kind": "Activation", "clips": [{"start": 2, "end": 3}]}]})"},
         {"Scene.template.json",
          R"({"components": {"PlayableDirector": {"timeline": "scenes/Dusk", "bindings": {"Ghost": "Lamp"}}},
            "children": {"Lamp": {}}})"},
         {"Twins.template.json", R"({"components": {"PlayableDirector": {"timeline": "scenes/Dusk"}},
            "children": {"Lamp": {}, "Lamp#2": {}}})"},
         {"Wrong.template.json",
          R"({"components": {"PlayableDirector": {"timeline": "scenes/Dusk", "bindings": {"Moon": "."}}}})"}});
    const auto scene = pack->LoadOrThrow<PlayableDirector>("Scene");
    EXPECT_THAT(TrackNames::Check(*scene->timeline, "scenes/Scene", scene.Get()), testing::IsEmpty());

    const auto twins = pack->LoadOrThrow<PlayableDirector>("Twins");
    // Both problems are expected in track order, each with the start of its track's clip.
    EXPECT_THAT(
        TrackNames::Check(*twins->timeline, "scenes/Twins", twins.Get()),
        testing::ElementsAre(HasSubstr(R"(scenes/Twins: track "Lamp" at 0 s: 2 objects of the cutscene are called "Lamp")"),
                             HasSubstr(R"(track "Ghost" at 2 s: no figure or object of the map, nor of the cutscene)")));
    // This one already fails while loading, without a call to TrackNames::Check.
    EXPECT_THROW(pack->LoadOrThrow<SceneObject>("Wrong"), ContentError) << "a binding of a track that the timeline lacks";
}
