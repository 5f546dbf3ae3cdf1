#include "Floor.h"
#include "engine/scene/Loop.h"
#include "engine/window/Window.h"
#include "playtest/script/LevelPlayer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

// The game left alone: what a second of it costs the processor in its window, off screen (each step recorded and drawn
// only when its picture changes, and then only where it does), against the floor drawing sixty frames of the same size;
// and what it holds in memory.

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

/// The cores that a second of the scene as it stands takes: the steps, and the pictures that the window draws of them, as
/// the game's loop runs it.
double CoresAtRest(Window& window, int& framesDrawn)
{
    // A second to settle, as a player's eye would.
    for (int step = 0; step < stepsASecond; ++step)
    {
        Loop::Step();
        window.Present();
    }
    framesDrawn = 0;
    const double start = ProcessSeconds();
    for (int step = 0; step < stepsASecond * secondsMeasured; ++step)
    {
        Loop::Step();
        framesDrawn += window.Present() ? 1 : 0;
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
    // The game's own window, off screen, at the floor's size.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window("Bench");
    bench::Figures figures(state);
    figures.Add("floor_cores", floorCores);
    const struct
    {
        const char* name;
        const char* commands;
        double budgetToFloor;
        /// What the process may hold with the window open, all of the game's half and the driver's copies included.
        double budgetMegabytes;
    } scenes[] = {{"title", "size 1280 720\ntitle\n", 0.7, 250}, {"map", "start\n", 0.7, 250}, {"level", "level 1\n", 1.28, 300}};
    for ([[maybe_unused]] auto _ : state)
        for (const auto& [name, commands, budgetToFloor, budgetMegabytes] : scenes)
        {
            if (!script.Run(commands))
            {
                state.SkipWithError((std::string("the ") + name + " did not open: " + output.str()).c_str());
                return;
            }
            int drawn = 0;
            // The floor just before and just after, since the load of a shared machine wanders within seconds.
            const double floorBefore = CoresOfTheFloor();
            const double cores = CoresAtRest(window, drawn);
            const double floorNear = (floorBefore + CoresOfTheFloor()) / 2;
            figures.Add(std::string(name) + "_cores", cores);
            figures.Add(std::string(name) + "_frames_drawn_a_second", static_cast<double>(drawn) / secondsMeasured);
            figures.Add(std::string(name) + "_ratio_to_floor", floorNear > 0 ? cores / floorNear : 0.0, budgetToFloor);
            figures.Add(std::string(name) + "_rss_mb", Megabytes(), budgetMegabytes);
        }
    figures.Add("peak_rss_mb", Megabytes("VmHWM:"));
}
BENCHMARK(RestOfTheGame)->Unit(benchmark::kMillisecond)->Iterations(1);

}
}
