#include "engine/audio/AudioSource.h"
#include "engine/describe/Description.h"
#include "engine/routine/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "support/Support.h"

#include <cstdint>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

using namespace engine;
using testing::ElementsAre;

namespace timelinetest
{
/// Counts the rings that markers ask of it.
class Bell final : public Component
{
public:
    // The names given here are what a marker's signal is matched with, so "Ring" in a timeline
    // reaches Ring().
    static void Describe(Description<Bell>& d)
    {
        d.Operation("Ring", &Bell::Ring);
        d.Operation("Toll", &Bell::Toll);
        d.Operation("Strike", &Bell::Strike);
    }
    // Takes a number although a marker carries text: the argument "12" arrives here as 12.
    void Strike(int times) { rings += times; }
    void Ring() { ++rings; }
    // Keeps the text as it comes, an empty one for a marker without an argument, so a missing
    // argument can be told from a missing call.
    void Toll(const std::string& hour) { tolled.push_back(hour); }

    int rings = 0;
    std::vector<std::string> tolled;
};
}

// Brings the template's members into being for Bell with no other use of them. It stands outside
// the namespaces because an explicit instantiation has to be in a namespace that encloses the
// template.
template class engine::Registered<timelinetest::Bell>;

namespace
{

/// A director on the stage, playing the tracks; each track is bound to the stage's object of its name.
Ref<PlayableDirector> PlayOnStage(const Ref<SceneObject>& stage, const std::string& tracks, float duration = 0)
{
    // Binding comes before Play. Nothing is evaluated until the next step, so a caller can still
    // add listeners, replace sounds or change the speed and miss nothing.
    const auto director = stage->AddComponent<PlayableDirector>();
    // A duration of 0 is left out of the text, and the timeline then ends with its last clip.
    const std::string file =
        fmt::format(R"({{"tracks": [{}]{}}})", tracks, duration > 0 ? fmt::format(R"(, "duration": {})", duration) : "");
    director->timeline = TimelineAsset::Read(Data::Parse(file, "test"), "test");
    director->BindByName(stage);
    director->Play();
    return director;
}

// The children's names are what BindByName goes by, so they have to match the names of the tracks.
Ref<SceneObject> StageWith(std::initializer_list<const char*> names)
{
    const auto stage = SceneObject::Create("Stage");
    for (const char* name : names)
        SceneObject::Create(name, stage);
    return stage;
}

/// Two sounds of half a second, "cues/hush" and "cues/whisper".
std::shared_ptr<AssetPack> OpenCues()
{
    using namespace std::string_literals;
    // The suffix s makes a string of the literal's full length; without it the text would end at
    // the first zero byte. 4000 samples at 8000 a second make the half second.
    const auto wave = "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\xa0\x0f\0\0"s +
                      std::string(4000, '\x80');
    return support::OpenPack("cues", {{"hush.ogg", wave}, {"whisper.ogg", wave}});
}

/// Stands in for the sound device and notes where into its sound each voice begins.
struct Starts final : AudioBackend
{
    // A plain start counts as one from 0, so both ways of starting can be compared in the same
    // lists.
    void Play(Voice voice, const std::shared_ptr<const EncodedSound>&, float, bool) override
    {
        from[voice] = 0;
        all.push_back(0);
    }
    void PlayFrom(Voice voice, const std::shared_ptr<const EncodedSound>&, float, bool, double fromSeconds) override
    {
        from[voice] = fromSeconds;
        all.push_back(fromSeconds);
    }
    // Takes the voice out of the playing ones and leaves its entry in all, which can therefore
    // show a restart that from alone would hide.
    void Stop(Voice voice) override { from.erase(voice); }

    /// The voices that play now.
    std::map<Voice, double> from;
    /// Every start, in order.
    std::vector<double> all;
};

// The default tolerance leaves room for the director being one frame behind the clock.
void ExpectNear(const Vec3& actual, const Vec3& expected, float within = 0.05f)
{
    EXPECT_LT(glm::distance(actual, expected), within) << fmt::format("({}, {}, {})", actual.x, actual.y, actual.z);
}

}

