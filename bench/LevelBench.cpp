#include "Alone.h"
#include "Floor.h"
#include "Overdraw.h"
#include "ThreadClock.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/files/TileMapLevelLoader.h"
#include "debug/bot/BotTurnController.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/backend/GraphicsDevice.h"
#include "engine/scene/Loop.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "level/tutorial/TutorialSceneController.h"
#include "playtest/script/LevelPlayer.h"
#include "ui/system/WindowManager.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <malloc.h>

// The budgets of a level, measured on the levels of the story without a window. Each benchmark fails when its figure
// is over budget; the counters give the figure itself.

namespace game
{
namespace
{

using Clock = ThreadClock;

double MillisecondsBetween(Clock::time_point start, Clock::time_point end)
{
    return end - start;
}

double Percentile(std::vector<double> values, std::size_t percent)
{
    if (values.empty())
        return 0.0;
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

/// The levels of the story that the build holds, from 1 up to the first that is missing. The game must be open.
int StoryLevels()
{
    static const int count = [] {
        int level = 1;
        while (TileMapLevelLoader().LoadLevel(LevelType::Narrative, level))
            ++level;
        return level - 1;
    }();
    return count;
}

/// The time of every step that runs while it exists.
class StepTimes
{
public:
    StepTimes()
        : starts(engine::Loop::On(engine::Loop::Stage::Input).Subscribe([this] { start = Clock::now(); })),
          ends(engine::Loop::On(engine::Loop::Stage::EndOfStep).Subscribe([this] {
              times.push_back(MillisecondsBetween(start, Clock::now()));
          }))
    {
    }

    std::vector<double> times;

private:
    Clock::time_point start;
    engine::Subscription starts;
    engine::Subscription ends;
};

/// The resident memory of the process, or the part of it of one kind: "RssFile:" the pages of the program's, the libraries'
/// and the bundles' files that it maps.
double ResidentMegabytes(const std::string& field = "VmRSS:")
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024.0;
    return 0.0;
}

/// What the program's allocations hold of the heap, without its free room.
double HeapInUseMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// A game with its bundles open, and a level of the story in it.
struct Game
{
    Game() { player.OpenGame(); }

    /// False for a level whose opening waits for a hand, as a lesson's does.
    bool Play(int level)
    {
        try
        {
            CloseWhatTheLastLevelLeft();
            player.Load(level);
            player.AwaitOpening();
            player.Settle();
            return true;
        }
        catch (const playtest::CommandFailed& failure)
        {
            fmt::print(stderr, "level {}: {}\n", level, failure.what());
            return false;
        }
    }

    /// A level lost for want of moves leaves its offer of more open, and the next level's opening waits until no window
    /// stands: they are turned down, as a player who goes on to another level would.
    void CloseWhatTheLastLevelLeft()
    {
        constexpr int stepsBetweenTries = 30;
        constexpr int tries = 20;
        const auto& windows = WindowManager::instance();
        for (int tried = 0; tried < tries && windows->IsOpened(true); ++tried)
        {
            windows->CloseAll();
            script.Step(stepsBetweenTries);
        }
    }

    static bool IsOver() { return !playtest::LevelPlayer::scene() || playtest::LevelPlayer::scene()->status->isEnd(); }

    /// A lesson's step that is not a swap is played as a player plays it: a tap where the step holds the board
    /// (`boardHeld`: the bot finds no swap on it) to tell something, or shows the mortar, whose button is pressed when the
    /// tap did not end the step; and the armed mortar strikes the cell that the step marks. The swaps are the bot's. False
    /// when no such step waits.
    bool TakeTheLessonsStep(bool boardHeld)
    {
        const auto lesson = playtest::LevelPlayer::scene().As<TutorialSceneController>();
        if (!lesson || !lesson->status->isTutorial() || !lesson->isCanTakeMove)
            return false;
        const auto& status = *lesson->status;
        if (status.isMortar())
        {
            const auto marked = MarkedCell(*lesson);
            if (!marked)
                return false;
            player.Tap(*marked);
            player.Settle();
            return true;
        }
        if (lesson->IsMortarStep() && std::exchange(tappedAMortarStep, false))
        {
            if (!script.Run("tap MortarButton"))
                return false;
            // Armed, the mortar holds the board, which no settling sees at rest, until the next step asks for its strike.
            script.StepUntil([&] { return status.isMortar() && (lesson->isCanTakeMove || !status.isTutorial()); },
                             "the lesson to ask for the mortar's strike");
            return true;
        }
        if (!boardHeld)
            return false;
        tappedAMortarStep = lesson->IsMortarStep();
        script.Click(engine::Screen::size() / 2.0f);
        player.Settle();
        return true;
    }

