#include "Floor.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Loop.h"
#include "playtest/script/LevelPlayer.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <sstream>

// The game left alone: what a second of it costs the processor, as the window would run it (each step recorded and summed
// up, and drawn only when its picture changes), against the floor drawing sixty frames of the same size; and what it
// holds in memory, without a window.

namespace game
{
namespace
{

using namespace engine;

double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The resident memory of the process, or its peak.
double Megabytes(const std::string& field = "VmRSS:")
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024.0;
    return 0.0;
}

constexpr int stepsASecond = 60;
constexpr int secondsMeasured = 3;

/// Sums a recording up, as the window's device does to tell whether its picture changed.
std::uint64_t SumOf(const DrawList& list)
{
    std::uint64_t sum = 0xcbf29ce484222325ull;
    const auto add = [&sum](const void* data, std::size_t bytes) {
        const auto* words = static_cast<const std::uint32_t*>(data);
        for (std::size_t i = 0; i < bytes / sizeof(std::uint32_t); ++i)
            sum = (sum ^ words[i]) * 0x100000001b3ull;
    };
    for (const DrawList::Batch& batch : list.batches())
    {
        const DrawList::State& state = batch.state;
        const std::uint64_t words[] = {static_cast<std::uint64_t>(state.action),
                                       static_cast<std::uint64_t>(state.program),
                                       reinterpret_cast<std::uintptr_t>(state.texture),
                                       reinterpret_cast<std::uintptr_t>(state.maskTexture),
                                       static_cast<std::uint64_t>(state.maskDepth),
                                       static_cast<std::uint64_t>(state.spriteMask),
                                       batch.firstIndex,
                                       batch.indexCount};
        add(words, sizeof(words));
        add(&state.parameters, sizeof(state.parameters));
        add(&state.clip, sizeof(state.clip));
    }
    add(list.points().data(), list.points().size() * sizeof(DrawList::Point));
    add(list.indices().data(), list.indices().size() * sizeof(std::uint32_t));
    return sum;
}

/// The cores that a second of the scene as it stands takes: the steps, and the pictures that the window would draw.
double CoresAtRest(int& framesDrawn)
{
    Screen::SetSize(bench::Floor::width, bench::Floor::height);
    DrawList list;
    std::uint64_t shown = 0;
    const auto present = [&] {
        list.Reset();
        Screen::Record(list);
        if (const std::uint64_t sum = SumOf(list); sum != shown)
        {
            shown = sum;
            benchmark::DoNotOptimize(Screen::Capture());
            return 1;
        }
        return 0;
    };
    // A second to settle, as a player's eye would.
    for (int step = 0; step < stepsASecond; ++step)
    {
        Loop::Step();
        present();
    }
    framesDrawn = 0;
    const double start = ProcessSeconds();
    for (int step = 0; step < stepsASecond * secondsMeasured; ++step)
    {
        Loop::Step();
        framesDrawn += present();
    }
    return (ProcessSeconds() - start) / secondsMeasured;
}

/// The cores that the floor takes to draw sixty frames a second.
double CoresOfTheFloor()
{
    static bench::Floor& floor = *new bench::Floor;
    floor.DrawFrame();
    const double start = ProcessSeconds();
    for (int frame = 0; frame < stepsASecond * secondsMeasured; ++frame)
        floor.DrawFrame();
    return (ProcessSeconds() - start) / secondsMeasured;
}

/// The first screen, the manor and a level, each left alone. Each budget is half the ratio to the floor that the scene had
/// before the game drew only what changed: 3.5 cores on the title and the map, 6.4 in a level, beside the floor's 2.5.
void RestOfTheGame(benchmark::State& state)
{
    std::ostringstream output;
    playtest::Script script{output};
    const double floorCores = CoresOfTheFloor();
    bench::Figures figures(state);
    figures.Add("floor_cores", floorCores);
    const struct
    {
        const char* name;
        const char* commands;
        double budgetToFloor;
    } scenes[] = {{"title", "size 1280 720\ntitle\n", 0.7}, {"map", "start\n", 0.7}, {"level", "level 1\n", 1.28}};
    for ([[maybe_unused]] auto _ : state)
        for (const auto& [name, commands, budgetToFloor] : scenes)
        {
            if (!script.Run(commands))
            {
                state.SkipWithError((std::string("the ") + name + " did not open: " + output.str()).c_str());
                return;
            }
            int drawn = 0;
            const double cores = CoresAtRest(drawn);
            figures.Add(std::string(name) + "_cores", cores);
            figures.Add(std::string(name) + "_frames_drawn_a_second", static_cast<double>(drawn) / secondsMeasured);
            figures.Add(std::string(name) + "_ratio_to_floor", floorCores > 0 ? cores / floorCores : 0.0, budgetToFloor);
            figures.Add(std::string(name) + "_rss_mb", Megabytes());
        }
    figures.Add("peak_rss_mb", Megabytes("VmHWM:"));
}
BENCHMARK(RestOfTheGame)->Unit(benchmark::kMillisecond)->Iterations(1);

}
}