TEST(TimelineKinds, ActivationShowsItsObjectInsideClipsAndLeavesTheEndStateItIsTold)
{
    // The lamp is lit before the cutscene; its last clip runs to the end, unless the cutscene lasts longer.
    const struct
    {
        const char* endState;
        float duration;
        bool activeAfter;
    } cases[] = {{"Inactive", 0, false}, {"Active", 0, true},    {"Revert", 0, true},
                 {"KeepAsIs", 0, true},  {"KeepAsIs", 4, false}, {"Revert", 4, true}};
    // Both ways of ending share one expected value: the end state does not depend on how far the
    // cutscene came.
    for (const auto& [endState, duration, activeAfter] : cases)
        for (const bool stoppedEarly : {true, false})
        {
            SCOPED_TRACE(fmt::format("{} over {} s, {}", endState, duration, stoppedEarly ? "stopped in a clip" : "played out"));
            const auto stage = StageWith({"Lamp"});
            const auto lamp = stage->Find("Lamp");
            const auto director = PlayOnStage(stage,
                                              fmt::format(R"({{"name": "Lamp", "kind": "Activation", "endState": "{}",
                "clips": [{{"start": 0.5, "end": 1}}, {{"start": 2, "end": 3}}]}})",
                                                          endState),
                                              duration);
            // 0.25 s lies before the first clip, where the lamp that was lit goes dark; 0.75 s
            // lies inside it. Another 4.5 s go past the longest case, 4 s.
            support::StepSeconds(0.25f);
            EXPECT_FALSE(lamp->ActiveSelf());
            support::StepSeconds(0.5f);
            EXPECT_TRUE(lamp->ActiveSelf());
            if (stoppedEarly)
                director->Stop();
            else
                support::StepSeconds(4.5f);
            ASSERT_EQ(director->state(), PlayableDirector::State::Stopped);
            // KeepAsIs means the state at the timeline's end, even when it is stopped at 0.75 s
            // inside a clip. With the length of 4 the last clip is over by then, so the lamp is
            // left dark although it was lit at the moment of the stop.
            EXPECT_EQ(lamp->ActiveSelf(), activeAfter);
            DestroyImmediate(stage);
        }
}

TEST(TimelineKinds, AnimationIsPlacedByItsOffsetsAndHoldsItsEndPoseUntilTheNextClip)
{
    const auto stage = StageWith({"Hero"});
    const auto hero = stage->Find("Hero");
    PlayOnStage(stage, R"({"name": "Hero", "kind": "Animation", "clips": [
        {"start": 0, "end": 1, "clip": {"length": 1, "tracks": {"x": [0, 2]}}, "position": [1, 0.5, 0]},
        {"start": 2, "end": 3, "clip": {"length": 1, "tracks": {"scale": [1, 3]}}, "position": [-4, 0, 0], "rotation": [0, 0, 90]}]})");
    support::StepSeconds(0.5f);
    // Halfway the clip's x is 1, and the offset (1, 0.5, 0) is added to it.
    ExpectNear(hero->LocalPosition(), {2, 0.5f, 0});
    support::StepSeconds(1);
    // At 1.5 s, between the clips, the end pose stays: 2 from the clip and 1 from its offset.
    ExpectNear(hero->LocalPosition(), {3, 0.5f, 0});
    support::StepSeconds(1);
    // The second clip moves the scale alone, so its offset places and turns the root, and the pose
    // of the first clip is gone. Halfway from 1 to 3 the scale is 2.
    ExpectNear(hero->LocalPosition(), {-4, 0, 0});
    EXPECT_NEAR(hero->LocalEuler().z, 90, 1e-3f);
    EXPECT_NEAR(hero->LocalScale().x, 2, 0.05f);
}