    /// Plays on, a quarter of a second at a time out of `patience` frames, until the board has a swap to take: after a
    /// lesson, a level may hold them off a while, as the hint of its gravity does. False when the patience ran out.
    bool AwaitASwap(int& patience)
    {
        constexpr int framesAtATime = 15;
        while (patience > 0)
        {
            script.Step(framesAtATime);
            patience -= framesAtATime;
            if (Game::IsOver() || BotTurnController(playtest::LevelPlayer::scene()).FindRandomMove().isMove())
                return true;
        }
        return false;
    }

    static std::optional<engine::Vec2i> MarkedCell(const TutorialSceneController& lesson)
    {
        for (const auto& cell : playtest::LevelPlayer::board()->AllCells())
            if (lesson.IsThereMarkerWithCoordintaes(cell->coordinates().x, cell->coordinates().y))
                return cell->coordinates();
        return std::nullopt;
    }

    std::ostringstream output;
    playtest::Script script{output};
    playtest::LevelPlayer player{script};
    /// The last step of a lesson taken was one that shows the mortar, and was tapped.
    bool tappedAMortarStep = false;
};

/// The bot's best swaps on every level of the story, each level to its end, its lessons taken as a player takes them; a
/// level that does not open fails it, and so does one that the bot cannot play to its end. The budgets, in the
/// thread's processor time, are 100 ms for the search at the median, and 1 ms at the 99th percentile for the steps of
/// play between searches.
void StepsAndSearchesOfTheStory(benchmark::State& state)
{
    Game game;
    std::vector<double> searches;
    std::vector<double> steps;
    int skipped = 0;
    int unended = 0;
    for ([[maybe_unused]] auto _ : state)
        for (int level = 1; level <= StoryLevels(); ++level)
        {
            if (!game.Play(level))
            {
                ++skipped;
                continue;
            }
            // A lesson's step that the taps do not end, or a board that takes no swap, would hold the level for good.
            constexpr int mostLessonTapsInARow = 10;
            constexpr int patienceFrames = 5 * 60;
            int lessonTaps = 0;
            int patience = patienceFrames;
            while (!Game::IsOver())
            {
                if (lessonTaps < mostLessonTapsInARow)
                {
                    const StepTimes timed;
                    if (game.TakeTheLessonsStep(false))
                    {
                        ++lessonTaps;
                        steps.insert(steps.end(), timed.times.begin(), timed.times.end());
                        continue;
                    }
                }
                const auto start = Clock::now();
                const auto best = BotTurnController(playtest::LevelPlayer::scene()).FindBestMove();
                const double searched = MillisecondsBetween(start, Clock::now());
                const StepTimes timed;
                // A board that a lesson holds has no swap to find: the lesson's step is taken, and the search is none.
                if (!best.isMove())
                {
                    if ((++lessonTaps <= mostLessonTapsInARow && game.TakeTheLessonsStep(true)) || game.AwaitASwap(patience))
                    {
                        steps.insert(steps.end(), timed.times.begin(), timed.times.end());
                        continue;
                    }
                    ++unended;
                    break;
                }
                searches.push_back(searched);
                lessonTaps = 0;
                patience = patienceFrames;
                game.player.Swap(best.startCell->coordinates(), best.targetCell->coordinates());
                game.player.Settle();
                steps.insert(steps.end(), timed.times.begin(), timed.times.end());
            }
        }
    bench::Figures figures(state);
    figures.Add("levels", StoryLevels());
    figures.Add("levels_skipped", skipped, 0);
    figures.Add("levels_unended", unended, 0);
    figures.Add("searches", static_cast<double>(searches.size()));
    figures.Add("steps", static_cast<double>(steps.size()));
    figures.Add("step_ms_max", Percentile(steps, 100));
    figures.Add("search_ms_p50", Percentile(searches, 50), 100.0);
    figures.Add("step_ms_p99", Percentile(steps, 99), 1.0);
}
BENCHMARK(StepsAndSearchesOfTheStory)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The processor time of the whole process, in milliseconds.
double ProcessMilliseconds()
{
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) * 1e-6;
}

/// What each level of the story takes to read and to build, until its scene has woken; the budget is 150 ms of work at
/// the median, and a level that does not open fails it.
void LoadOfALevel(benchmark::State& state)
{
    Game game;
    game.Play(1);
    std::vector<double> loads;
    int skipped = 0;
    for ([[maybe_unused]] auto _ : state)
        for (int level = 1; level <= StoryLevels(); ++level)
        {
            game.CloseWhatTheLastLevelLeft();
            try
            {
                const double start = ProcessMilliseconds();
                game.player.Load(level);
                loads.push_back(ProcessMilliseconds() - start);
                state.PauseTiming();
                game.player.AwaitOpening();
                state.ResumeTiming();
            }
            catch (const playtest::CommandFailed& failure)
            {
                fmt::print(stderr, "level {}: {}\n", level, failure.what());
                ++skipped;
            }
        }
    bench::Figures figures(state);
    figures.Add("levels", static_cast<double>(loads.size()));
    figures.Add("levels_skipped", skipped, 0);
    figures.Add("load_ms_p50", loads.empty() ? 0.0 : Percentile(loads, 50), 150.0);
    figures.Add("load_ms_max", loads.empty() ? 0.0 : Percentile(loads, 100));
}
BENCHMARK(LoadOfALevel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);

/// Only the reading of the file, tile sets and all.
void ReadOfALevelFile(benchmark::State& state)
{
    Game game;
    int level = 0;
    for ([[maybe_unused]] auto _ : state)
    {
        TileMapLevelLoader loader;
        benchmark::DoNotOptimize(loader.LoadLevel(LevelType::Narrative, level++ % StoryLevels() + 1));
    }
}
BENCHMARK(ReadOfALevelFile)->Unit(benchmark::kMillisecond);

/// The draw calls of each level of the story at 1280x720, the most of which counts; the budget is 50. So for the overdraw
/// of each drawn whole: the screens that its triangles cover, within 4.5, of which 3.5 blended, and the layers that cover all
/// the screen, two.
/// The whole frame of a few levels at rest, from the first lessons to the last level, read back, is measured against the
/// floor, an equal share of the frames each; its budget is 1.25.
void FrameOfALevel(benchmark::State& state)
{
    constexpr double budgetToFloor = 1.25;
    Game game;
    engine::Screen::SetSize(bench::Floor::width, bench::Floor::height);
    constexpr double mostScreensCovered = 4.5;
    // The backdrop is opaque and drawn without blending: what blends stays within the screens covered less that one.
    constexpr double mostScreensBlended = mostScreensCovered - 1.0;
    /// A level's backdrop and the painted layer before it.
    constexpr int mostFullScreenLayers = 2;
    int drawCalls = 0;
    double covered = 0.0;
    double blended = 0.0;
    int fullScreenLayers = 0;
    int skipped = 0;
    for (int level = 1; level <= StoryLevels(); ++level)
    {
        if (!game.Play(level))
        {
            ++skipped;
            continue;
        }
        engine::DrawList list;
        engine::Screen::Record(list);
        // Drawn once, so that what its pictures' copies hold is known.
        engine::Screen::Capture();
        drawCalls = std::max(drawCalls, list.drawCalls());
        covered = std::max(covered, bench::ScreensCovered(list));
        blended = std::max(blended, bench::ScreensBlended(list));
        fullScreenLayers = std::max(fullScreenLayers, bench::FullScreenLayers(list));
    }
    bench::Figures figures(state);
    figures.Add("draw_calls", drawCalls, 50);
    figures.Add("levels_skipped", skipped, 0);
    figures.Add("screens_covered_most", covered, mostScreensCovered);
    figures.Add("screens_blended_most", blended, mostScreensBlended);
    figures.Add("full_screen_layers_most", fullScreenLayers, mostFullScreenLayers);
    const std::vector<int> atRest = {1, 8, 20, 30, 45, StoryLevels()};
    const int framesEach = bench::framesMeasured / static_cast<int>(atRest.size());
    int frame = 0;
    int notOpened = 0;
    const auto nextLevel = [&] {
        if (frame % framesEach == 0 && frame / framesEach < static_cast<int>(atRest.size()))
            notOpened += game.Play(atRest[static_cast<std::size_t>(frame / framesEach)]) ? 0 : 1;
        ++frame;
    };
    bench::MeasureSceneAgainstFloor(state, figures, budgetToFloor, nextLevel);
    figures.Add("levels_measured_at_rest", static_cast<double>(atRest.size()));
    figures.Add("levels_at_rest_not_opened", notOpened, 0);
}
BENCHMARK(FrameOfALevel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::framesMeasured);

/// The frame of a level while its gems fall: the bot's best swap, and each frame of the matches, falls and cascades that
/// follow it until the board rests, read back and measured against the floor. The swap is made between the frames
/// measured, and a level that ends is played again. With `drawnWhole`, each frame is drawn whole, nothing kept of the one
/// before, as the first frame of a level or one after a window closes is.
void MeasureGemsFalling(benchmark::State& state, double budgetToFloor, bool drawnWhole)
{
    /// A level of the story past its lessons, with moves enough for many swaps: a garden of hungry flowers by candlelight.
    constexpr int level = 8;
    /// Swaps tried in a row before the level is taken to be stuck.
    constexpr int triesToMove = 5;
    Game game;
    engine::Screen::SetSize(bench::Floor::width, bench::Floor::height);
    if (!game.Play(level))
    {
        state.SkipWithError(fmt::format("level {} does not open", level).c_str());
        return;
    }
    const auto moving = [] { return !Game::IsOver() && !playtest::LevelPlayer::scene()->status->isStaticArea(); };
    int swaps = 0;
    int framesAtRest = 0;
    const auto startACascade = [&] {
        for (int tried = 0; !moving() && tried < triesToMove; ++tried)
        {
            if (Game::IsOver())
                game.Play(level);
            const auto best = BotTurnController(playtest::LevelPlayer::scene()).FindBestMove();
            if (!best.isMove())
            {
                game.Play(level);
                continue;
            }
            game.player.Swap(best.startCell->coordinates(), best.targetCell->coordinates());
            ++swaps;
        }
        framesAtRest += moving() ? 0 : 1;
    };
    auto& device = engine::GraphicsDevice::current();
    device.SetReadingsDrawnWhole(drawnWhole);
    bench::Figures figures(state);
    bench::MeasureSceneAgainstFloor(state, figures, budgetToFloor, startACascade);
    device.SetReadingsDrawnWhole(false);
    figures.Add("swaps", swaps);
    // Every frame measured shows gems on the move.
    figures.Add("frames_at_rest", framesAtRest, 0);
}

/// A level's frame while its gems fall, drawn only where it changed; its budget is 1.25.
void FrameOfALevelWithGemsFalling(benchmark::State& state)
{
    MeasureGemsFalling(state, 1.25, false);
}
BENCHMARK(FrameOfALevelWithGemsFalling)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::framesMeasured);

