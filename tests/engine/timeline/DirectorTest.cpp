/*
 * Drives a director by single steps of the loop and checks when it evaluates its tracks, at what
 * time, and how it ends. Most tests build a timeline of probe tracks from text, play it and read
 * Probe::log, where a probe notes its creation, its evaluations as "name time: weights" with one
 * weight for each clip, and its end. The log is shared, so a test that plays several directors
 * clears it between them. Play does not evaluate anything; the first step evaluates at the
 * starting time and the following ones move on from there.
 */
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/ProbeTrack.h"
#include "engine/timeline/TimelineAsset.h"
#include "support/Support.h"

#include <fmt/format.h>

using namespace engine;
using testing::ElementsAre;
using timelinetest::Probe;

namespace
{

// A negative duration leaves the member out, and the timeline then lasts as long as its clips. The
// director is returned without being played, so a test can still set its time, speed, wrap and
// listeners.
Ref<PlayableDirector> DirectorOf(const std::string& tracks, float duration = -1)
{
    const std::string durationMember = duration >= 0 ? fmt::format(R"("duration": {}, )", duration) : "";
    const auto director = SceneObject::Create("Director")->AddComponent<PlayableDirector>();
    director->timeline =
        TimelineAsset::Read(Data::Parse("{" + durationMember + R"("tracks": [)" + tracks + "]}", "test"), "test");
    return director;
}

// The doubled braces are literal ones to fmt. The clips are handed over as an argument and so keep
// their single braces; an empty text makes a track without clips.
std::string ProbeTrack(const std::string& name, const std::string& clips)
{
    return fmt::format(R"({{"name": "{}", "kind": "Probe", "clips": [{}]}})", name, clips);
}

constexpr float step = 1.0f / Time::stepsPerSecond;

}

TEST(Director, TimeIsExactlyZeroUntilTheFirstAdvanceAndTracksGoInTheirOrder)
{
    // B begins at 0.01, after the first evaluation at 0 but before the second at 1/60 = 0.0167, so
    // its weight turns from 0 to 1 exactly one step later than A's.
    const auto director =
        DirectorOf(ProbeTrack("A", R"({"start": 0, "end": 0.5})") + "," + ProbeTrack("B", R"({"start": 0.01, "end": 0.5})"));
    director->Play();
    EXPECT_EQ(director->time(), 0);
    EXPECT_THAT(Probe::log, ElementsAre("A create", "B create")) << "nothing is evaluated before the animation phase";

    Loop::Step();
    EXPECT_EQ(director->time(), 0);
    ASSERT_THAT(Probe::log, ElementsAre("A create", "B create", "A 0: 1", "B 0: 0"));

    Probe::log.clear();
    Loop::Step();
    EXPECT_FLOAT_EQ(director->time(), step);
    EXPECT_THAT(Probe::log, ElementsAre(fmt::format("A {}: 1", step), fmt::format("B {}: 1", step)));
}

TEST(Director, ATimeSetBeforePlayIsWherePlayStartsAndOnlyThatOnce)
{
    const auto director =
        DirectorOf(ProbeTrack("A", R"({"start": 0, "end": 0.5})") + "," + ProbeTrack("B", R"({"start": 1, "end": 2})"));
    // 1.5 lies past A's clip and inside B's, and the first step evaluates there without adding a
    // step to it.
    director->SetTime(1.5f);
    director->Play();
    EXPECT_EQ(director->time(), 1.5f);
    Loop::Step();
    EXPECT_EQ(director->time(), 1.5f);
    EXPECT_THAT(Probe::log, ElementsAre("A create", "B create", "A 1.5: 0", "B 1.5: 1"));

    director->Stop();
    director->Play();
    EXPECT_EQ(director->time(), 0) << "a stop forgets it: the next play is from the start";
}

TEST(Director, ClipWeightsRampOverTheirBlendsAndAreExactlyTheClipWithout)
{
    struct Case
    {
        float start, end, blendIn, blendOut, time, weight;
    };
    // The end is not part of the clip: 1.999 weighs 1 and 2 weighs 0. A blend rises or falls in a
    // straight line, so 1.25 in a blend of 0.5 from 1 gives 0.25 / 0.5 = 0.5, and 2.5 in a blend
    // of 1 before 3 gives the same.
    for (const Case& c : {Case{1, 2, 0, 0, 0.999f, 0}, Case{1, 2, 0, 0, 1, 1}, Case{1, 2, 0, 0, 1.999f, 1},
                          Case{1, 2, 0, 0, 2, 0}, Case{1, 3, 0.5f, 0, 1.25f, 0.5f}, Case{1, 3, 0, 1, 2.5f, 0.5f},
                          Case{1, 2, 0.5f, 0.5f, 1.5f, 1}, Case{1, 2, 0.5f, 0.5f, 1.75f, 0.5f}})
    {
        Clip clip;
        clip.start = c.start;
        clip.end = c.end;
        clip.blendIn = c.blendIn;
        clip.blendOut = c.blendOut;
        EXPECT_FLOAT_EQ(clip.WeightAt(c.time), c.weight)
            << fmt::format("[{}, {}) blends {} {} at {}", c.start, c.end, c.blendIn, c.blendOut, c.time);
    }
}