TEST(TimelineKinds, AnimationOffsetsBlendByTheClipsWeights)
{
    // A cross-fade between two clips with their own offsets moves and turns the root evenly from one to the other.
    {
        const auto stage = StageWith({"Hero"});
        const auto hero = stage->Find("Hero");
        // The clips keep the scale at 1 and animate nothing else, so the movement seen here comes
        // from the offsets alone.
        PlayOnStage(stage, R"({"name": "Hero", "kind": "Animation", "clips": [
            {"start": 0, "end": 2, "blendOut": 1, "clip": {"length": 1, "tracks": {"scale": [1, 1]}}, "position": [2, 0, 0]},
            {"start": 1, "end": 3, "blendIn": 1, "clip": {"length": 1, "tracks": {"scale": [1, 1]}},
             "position": [4, 0, 0], "rotation": [0, 0, 90]}]})");
        float played = 0;
        // The weight of the second clip is its time since 1: at 1.25 it is 0.25, so x is 0.75 x 2
        // + 0.25 x 4 = 2.5 and the angle 0.25 x 90 = 22.5.
        for (const auto& [at, x, degrees] :
             {std::tuple{0.5f, 2.0f, 0.0f}, {1.25f, 2.5f, 22.5f}, {1.75f, 3.5f, 67.5f}, {2.5f, 4.0f, 90.0f}})
        {
            // StepSeconds takes a stretch and the table gives moments, so the moment before is
            // exchanged for this one and subtracted.
            support::StepSeconds(at - std::exchange(played, at));
            ExpectNear(hero->LocalPosition(), {x, 0, 0});
            // The director runs a frame behind the clock: a frame is 1.5 degrees here.
            EXPECT_NEAR(hero->LocalEuler().z, degrees, 2) << "at " << at;
        }
    }
    // A blend-in starts from where the root stands: on the axis the clip moves the offset adds to the motion, elsewhere
    // it places the root.
    {
        const auto stage = StageWith({"Hero"});
        const auto hero = stage->Find("Hero");
        hero->SetLocalPosition({6, 1, 0});
        PlayOnStage(stage, R"({"name": "Hero", "kind": "Animation", "clips": [
            {"start": 0, "end": 2, "blendIn": 1, "clip": {"length": 2, "tracks": {"x": [0, 2]}}, "position": [1, 3, 0]}]})");
        support::StepSeconds(0.5f);
        // The weight is 0.5. The clip wants x = 0.5 + 1 = 1.5, which with the 6 of the start makes
        // 3.75; y is halfway from 1 to 3. Here x falls by about 4 units a second, 0.067 in one
        // frame, so the usual tolerance would be too tight.
        ExpectNear(hero->LocalPosition(), {3.75f, 2, 0}, 0.1f);
        support::StepSeconds(1);
        // With the blend over, nothing is left of the starting place: 1.5 of motion and 1 of
        // offset make 2.5.
        ExpectNear(hero->LocalPosition(), {2.5f, 3, 0});
    }
}

TEST(TimelineKinds, AnimationCutShortLeavesItsLastClipsEndPose)
{
    const auto stage = StageWith({"Hero"});
    const auto hero = stage->Find("Hero");
    const auto director = PlayOnStage(stage, R"({"name": "Hero", "kind": "Animation", "clips": [
        {"start": 0, "end": 1, "clip": {"length": 1, "tracks": {"x": [0, 2]}}},
        {"start": 4, "end": 5, "clip": {"length": 1, "tracks": {"y": [0, 7]}}, "position": [1, 0, 0]}]})");
    support::StepSeconds(0.5f);
    // Destroys the component and leaves the stage; it takes effect in the step that follows.
    Destroy(director);
    Loop::Step();
    // The pose is the end of the clip at 4 s, which was not reached: y = 7 and the offset's x = 1.
    // The first clip's way along x does not remain.
    ExpectNear(hero->LocalPosition(), {1, 7, 0});
}