/// The same frames each drawn whole; its budget is 1.25 too.
void FrameOfALevelDrawnWhole(benchmark::State& state)
{
    MeasureGemsFalling(state, 1.25, true);
}
BENCHMARK(FrameOfALevelDrawnWhole)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::framesMeasured);

/// The first cascade of a level as a player sees it: a second at rest, drawn each step, then the bot's best swap and the
/// three seconds after it, of matches, falls and goals counted, each step drawn. The figure is the longest of those steps
/// with its frame, in the processor time of the game's thread, beside the median and the longest on the wall clock; its
/// budget is a frame at sixty a second. The steps longer than that, and the copies of pictures that the device made in
/// them, are counted too.
void FirstCascadeOfALevel(benchmark::State& state)
{
    /// The first level of the story without a lesson, whose goals' panel counts what the cascade collects.
    constexpr int level = 10;
    constexpr int stepsAtRest = 60;
    constexpr int stepsMeasured = 180;
    constexpr double budgetMilliseconds = 1000.0 / 60.0;
    Game game;
    engine::Screen::SetSize(bench::Floor::width, bench::Floor::height);
    if (!game.Play(level))
    {
        state.SkipWithError(fmt::format("level {} does not open", level).c_str());
        return;
    }
    // A device of its own, on the context that a first reading opens off screen, so that its copies can be counted.
    engine::Texture(1, 1, std::make_shared<engine::DrawList>()).ReadPixels();
    engine::GlDevice device;
    engine::GraphicsDevice::SetCurrent(&device);
    std::vector<double> frames;
    std::vector<double> wallFrames;
    const auto frame = [&] {
        const auto start = Clock::now();
        const auto startOnTheWall = std::chrono::steady_clock::now();
        engine::Loop::Step();
        engine::Screen::Capture();
        frames.push_back(MillisecondsBetween(start, Clock::now()));
        wallFrames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startOnTheWall).count());
    };
    for (int step = 0; step < stepsAtRest; ++step)
        frame();
    frames.clear();
    wallFrames.clear();
    const std::uint64_t madeBefore = device.TexturesMade();
    int stepsMoving = 0;
    for ([[maybe_unused]] auto _ : state)
    {
        const auto best = BotTurnController(playtest::LevelPlayer::scene()).FindBestMove();
        if (!best.isMove())
        {
            state.SkipWithError(fmt::format("level {} has no move", level).c_str());
            engine::GraphicsDevice::SetCurrent(nullptr);
            return;
        }
        game.player.Swap(best.startCell->coordinates(), best.targetCell->coordinates());
        for (int step = 0; step < stepsMeasured && !Game::IsOver(); ++step)
        {
            frame();
            stepsMoving += playtest::LevelPlayer::scene()->status->isStaticArea() ? 0 : 1;
        }
    }
    engine::GraphicsDevice::SetCurrent(nullptr);
    bench::Figures figures(state);
    figures.Add("steps_moving", stepsMoving);
    figures.Add("frame_ms_p50", Percentile(frames, 50));
    figures.Add("longest_frame_ms", Percentile(frames, 100), budgetMilliseconds);
    figures.Add("longest_frame_wall_ms", Percentile(wallFrames, 100));
    figures.Add("frames_over_a_frame_at_sixty",
                static_cast<double>(std::ranges::count_if(frames, [](double ms) { return ms > budgetMilliseconds; })));
    figures.Add("copies_of_pictures_made", static_cast<double>(device.TexturesMade() - madeBefore));
}
BENCHMARK(FirstCascadeOfALevel)->Unit(benchmark::kMillisecond)->Iterations(1);

