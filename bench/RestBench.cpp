#include "Alone.h"
#include "Floor.h"
#include "boot/loading/Controllers.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"
#include "engine/render/backend/GraphicsDevice.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "map/LocationMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "playtest/script/LevelPlayer.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <malloc.h>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The game left alone: what a second of it costs the processor in its window, off screen, run by the game's own loop in
// real time (each step recorded and drawn only when its picture changes, and then only where it does, the loop sleeping
// until the next step between them), against the floor drawing sixty frames of the same size; and what it holds in memory,
// by kind.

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

/// A figure of the process's memory in megabytes: the resident whole by default, its peak, or the part of it that the
/// program's and the libraries' files map.
double Megabytes(const std::string& field = "VmRSS:")
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024.0;
    return 0.0;
}

constexpr int stepsASecond = 60;
/// The first level of the story that teaches nothing: the nine before it each hold a lesson, a hint over a dimmed board.
constexpr int ordinaryLevel = 10;
constexpr int secondsMeasured = 3;
/// Long enough for the device to let go of what the scene before showed, and of what the scene drew only at its start.
constexpr int settleSeconds = 6;

/// The cores that a second of the scene as it stands takes, as the game's own loop runs it in real time: the steps, and the
/// pictures that the window draws of them when they change, the loop sleeping until the next step between them.
double CoresAtRest(Window& window, double& framesDrawnASecond)
{
    // Some seconds to settle, as a player's eye would.
    for (int step = 0; step < settleSeconds * stepsASecond; ++step)
    {
        Loop::Step();
        window.Present();
    }
    using Clock = std::chrono::steady_clock;
    const std::uint64_t shownBefore = Screen::framesShown();
    const double start = ProcessSeconds();
    const auto startedAt = Clock::now();
    const auto end = startedAt + std::chrono::seconds(secondsMeasured);
    RunPaced(window, [&] { return Clock::now() >= end; });
    // The rasteriser may still be drawing the last frames shown: their cost is the scene's too, and a wait that let more of
    // them queue would otherwise look cheaper than it is.
    glFinish();
    const double spent = ProcessSeconds() - start;
    const double seconds = std::chrono::duration<double>(Clock::now() - startedAt).count();
    framesDrawnASecond = static_cast<double>(Screen::framesShown() - shownBefore) / seconds;
    return spent / seconds;
}

/// What the device's copies of textures hold, which the resident whole counts too.
double TexturesMegabytes()
{
    return static_cast<double>(GraphicsDevice::current().TextureBytes()) / (1 << 20);
}

/// The floor, made once; and what it holds in memory of its own, beyond the libraries that the game maps too.
bench::Floor& TheFloor(double* ownMegabytes = nullptr)
{
    static double held = 0;
    static bench::Floor& floor = []() -> bench::Floor& {
        const double before = Megabytes("RssAnon:");
        auto& made = *new bench::Floor;
        made.DrawFrame();
        held = Megabytes("RssAnon:") - before;
        return made;
    }();
    if (ownMegabytes)
        *ownMegabytes = held;
    return floor;
}