TEST(TimelineKinds, AudioPlaysOnTheBoundSourceOrOnOneOfTheDirectorsOwnAndEndsWithItsClip)
{
    const auto cues = OpenCues();
    const auto stage = StageWith({"Radio"});
    const auto radio = stage->Find("Radio")->AddComponent<AudioSource>();
    radio->clip = cues->Load<engine::AudioClip>("hush");
    radio->loop = true;
    // The radio is already playing a sound of its own, which the track has to put aside and give
    // back afterwards.
    radio->Play();
    const auto director = PlayOnStage(stage, R"({"name": "Radio", "kind": "Audio", "clips": [
        {"start": 0, "end": 2, "blendIn": 1, "audio": "cues/hush", "volume": 0.8, "loop": true}]},
        {"name": "Narrator", "kind": "Audio", "unbound": true, "clips": [{"start": 0, "end": 1, "audio": "cues/hush"}]})");
    const auto outputs = director->Outputs();
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].trackName + " " + outputs[0].kind + " " + outputs[0].target.Name(), "Radio Audio AudioSource");
    const auto whisper = cues->Load<engine::AudioClip>("whisper");
    // The sound is replaced after Play but before the first step, so the track has not started it
    // yet. It goes by the sound's own name, without that of its pack.
    director->ReplaceAsset("hush", whisper);
    support::StepSeconds(0.5f);
    EXPECT_TRUE(radio->isPlaying());
    EXPECT_EQ(radio->clip, whisper) << "a sound replaced by name plays in its place";
    // Half of the one-second blend gives the weight 0.5, times the clip's volume of 0.8.
    EXPECT_NEAR(radio->volume(), 0.4f, 0.02f);
    const auto own = stage->GetComponent<AudioSource>();
    ASSERT_TRUE(own) << "the unbound track plays on the director's object";
    EXPECT_TRUE(own->isPlaying());

    // Brings the clock to 2.5 s, half a second past the end of the radio's clip at 2 s, which is
    // also the end of the timeline.
    support::StepSeconds(2);
    EXPECT_EQ(radio->clip->name, "hush") << "the radio plays its own sound again";
    EXPECT_TRUE(radio->isPlaying());
    // Half a second after the clip's end, its own sound has risen halfway back from silence.
    EXPECT_NEAR(radio->volume(), 0.5f, 0.05f) << "the radio's sound cuts in again";
    EXPECT_EQ(director->state(), PlayableDirector::State::Stopped);
    // The source that the director made for the unbound track is gone one step after the stop.
    Loop::Step();
    EXPECT_FALSE(stage->GetComponent<AudioSource>());
    support::StepSeconds(1);
    // The radio's own volume climbs back in about a second and then stays at 1.
    EXPECT_EQ(radio->volume(), 1);
}

TEST(TimelineKinds, AudioEnteredPartWayIsHeardFromAsFarIntoItsSoundAsTheTimeIsIntoItsClip)
{
    // The cue's clip lies on [1, 4); the sound is half a second long, so a loop counts its passes.
    const struct
    {
        const char* how;
        // A negative before means that setTo is applied before Play; a negative setTo means that
        // no time is set. In from, -1 stands for no voice at all.
        float before, setTo;
        bool loop;
        double from;
    } cases[] = {{"played into from its start", 0, -1, false, 0.0},
                 {"played from a time set before the play", -1, 1.25f, false, 0.25},
                 {"skipped into from before it", 0.5f, 1.25f, false, 0.25},
                 {"skipped into a loop on its third pass", 0.5f, 2.2f, true, 0.2},
                 {"skipped past the end of its sound", 0.5f, 2.0f, false, -1}};
    const auto cues = OpenCues();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        // The backend is owned by the engine from the next line on. The pointer kept here is good
        // until Install(nullptr) at the end of the round.
        auto* starts = new Starts;
        AudioBackend::Install(std::unique_ptr<AudioBackend>(starts));
        const auto stage = StageWith({"Radio"});
        stage->Find("Radio")->AddComponent<AudioSource>();
        const auto director = stage->AddComponent<PlayableDirector>();
        director->timeline = TimelineAsset::Read(Data::Parse(fmt::format(R"({{"tracks": [{{"name": "Radio", "kind": "Audio",
            "clips": [{{"start": 1, "end": 4, "audio": "cues/hush", "loop": {}}}]}}]}})",
                                                                         c.loop),
                                                             "test"),
                                                 "test");
        director->BindByName(stage);
        if (c.before < 0)
            director->SetTime(c.setTo);
        director->Play();
        if (c.before >= 0)
        {
            support::StepSeconds(c.before);
            if (c.setTo >= 0)
                director->SetTime(c.setTo);
        }
        // Without a set time the cue is reached by playing for a second. The step below is needed
        // in both cases: the first evaluation is at 0, so 60 steps end at 59/60 and the next one
        // lands on 1; after a SetTime it is the evaluation at the new time.
        support::StepSeconds(c.setTo >= 0 ? 0.0f : 1.0f);
        Loop::Step();
        if (c.from < 0)
            EXPECT_TRUE(starts->from.empty());
        else
        {
            ASSERT_EQ(starts->from.size(), 1u);
            // In the loop 2.2 is 1.2 s into the clip; two passes of 0.5 are over and 0.2 remain.
            // In the last case 1.0 s is past a sound of 0.5 s that does not loop, so nothing may
            // start.
            EXPECT_NEAR(starts->from.begin()->second, c.from, 1e-5);
        }
        // The stage goes first, so its sources give up their voices while the backend that holds
        // them still exists.
        DestroyImmediate(stage);
        AudioBackend::Install(nullptr);
    }
}