TEST(Director, AHoldKeepsTheTimeAndAMoveIsWhereTheNextEvaluationHappensForEveryTrack)
{
    const auto director = DirectorOf(ProbeTrack("Wait", R"({"start": 0, "end": 1, "holdFor": 3},
                                                           {"start": 1, "end": 2, "jumpTo": 0.5})") +
                                     "," + ProbeTrack("Other", R"({"start": 0.5, "end": 0.6})"));
    director->Play();
    // The first step evaluates at 0 and the next three are held there; the fifth is the first to
    // move the time.
    Loop::Step(4);
    EXPECT_EQ(director->time(), 0) << "held for three evaluations after the first";
    Loop::Step();
    EXPECT_FLOAT_EQ(director->time(), step);

    director->SetTime(1);
    Probe::log.clear();
    Loop::Step();
    EXPECT_EQ(director->time(), 1);
    Loop::Step();
    EXPECT_EQ(director->time(), 0.5f);
    // The jump asked for at 1 does not cut that evaluation short: Other is still evaluated at 1.
    // The next one is at 0.5 itself, with no step added, and both tracks see it.
    EXPECT_THAT(Probe::log, ElementsAre("Wait 1: 0, 1", "Other 1: 0", "Wait 0.5: 1, 0", "Other 0.5: 1"));
}

TEST(Director, SaysItStoppedOnceAndLeavesEndStatesOnlyWhenCutShort)
{
    for (const bool early : {false, true})
    {
        Probe::log.clear();
        const auto director = DirectorOf(ProbeTrack("A", R"({"start": 0, "end": 0.5})"));
        int stops = 0;
        director->stopped.Add([&] { ++stops; });
        director->Play();
        // The clip of half a second takes 30 steps, so 10 end inside it and 40 run past its end.
        // The five steps after that would show a second stop or a late evaluation.
        Loop::Step(early ? 10 : 40);
        if (early)
            director->Stop();
        Loop::Step(5);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(director->state(), PlayableDirector::State::Stopped);
        EXPECT_EQ(Probe::log.back(), early ? "A destroy early" : "A destroy");
    }
}

TEST(Director, AMixerThatStopsItEndsItOnceEveryTrackIsEvaluated)
{
    const auto director = DirectorOf(ProbeTrack("A", R"({"start": 1, "end": 2, "stops": true})") + "," + ProbeTrack("B", ""));
    int stops = 0;
    director->stopped.Add([&] { ++stops; });
    director->Play();
    // Set after Play but before the first step, so the first evaluation already falls into the
    // clip that stops the director.
    director->SetTime(1.5f);
    Loop::Step(2);
    EXPECT_EQ(stops, 1);
    // B is evaluated although A has asked for the stop before it; the mixers are destroyed after
    // that. The second step adds nothing, or these would not be the last three lines.
    EXPECT_THAT(std::vector(Probe::log.end() - 3, Probe::log.end()),
                ElementsAre("B 1.5: ", "A destroy early", "B destroy early"));
}

TEST(Director, DestroyedWhilePlayingItEndsEveryTrackAndSaysSo)
{
    const auto director = DirectorOf(ProbeTrack("A", R"({"start": 0, "end": 2})") + "," + ProbeTrack("B", ""));
    int stops = 0;
    director->stopped.Add([&] { ++stops; });
    director->Play();
    Loop::Step(3);
    // Destroy takes effect in the next step, so the ends of the tracks are looked for after it.
    Destroy(director->OwnerRef());
    Loop::Step();
    EXPECT_EQ(stops, 1);
    EXPECT_THAT(std::vector(Probe::log.end() - 2, Probe::log.end()), ElementsAre("A destroy early", "B destroy early"));
}

TEST(Director, MovesOnByTheScaledStepTimesItsSpeed)
{
    for (const float scale : {1.0f, 2.0f, 5.0f, 10.0f})
    {
        Time::SetScale(scale);
        const auto director = DirectorOf(ProbeTrack("A", ""), 100);
        director->speed = 0.5f;
        director->Play();
        // The first of the 61 steps evaluates at 0, which leaves 60 to move on: one second of the
        // clock, times the scale, times the speed of 0.5. The length of 100 keeps the director
        // from ending on the way.
        Loop::Step(61);
        EXPECT_NEAR(director->time(), 0.5f * scale, 1e-4f) << "at a time scale of " << scale;
        DestroyImmediate(director->OwnerRef());
    }
}