/// 200 levels in a row, each played a little, in a process of its own; the budget is 150 MB. Each hundred plays the same
/// levels in the same order, so that what the process holds after a level of the second beside what it held after the same
/// level of the first is growth; its budget is 1 MB over the last hundred, and a level that does not open fails it. A level
/// may leave the heap larger for a moment, until the next scene gives its free pages back: the growth is the median over
/// the last ten levels of the hundred, not the level that happens to be last.
void MemoryOver200Levels(benchmark::State& state)
{
    if (bench::MeasuredAlone(state, "MemoryOver200Levels"))
        return;
    constexpr int levels = 200;
    constexpr int round = 100;
    constexpr int levelsCompared = 10;
    Game game;
    const double open = ResidentMegabytes();
    double afterTen = 0.0;
    double afterHundred = 0.0;
    /// After each of the last levels of each hundred: what the process holds, of which the heap's allocations and the
    /// files' pages.
    struct Held
    {
        double resident = 0.0;
        double heap = 0.0;
        double files = 0.0;
    };
    std::vector<Held> first;
    std::vector<Held> second;
    int skipped = 0;
    for ([[maybe_unused]] auto _ : state)
        for (int played = 0; played < levels; ++played)
        {
            const bool isPlaying = game.Play(played % round % StoryLevels() + 1);
            skipped += isPlaying ? 0 : 1;
            const auto best =
                isPlaying ? BotTurnController(playtest::LevelPlayer::scene()).FindBestMove() : BotTurnController::BestResult();
            if (best.isMove())
            {
                game.player.Swap(best.startCell->coordinates(), best.targetCell->coordinates());
                game.player.Settle();
            }
            if (played == 9)
                afterTen = ResidentMegabytes();
            if (played == round - 1)
                afterHundred = ResidentMegabytes();
            if (played % round >= round - levelsCompared)
                (played < round ? first : second)
                    .push_back({ResidentMegabytes(), HeapInUseMegabytes(), ResidentMegabytes("RssFile:")});
        }
    const auto growth = [&](double Held::* part) {
        std::vector<double> grown;
        for (std::size_t level = 0; level < std::min(first.size(), second.size()); ++level)
            grown.push_back(second[level].*part - first[level].*part);
        return Percentile(grown, 50);
    };
    const double atEnd = ResidentMegabytes();
    bench::Figures figures(state);
    figures.Add("levels_skipped", skipped, 0);
    figures.Add("rss_mb_game_open", open);
    figures.Add("rss_mb_after_10", afterTen);
    figures.Add("rss_mb_after_100", afterHundred);
    figures.Add("growth_mb_over_last_100", growth(&Held::resident), 1.0);
    // Of which the allocations still held: what is left of the growth is the heap's free room that is not handed back.
    figures.Add("heap_growth_mb_over_last_100", growth(&Held::heap));
    // And of the files' pages: parts of the bundles read for the first time (a piece that the first hundred never met).
    figures.Add("files_growth_mb_over_last_100", growth(&Held::files));
    // The last level alone, as it stood: the heap that it left for a moment counts here.
    figures.Add("growth_mb_at_the_last_level", atEnd - afterHundred);
    figures.Add("rss_mb", atEnd, 150.0);
}
BENCHMARK(MemoryOver200Levels)->Unit(benchmark::kMillisecond)->Iterations(1);

}
}