TEST(TimelineKinds, AJumpWithinAPlayingAudioClipTakesItsSoundAlongWhileStepsAndHoldsLeaveItRunning)
{
    const auto cues = OpenCues();
    auto* starts = new Starts;
    AudioBackend::Install(std::unique_ptr<AudioBackend>(starts));
    const auto stage = StageWith({"Radio", "Talk"});
    const auto radio = stage->Find("Radio")->AddComponent<AudioSource>();
    // The music loops its half-second sound on [1, 6); a talk within it holds the time, then plays its last second again,
    // as a dialog does while its window waits for the reader.
    const auto director = PlayOnStage(stage, R"({"name": "Radio", "kind": "Audio", "clips": [
        {"start": 1, "end": 6, "audio": "cues/hush", "loop": true}]},
        {"name": "Talk", "kind": "Probe", "clips": [{"start": 2, "end": 3, "holdFor": 20, "replaysLastSecond": 1}]})");
    support::StepSeconds(4.2f);
    // Makes sure that the talk on [2, 3) lies behind, or the single start below would say nothing
    // about the hold and the replay.
    ASSERT_GT(director->time(), 3.0f);
    EXPECT_THAT(starts->all, ElementsAre(0.0)) << "entered once; the steps, the hold and the talk's replay leave it running";

    // A jump made from outside, unlike those of the talk, has to move the sound: the old voice
    // stops and a second start is noted.
    director->SetTime(4.2f);
    Loop::Step();
    ASSERT_EQ(starts->all.size(), 2u);
    EXPECT_NEAR(starts->all[1], 0.2, 1e-4) << "3.2 s into the clip is 0.2 s into the sound's seventh pass";
    support::StepSeconds(0.5f);
    EXPECT_EQ(starts->all.size(), 2u);
    EXPECT_EQ(starts->from.size(), 1u) << "one voice plays";

    // Paused, a jump seeks the sound and leaves it waiting with the director.
    director->Pause();
    director->SetTime(1.1f);
    // A paused director does not move on by itself, so the new time is evaluated by hand. 1.1 is
    // 0.1 s into the clip.
    director->Evaluate();
    ASSERT_EQ(starts->all.size(), 3u);
    EXPECT_NEAR(starts->all[2], 0.1, 1e-4);
    EXPECT_FALSE(radio->isPlaying());
    director->Resume();
    Loop::Step();
    EXPECT_TRUE(radio->isPlaying());
    // Resuming lets the voice of the paused jump run on; a fourth start would mean that the sound
    // was begun anew.
    EXPECT_EQ(starts->all.size(), 3u);

    DestroyImmediate(stage);
    AudioBackend::Install(nullptr);
}

