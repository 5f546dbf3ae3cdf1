#include "Floor.h"
#include "ThreadClock.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/describe/Data.h"
#include "engine/routine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>
#include <vector>

namespace engine
{
namespace
{

constexpr int tracksOfEachKind = 10;
constexpr double budgetMilliseconds = 0.05;
constexpr float cutsceneSeconds = 20;

/// Forty tracks, ten of each built-in kind, each with clips over the whole length, bound to an object of its own.
std::string FortyTracks()
{
    std::string tracks;
    for (int i = 0; i < tracksOfEachKind; ++i)
        tracks += fmt::format(R"({0}{{"name": "Walker{1}", "kind": "Animation", "clips": [
            {{"start": 0, "end": 9, "blendOut": 1, "clip": {{"length": 2, "wrap": "Loop", "tracks": {{"x": [0, 1, 0], "+rotation": [0, 10, 0]}}}}}},
            {{"start": 8, "end": 20, "blendIn": 1, "clip": {{"length": 1, "tracks": {{"y": [0, 2]}}}}, "position": [1, 0, 0]}}]}},
            {{"name": "Lamp{1}", "kind": "Activation", "clips": [{{"start": 1, "end": 5}}, {{"start": 7, "end": 19}}]}},
            {{"name": "Radio{1}", "kind": "Audio", "clips": [{{"start": 0, "end": 20, "blendIn": 2, "audio": "bench/hush"}}]}},
            {{"name": "Bell{1}", "kind": "Signal", "markers": [{{"time": 3, "signal": "Play"}}, {{"time": 12, "signal": "Stop"}}]}})",
                              i == 0 ? "" : ",", i);
    return R"({"tracks": [)" + tracks + "]}";
}

/// What a frame of the floor takes in the same run, for the ratio beside the budget: the median of a few.
double FloorMilliseconds()
{
    constexpr int frames = 15;
    // Never destroyed: by the time statics are, the driver may have been unloaded.
    static bench::Floor& floor = *new bench::Floor;
    floor.DrawFrame();
    std::vector<double> times;
    for (int i = 0; i < frames; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        floor.DrawFrame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// The budget is 0.05 ms for one frame of a director of 40 tracks playing through its cutscene as in the game, one step of
/// the clock at a time, in the processor time of this thread: what the other programs of a shared machine do does not count,
/// as the evaluation runs on it alone. Beside it stand the ratio to the floor and what a seek to each frame would take
/// instead (every such evaluation is a jump, on which each sound starts again from its place).
void EvaluatingADirectorOf40Tracks(benchmark::State& state)
{
    using namespace std::string_literals;
    Scenes::LoadEmpty("Bench");
    const auto wave = "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\xa0\x0f\0\0"s +
                      std::string(4000, '\x80');
    Assets::Open(std::make_shared<AssetPack>(
        "bench", std::make_shared<MemoryArchive>(std::map<std::string, std::string>{{"hush.ogg", wave}})));
    const auto stage = SceneObject::Create("Stage");
    for (int i = 0; i < tracksOfEachKind; ++i)
    {
        SceneObject::Create(fmt::format("Walker{}", i), stage);
        SceneObject::Create(fmt::format("Lamp{}", i), stage);
        SceneObject::Create(fmt::format("Radio{}", i), stage)->AddComponent<AudioSource>();
        SceneObject::Create(fmt::format("Bell{}", i), stage)->AddComponent<AudioSource>();
    }
    const auto director = stage->AddComponent<PlayableDirector>();
    director->timeline = TimelineAsset::Read(Data::Parse(FortyTracks(), "bench"), "bench");
    director->wrap = PlayableDirector::Wrap::Loop;
    director->BindByName(stage);
    director->Play();

    // Play: the clock steps a frame, and the director takes its step as the frame loop has it do.
    double spent = 0;
    for ([[maybe_unused]] auto _ : state)
    {
        detail::Clock::Get().Advance();
        const double start = ThreadClock::now();
        director->OnAnimate();
        spent += ThreadClock::now() - start;
    }
    const std::int64_t frames = std::max<std::int64_t>(state.iterations(), 1);

    // Seek: the same frames, each reached by setting the time.
    constexpr float step = 1.0f / Time::stepsPerSecond;
    float time = 0;
    double seeking = 0;
    for (std::int64_t i = 0; i < frames; ++i)
    {
        time = time + step < cutsceneSeconds ? time + step : 0;
        const double start = ThreadClock::now();
        director->SetTime(time);
        director->Evaluate();
        seeking += ThreadClock::now() - start;
    }
    Scenes::LoadEmpty("Bench");

    const double milliseconds = spent / static_cast<double>(frames);
    const double floorMs = FloorMilliseconds();
    bench::Figures figures(state);
    figures.Add("floor_ms", floorMs);
    figures.Add("ratio_to_floor", floorMs > 0 ? milliseconds / floorMs : 0);
    figures.Add("seek_thread_ms", seeking / static_cast<double>(frames));
    figures.Add("evaluation_thread_ms", milliseconds, budgetMilliseconds);
}
// As many evaluations as a minute of cutscenes: a benchmark left to choose would judge the budget on a single one first.
BENCHMARK(EvaluatingADirectorOf40Tracks)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}
}