TEST(Director, AClipAndAMarkerAtATimeBeginOnTheStepThatReachesItAndNotOneLater)
{
    // Times that the steps of each time scale land on.
    const std::vector<std::pair<float, std::vector<float>>> cases{{1.0f, {0.25f, 0.35f, 0.5f, 1.0f, 1.9f, 2.5f, 7.0f, 19.95f}},
                                                                  {2.0f, {0.5f, 1.0f, 1.9f, 7.0f}},
                                                                  {5.0f, {0.5f, 1.0f, 2.5f, 7.0f}}};
    for (const auto& [scale, times] : cases)
        for (const float at : times)
        {
            SCOPED_TRACE(fmt::format("at {} s, a time scale of {}", at, scale));
            Time::SetScale(scale);
            Probe::log.clear();
            const auto director = DirectorOf(
                ProbeTrack("A", fmt::format(R"({{"start": {}, "end": {}}})", at, at + 1)) +
                    fmt::format(R"(, {{"name": "Markers", "kind": "Signal", "markers": [{{"time": {}, "signal": "Cue"}}]}})", at),
                30);
            std::optional<float> signalledAt;
            director->signalled.Add([&](const std::string&) { signalledAt = director->time(); });
            director->Play();
            std::optional<float> clipBeganAt;
            // At 0.35 and scale 1 this is 21 steps after the first evaluation, which the loop
            // reaches with i = 21. It allows one step more, so a late start is caught with its
            // wrong time instead of not being seen.
            const int stepsThere = static_cast<int>(std::lround(at * Time::stepsPerSecond / scale));
            for (int i = 0; i <= stepsThere + 1 && !clipBeganAt; ++i)
            {
                Loop::Step();
                if (Probe::log.back().ends_with(": 1"))
                    clipBeganAt = director->time();
            }
            // Compared exactly: a time that rounding left a hair short of the start would begin
            // the clip on the following step.
            EXPECT_EQ(clipBeganAt, at);
            EXPECT_EQ(signalledAt, at);
            DestroyImmediate(director->OwnerRef());
        }
}

TEST(Director, AHitchNeverSkipsAClipOfAFifthOfASecond)
{
    Time::SetScale(Time::maxScale);
    const auto director = DirectorOf(ProbeTrack("Short", R"({"start": 3.05, "end": 3.25})"), 6);
    director->Play();
    Loop::Step(2);
    // The step is cut down to longestStep. One longer than 0.2 s could go from before 3.05 to
    // beyond 3.25 and miss the clip.
    EXPECT_FLOAT_EQ(director->time(), PlayableDirector::longestStep);
    Loop::Step(58);
    EXPECT_EQ(std::ranges::count_if(Probe::log, [](const std::string& line) { return line.ends_with(": 1"); }), 1);
}

TEST(Director, TheSameStepsGiveTheSameEvaluations)
{
    const auto run = [] {
        Probe::log.clear();
        Time::SetScale(3);
        const auto director = DirectorOf(ProbeTrack("A", R"({"start": 0.3, "end": 1.7, "blendIn": 0.4, "holdFor": 5},
                                                           {"start": 1.7, "end": 2, "jumpTo": 1.2})"));
        director->Play();
        Loop::Step(120);
        DestroyImmediate(director->OwnerRef());
        return Probe::log;
    };
    const auto first = run();
    // Guards against comparing two nearly empty logs. At 0.05 s a step the timeline of 2 s takes
    // 40 steps and 5 held ones, so more than 100 lines also mean that the jump back to 1.2
    // happened again and again.
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(run(), first);
}

TEST(Director, AFailingTrackCostsOnlyItsOwnEvaluation)
{
    const support::LogWatch watch;
    const auto director = DirectorOf(ProbeTrack("Bad", R"({"start": 0, "end": 1, "throws": true})") + "," +
                                     ProbeTrack("Good", R"({"start": 0, "end": 1})"));
    director->Play();
    Loop::Step();
    EXPECT_EQ(watch.exceptions, 1);
    EXPECT_THAT(watch.text, testing::HasSubstr("a probe that throws"));
    // The exception is caught around the one track, so the next track is still evaluated in the
    // same step.
    EXPECT_EQ(Probe::log.back(), "Good 0: 1");
}

TEST(Director, HeldAtItsEndItGoesOnEvaluatingThereAndNeverSaysItStopped)
{
    const auto director = DirectorOf(ProbeTrack("A", R"({"start": 0, "end": 0.5})"));
    director->wrap = PlayableDirector::Wrap::Hold;
    int stops = 0;
    director->stopped.Add([&] { ++stops; });
    director->Play();
    Loop::Step(60);
    EXPECT_EQ(director->time(), 0.5f);
    EXPECT_EQ(director->state(), PlayableDirector::State::Playing);
    // The time rests on the clip's end, which is not part of the clip, hence the weight 0 in
    // evaluations that go on.
    EXPECT_EQ(Probe::log.back(), "A 0.5: 0");
    EXPECT_EQ(stops, 0);
}