TEST(TimelineKinds, AScenesSoundKeepsInStepAtAnotherPaceAndIsNotHeardAboveTwiceTheNormal)
{
    // A sound of eight seconds on [0.5, 9.5); the device notes at which step each voice began and from where.
    struct Begun final : AudioBackend
    {
        void Play(Voice voice, const std::shared_ptr<const EncodedSound>&, float, bool) override
        {
            // The step number is kept with the place in the sound, so how far a voice has come can
            // be worked out later without a real device.
            from[voice] = {Time::Step(), 0};
        }
        void PlayFrom(Voice voice, const std::shared_ptr<const EncodedSound>&, float, bool, double seconds) override
        {
            from[voice] = {Time::Step(), seconds};
        }
        void Stop(Voice voice) override { from.erase(voice); }
        /// How far into its sound the one voice that plays is now; none when none plays.
        std::optional<double> Heard() const
        {
            // No voice and more than one both give none, so two sounds playing over each other
            // would be counted as silence.
            if (from.size() != 1)
                return std::nullopt;
            const auto [step, seconds] = from.begin()->second;
            // Counts steps without the time scale: like a real device, the voice runs at its
            // normal pace whatever the scene does.
            return seconds + static_cast<double>(Time::Step() - step) / Time::stepsPerSecond;
        }
        std::map<Voice, std::pair<std::uint64_t, double>> from;
    };
    using namespace std::string_literals;
    constexpr int samples = 8 * 8000;
    // Splits a number into four bytes, the lowest first, as the sizes in a RIFF header are
    // written.
    const auto le = [](std::uint32_t value) {
        return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    };
    const auto pack = support::OpenPack(
        "tunes",
        {{"long.ogg", "RIFF"s + le(36 + samples) + "WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data"s +
                          le(samples) + std::string(samples, '\x80')}});
    const auto play = [](float speed, float scale) {
        // The scale is set before the director exists, the speed after Play; both come before the
        // first step and so hold from the first move.
        Time::SetScale(scale);
        const auto stage = StageWith({"Radio"});
        stage->Find("Radio")->AddComponent<AudioSource>();
        const auto director = PlayOnStage(stage, R"({"name": "Radio", "kind": "Audio", "clips": [
            {"start": 0.5, "end": 9.5, "audio": "tunes/long"}]})");
        director->speed = speed;
        return std::pair(stage, director);
    };

    const struct
    {
        // The pace of the scene is the product of the two. Here it goes from 0.5 to 2, the range
        // in which the sound has to be heard.
        float speed, scale;
    } paces[] = {{1, 1}, {2, 1}, {1, 2}, {1.5f, 1}, {1, 0.5f}};
    for (const auto& [speed, scale] : paces)
    {
        SCOPED_TRACE(fmt::format("speed {} under the time scale {}", speed, scale));
        auto* device = new Begun;
        AudioBackend::Install(std::unique_ptr<AudioBackend>(device));
        const auto [stage, director] = play(speed, scale);
        int begun = 0;
        int silent = 0;
        double worst = 0;
        std::uint64_t last = 0;
        // Four seconds at a pace of 2 bring the scene to 8 s at most, 7.5 s into a sound of 8 s,
        // so the sound does not run out while it is being measured.
        for (int frame = 0; frame < 4 * Time::stepsPerSecond && director->time() < 9; ++frame)
        {
            Loop::Step();
            const auto heard = device->Heard();
            // Leaves out the wait before the clip at 0.5 and three steps of the normal pace after
            // it. From 0.55 on, a frame without a voice counts as silent.
            if (director->time() < 0.55f || !heard)
            {
                silent += director->time() >= 0.55f;
                continue;
            }
            // The clip begins at 0.5, so the scene's time less 0.5 is where the sound should be.
            worst = std::max(worst, std::abs(*heard - (director->time() - 0.5)));
            const std::uint64_t started = device->from.begin()->second.first;
            // A new step number means that the voice was started afresh, and exchange counts it
            // once.
            begun += started != std::exchange(last, started);
        }
        EXPECT_EQ(silent, 0);
        // The voice runs at the normal pace, so at a pace of 2 it falls behind by 1/60 s a frame
        // and reaches 0.25 s after 15 frames. Fresh starts have to catch it up within that and two
        // frames more.
        EXPECT_LE(worst, 0.25 + 2.0 / Time::stepsPerSecond) << "the sound drifted from the scene";
        if (speed * scale == 1)
            EXPECT_EQ(begun, 1) << "at the normal pace the sound runs on from its start";
        // The scale belongs to the whole program and not to the stage, so it is put back before
        // the next round.
        Time::SetScale(1);
        DestroyImmediate(stage);
        AudioBackend::Install(nullptr);
    }

    // Faster than twice the normal pace, the sound waits for the scene to slow, and then goes on from where the scene is.
    auto* device = new Begun;
    AudioBackend::Install(std::unique_ptr<AudioBackend>(device));
    const auto [stage, director] = play(1, 1);
    support::StepSeconds(1);
    ASSERT_TRUE(device->Heard());
    // The paces are 5, 10 and 2.5, reached once by the speed and once by the time scale, to show
    // that their product counts. The scene moves on by about 0.6 s in the three rounds and stays
    // inside the clip.
    for (const auto& [speed, scale] : {std::pair(5.0f, 1.0f), std::pair(1.0f, 10.0f), std::pair(2.5f, 1.0f)})
    {
        director->speed = speed;
        Time::SetScale(scale);
        Loop::Step();
        Loop::Step();
        EXPECT_FALSE(device->Heard()) << speed << " times under the time scale " << scale;
    }
    director->speed = 1;
    Time::SetScale(1);
    Loop::Step();
    Loop::Step();
    ASSERT_TRUE(device->Heard());
    // The sound goes on from the place of the scene and not from where it fell silent, within two
    // frames.
    EXPECT_NEAR(*device->Heard(), director->time() - 0.5, 2.0 / Time::stepsPerSecond);
    DestroyImmediate(stage);
    AudioBackend::Install(nullptr);
}