/// A scene's cost for each frame that it drew against the floor's for each of its sixty: a machine too loaded to draw every
/// frame would otherwise flatter a scene by its frames dropped. A scene that draws under a frame a second is judged on its
/// cores.
double RatioPerFrame(double cores, double framesDrawnASecond, double floorCores)
{
    // A floor that took no processor measured nothing, and a ratio to it is no figure.
    if (floorCores <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (framesDrawnASecond < 1)
        return cores / floorCores;
    return cores / framesDrawnASecond / (floorCores / stepsASecond);
}

/// The cores that the floor takes to draw sixty frames a second.
double CoresOfTheFloor()
{
    bench::Floor& floor = TheFloor();
    floor.DrawFrame();
    const double start = ProcessSeconds();
    for (int frame = 0; frame < stepsASecond * secondsMeasured; ++frame)
        floor.DrawFrame();
    return (ProcessSeconds() - start) / secondsMeasured;
}

/// From the map into its next level as a player goes, by the play button and the play window, up to the level's opening.
void EnterTheLevel(playtest::Script& script)
{
    script.StepUntil(
        [] {
            const auto& map = Controllers::locationMap();
            return map && map->isReady && map->playButton && map->playButton->visible;
        },
        "the play button");
    script.Step(30);
    script.Click(script.ScreenPointOf(*script.Find("PlayButton")));
    script.StepUntil([] { return static_cast<bool>(FindObject("Window/Button")); }, "the play window");
    script.Step(30);
    script.Click(script.ScreenPointOf(*script.Find("Window/Button")));
    script.StepUntil(
        [] {
            return SceneController::instance() && SceneController::instance()->status &&
                   SceneController::instance()->status->isReady();
        },
        "the level's opening");
}

/// Leaves the level by its pause menu, drawing each step in the window as the game does; gives the seconds until the map is
/// ready again, its pages loaded and drawn.
double BackToTheMap(playtest::Script& script, Window& window)
{
    const auto start = std::chrono::steady_clock::now();
    SceneController::instance()->BackToLocation(false, true, false);
    for (int step = 0; step < playtest::Script::patienceSeconds * stepsASecond; ++step)
    {
        Loop::Step();
        window.Present();
        const auto& map = Controllers::locationMap();
        if (map && map->isReady && !SceneController::instance())
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    script.StepUntil([] { return false; }, "the map after the level");
    return 0;
}

/// What the game holds on the title, the manor and in a level without a window, in a process of its own that draws
/// nothing: the megabytes of each, in that order, or none when it failed. It plays in a copy of the game's folder, so that
/// what it saves is not where the run with the window starts from.
std::vector<double> MegabytesWithoutAWindow()
{
    int pipeEnds[2] = {};
    if (pipe(pipeEnds) != 0)
        return {};
    const TemporaryDirectory home;
    std::error_code copied;
    std::filesystem::copy(Application::persistentDataPath(), home.path(), std::filesystem::copy_options::recursive, copied);
    const pid_t child = fork();
    if (child == 0)
    {
        close(pipeEnds[0]);
        Application::SetPersistentDataPath(home.path());
        std::ostringstream output;
        playtest::Script script{output};
        std::vector<double> held;
        const auto settle = [&] {
            script.Step(settleSeconds * stepsASecond);
            held.push_back(Megabytes());
        };
        try
        {
            if (script.Run("size 1280 720\ntitle\n"))
                settle();
            if (script.Run("start\n"))
                settle();
            EnterTheLevel(script);
            settle();
        }
        catch (const std::exception& error)
        {
            fmt::print(stderr, "memory without a window: {} measured of 3: {}\n{}", held.size(), error.what(), output.str());
        }
        [[maybe_unused]] const auto written = write(pipeEnds[1], held.data(), held.size() * sizeof(double));
        _exit(0);
    }
    close(pipeEnds[1]);
    std::vector<double> held(3);
    const auto read = child > 0 ? ::read(pipeEnds[0], held.data(), held.size() * sizeof(double)) : 0;
    close(pipeEnds[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    held.resize(read > 0 ? static_cast<std::size_t>(read) / sizeof(double) : 0);
    return held;
}

/// The title, the manor, the lesson that a new game enters from it, the manor once the lesson is left, and an ordinary level,
/// each left alone. Each budget of
/// processor time is half the ratio to the floor that the scene had before the game drew only what changed: 3.5 cores on
/// the title and the map, 6.4 in a level, beside the floor's 2.5; it is judged for each frame drawn.
void RestOfTheGame(benchmark::State& state)
{
    // What the process holds is the game's alone in a process of its own.
    if (bench::MeasuredAlone(state, "RestOfTheGame"))
        return;
    // From a new game, as a player's first run: the benchmarks before may have played on in a game of their own.
    if (GameState::saveIsLoaded)
        GameState::NewGame("");
    // First, while the process has drawn nothing.
    const std::vector<double> withoutAWindow = MegabytesWithoutAWindow();
    std::ostringstream output;
    playtest::Script script{output};
    const double floorCores = CoresOfTheFloor();
    // The game's own window, off screen, at the floor's size.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window("Bench");
    bench::Figures figures(state);
    figures.Add("floor_cores", floorCores);
    double floorHeld = 0;
    TheFloor(&floorHeld);
    figures.Add("floor_own_mb", floorHeld);
    // Without a window a scene holds its own records, sounds and scripts, no copies of pictures: 73, 69 and 73 MB when these
    // budgets were set. Half as much again is no wandering of the heap but something new that a scene holds, or keeps of
    // the one before.
    const std::pair<const char*, double> headless[] = {
        {"title_without_window_mb", 110}, {"map_without_window_mb", 105}, {"level_without_window_mb", 110}};
    for (std::size_t scene = 0; scene < withoutAWindow.size() && scene < std::size(headless); ++scene)
        figures.Add(headless[scene].first, withoutAWindow[scene], headless[scene].second);
    // A child that failed or crashed leaves figures missing, and that fails the run.
    figures.Add(
        "without_window_scenes_missing",
        static_cast<double>(std::size(headless)) - static_cast<double>(std::min(withoutAWindow.size(), std::size(headless))), 0);
    const auto run = [&](const char* commands) {
        if (!script.Run(commands))
            throw std::runtime_error("");
    };
    const struct
    {
        const char* name;
        std::function<void()> open;
        double budgetToFloor;
        /// What the process may hold with the window open, all of the game's half and the driver's copies included.
        double budgetMegabytes;
    } scenes[] = {{"title", [&] { run("size 1280 720\ntitle\n"); }, 0.7, 250},
                  {"map", [&] { run("start\n"); }, 0.7, 250},
                  // A new game's next level is the first lesson: a hint over the dimmed board.
                  {"lesson", [&] { EnterTheLevel(script); }, 1.28, 300},
                  {"map_after_level", [&] { figures.Add("back_to_map_seconds", BackToTheMap(script, window)); }, 0.7, 250},
                  // Two more rounds into the level and back: what the map holds after them is what it held after the first.
                  {"map_after_three_levels",
                   [&] {
                       for (int round = 0; round < 2; ++round)
                       {
                           EnterTheLevel(script);
                           BackToTheMap(script, window);
                       }
                   },
                   0.7, 250}};
    std::map<std::string, double> held;
    // Opens the scene and measures it left alone; false once it did not open, and the run has failed.
    const auto measure = [&](const char* name, const std::function<void()>& open, double budgetToFloor, double budgetMegabytes) {
        try
        {
            open();
        }
        catch (const std::exception& error)
        {
            state.SkipWithError((std::string("the ") + name + " did not open: " + error.what() + output.str()).c_str());
            return false;
        }
        double drawn = 0;
        // The floor just before and just after, since the load of a shared machine wanders within seconds.
        const double floorBefore = CoresOfTheFloor();
        const double cores = CoresAtRest(window, drawn);
        const std::string prefix = std::string(name) + "_";
        // Without what the floor holds of its own: the benchmark's, not the game's.
        double floorHeld = 0;
        TheFloor(&floorHeld);
        held[name] = Megabytes() - floorHeld;
        figures.Add(prefix + "rss_mb", held[name], budgetMegabytes);
        held[prefix + "textures"] = TexturesMegabytes();
        figures.Add(prefix + "textures_mb", held[prefix + "textures"]);
        figures.Add(prefix + "files_mb", Megabytes("RssFile:"));
        // The heap split: what is allocated (the game's and the driver's alike), and what is free but still kept, as the
        // rasteriser's blocks of frames drawn and given back leave it.
        const auto heap = mallinfo2();
        held[prefix + "heap"] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
        figures.Add(prefix + "heap_in_use_mb", held[prefix + "heap"]);
        figures.Add(prefix + "heap_free_kept_mb", static_cast<double>(heap.fordblks) / (1 << 20));
        const double floorNear = (floorBefore + CoresOfTheFloor()) / 2;
        figures.Add(prefix + "cores", cores);
        figures.Add(prefix + "frames_drawn_a_second", drawn);
        figures.Add(prefix + "cores_ratio_to_floor",
                    floorNear > 0 ? cores / floorNear : std::numeric_limits<double>::quiet_NaN());
        figures.Add(prefix + "ratio_to_floor", RatioPerFrame(cores, drawn, floorNear), budgetToFloor);
        return true;
    };
    for ([[maybe_unused]] auto _ : state)
        for (const auto& [name, open, budgetToFloor, budgetMegabytes] : scenes)
            if (!measure(name, open, budgetToFloor, budgetMegabytes))
                return;
    // Two rounds more, the map left alone after each as above: its heap in use wanders by a megabyte or two from one to
    // the next (the rasteriser's blocks of the frames in hand, taken and given back as it draws), so the growth is judged on
    // the median of the three maps after the third level and on. The device's copies of the map's own pages are apart from
    // it: they follow what the map's life drew in the last seconds (a spark drawn larger for a moment, the owl's flight, a
    // gesture of the hero's), which each change to the game's timing moves, by over a megabyte from one map to the next. That
    // nothing of the levels stays among them is the device's own test.
    const auto withoutCopies = [&](const std::string& name) { return held[name] - held[name + "_textures"]; };
    std::vector<double> mapsAfter = {withoutCopies("map_after_three_levels")};
    std::vector<double> heapsAfter = {held["map_after_three_levels_heap"]};
    std::vector<double> copiesAfter = {held["map_after_three_levels_textures"]};
    for (int round = 0; round < 2 && !state.error_occurred(); ++round)
    {
        try
        {
            EnterTheLevel(script);
            BackToTheMap(script, window);
        }
        catch (const std::exception& error)
        {
            state.SkipWithError((std::string("the map after more levels did not open: ") + error.what()).c_str());
            return;
        }
        double drawn = 0;
        CoresAtRest(window, drawn);
        double floorHeld = 0;
        TheFloor(&floorHeld);
        const double copies = TexturesMegabytes();
        mapsAfter.push_back(Megabytes() - floorHeld - copies);
        copiesAfter.push_back(copies);
        const auto heap = mallinfo2();
        heapsAfter.push_back(static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
    }
    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    // The first level leaves the map what its first load brought (the pictures that the levels share); the levels after it
    // leave nothing more: the map holds what it held after the first, within a megabyte.
    figures.Add("map_growth_after_first_level_mb", median(mapsAfter) - withoutCopies("map_after_level"), 1);
    figures.Add("map_heap_growth_after_first_level_mb", median(heapsAfter) - held["map_after_level_heap"]);
    figures.Add("map_copies_growth_after_first_level_mb", median(copiesAfter) - held["map_after_level_textures"]);
    figures.Add("map_after_five_levels_rss_mb", mapsAfter.back() + copiesAfter.back());
    // An ordinary level, no lesson in it, left alone: opened as the game opens a level, the manor put away behind it.
    if (!state.error_occurred())
        measure("level", [&] { run(fmt::format("level {}\n", ordinaryLevel).c_str()); }, 1.28, 300);
    // The most the process held at any moment, without the floor's own as above. Between two scenes the one going and the
    // one coming may both be held for a moment; beyond twice the most that one scene may hold (a level's 300 MB), a change
    // of scenes holds more than both of them whole.
    double floorHeldAtTheEnd = 0;
    TheFloor(&floorHeldAtTheEnd);
    figures.Add("peak_rss_mb", Megabytes("VmHWM:") - floorHeldAtTheEnd, 600);
}
BENCHMARK(RestOfTheGame)->Unit(benchmark::kMillisecond)->Iterations(1);

}
}