TEST(TimelineKinds, AudioWaitsWhereItIsWhileItsDirectorIsPaused)
{
    const auto cues = OpenCues();
    const auto stage = StageWith({"Radio"});
    const auto radio = stage->Find("Radio")->AddComponent<AudioSource>();
    const auto director = PlayOnStage(stage, R"({"name": "Radio", "kind": "Audio", "clips": [
        {"start": 0, "end": 3, "audio": "cues/hush", "loop": true}]},
        {"name": "Narrator", "kind": "Audio", "unbound": true, "clips": [{"start": 0, "end": 3, "audio": "cues/whisper"}]})");
    support::StepSeconds(0.25f);
    const auto own = stage->GetComponent<AudioSource>();
    ASSERT_TRUE(own);
    ASSERT_TRUE(radio->isPlaying() && own->isPlaying());

    // The whisper has played 0.25 of its 0.5 s. A second of pause is longer than what is left, so
    // a sound that ran on would be over by the time of Resume.
    director->Pause();
    support::StepSeconds(1);
    EXPECT_FALSE(radio->isPlaying());
    EXPECT_FALSE(own->isPlaying());

    director->Resume();
    support::StepSeconds(0.1f);
    EXPECT_TRUE(radio->isPlaying());
    EXPECT_TRUE(own->isPlaying()) << "the half-second whisper goes on from where the pause held it";
    // With the 0.1 s before it this makes 0.6 s of playing, past the whisper's half second; the
    // looping sound goes on.
    support::StepSeconds(0.25f);
    EXPECT_FALSE(own->isPlaying()) << "and ends when its length has played";
    EXPECT_TRUE(radio->isPlaying());
}

TEST(TimelineKinds, MarkersCallTheBoundObjectOrRaiseTheirSignalEachTimeTheyArePassed)
{
    const auto stage = StageWith({"Bell"});
    const auto bell = stage->Find("Bell")->AddComponent<timelinetest::Bell>();
    // The stage has no object called "Markers", so that track's signal is raised on the director
    // instead of calling an operation. The length of 2 keeps the director playing when its time is
    // set back after a second.
    const auto director = PlayOnStage(stage, R"({"name": "Bell", "kind": "Signal", "markers": [{"time": 0, "signal": "Ring"},
        {"time": 0.5, "signal": "Ring"}, {"time": 0.6, "signal": "Toll", "argument": "noon"}, {"time": 0.7, "signal": "Toll"},
        {"time": 0.8, "signal": "Strike", "argument": "12"}]},
        {"name": "Markers", "kind": "Signal", "markers": [{"time": 0.5, "signal": "Shake"}]})",
                                      2);
    std::vector<std::string> raised;
    director->signalled.Add([&](const std::string& signal) { raised.push_back(signal); });
    support::StepSeconds(1);
    // Ring at 0 and at 0.5 makes 2, and Strike adds its argument 12. The marker at 0 counts too,
    // since the first step evaluates there.
    EXPECT_EQ(bell->rings, 14) << "two rings, then twelve strokes";
    EXPECT_THAT(bell->tolled, ElementsAre("noon", "")) << "a marker hands its operation the text it gives, if any";
    EXPECT_THAT(raised, ElementsAre("Shake"));
    // Played again from 0.25 to about 0.75, the markers at 0.5, 0.6 and 0.7 are passed a second
    // time but not the strike at 0.8, so one more ring is added.
    director->SetTime(0.25f);
    support::StepSeconds(0.5f);
    EXPECT_EQ(bell->rings, 15);
    EXPECT_THAT(raised, ElementsAre("Shake", "Shake"));
}

TEST(TimelineKinds, MarkersFireOnceWhileADialogPlaysItsLastSecondAgain)
{
    const auto stage = StageWith({"Bell"});
    const auto bell = stage->Find("Bell")->AddComponent<timelinetest::Bell>();
    const auto director = PlayOnStage(stage, R"({"name": "Talk", "kind": "Probe", "clips": [{"start": 0, "end": 3,
        "replaysLastSecond": 4}]}, {"name": "Bell", "kind": "Signal", "markers": [{"time": 1, "signal": "Ring"},
        {"time": 2.25, "signal": "Ring"}, {"time": 2.75, "signal": "Ring"}]})");
    // The timeline is 3 s long and the clock is at 4, so the director can be playing only because
    // the talk took the time back.
    support::StepSeconds(4);
    EXPECT_EQ(director->state(), PlayableDirector::State::Playing) << "the dialog holds the cutscene in its last second";
    support::StepSeconds(2);
    EXPECT_EQ(director->state(), PlayableDirector::State::Stopped);
    // The markers at 2.25 and 2.75 lie in the second that is played again and still ring once
    // each, unlike after a SetTime, where passed markers fire again.
    EXPECT_EQ(bell->rings, 3);
}

TEST(TimelineKinds, ALoopPassesEachOfItsMarkersOnceAPassFromItsStartToItsEnd)
{
    // The last step of a pass lands beyond the end; the stretch before the end is still played.
    const struct
    {
        const char* bell;
        float time;
        // In 2.5 s the pass of one second begins three times, at 0, 1 and 2, and reaches its end
        // twice.
        int rings;
    } cases[] = {{"AtTheStart", 0, 3}, {"JustBeforeTheEnd", 0.99f, 2}, {"AtTheEnd", 1, 2}};
    const auto stage = StageWith({"AtTheStart", "JustBeforeTheEnd", "AtTheEnd"});
    std::string tracks;
    for (const auto& c : cases)
    {
        stage->Find(c.bell)->AddComponent<timelinetest::Bell>();
        // The first placeholder is the comma between tracks, empty before the first one.
        tracks += fmt::format(R"({}{{"name": "{}", "kind": "Signal", "markers": [{{"time": {}, "signal": "Ring"}}]}})",
                              tracks.empty() ? "" : ", ", c.bell, c.time);
    }
    const auto director = PlayOnStage(stage, tracks, 1);
    // Play has been called, but the wrap counts only when the end is reached, so setting it here
    // is early enough.
    director->wrap = PlayableDirector::Wrap::Loop;
    support::StepSeconds(2.5f);
    for (const auto& c : cases)
        EXPECT_EQ(stage->Find(c.bell)->GetComponent<timelinetest::Bell>()->rings, c.rings) << c.bell;
    EXPECT_EQ(director->state(), PlayableDirector::State::Playing);
}
