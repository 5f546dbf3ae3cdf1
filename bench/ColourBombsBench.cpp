#include "Floor.h"
#include "engine/scene/Loop.h"
#include "level/scene/SceneController.h"
#include "playtest/script/LevelPlayer.h"
#include "state/GameState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>

// The heaviest single turn that a board can take. Its steps are timed by the processor time of the game's thread, which
// a shared machine's load does not stretch as it stretches the time on the clock; both are given.

namespace game
{
namespace
{

double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

double ClockMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The slowest step that runs while it exists, by processor time and by the clock.
class SlowestStep
{
public:
    SlowestStep()
        : starts(engine::Loop::On(engine::Loop::Stage::Input).Subscribe([this] {
              startThread = ThreadMilliseconds();
              startClock = ClockMilliseconds();
          })),
          ends(engine::Loop::On(engine::Loop::Stage::EndOfStep).Subscribe([this] {
              thread = std::max(thread, ThreadMilliseconds() - startThread);
              clock = std::max(clock, ClockMilliseconds() - startClock);
          }))
    {
    }

    double thread = 0.0;
    double clock = 0.0;

private:
    double startThread = 0.0;
    double startClock = 0.0;
    engine::Subscription starts;
    engine::Subscription ends;
};

/// Two colour bombs swapped on the largest board, which clears it; the budget is 4 ms of the thread's time for its slowest
/// step. The level has taken its heart already: the first move of a level writes the save to the disk, which is measured
/// apart.
void TwoColourBombsSwappedOnAFullBoard(benchmark::State& state)
{
    std::ostringstream output;
    playtest::Script script{output};
    playtest::LevelPlayer player{script};
    player.OpenGame();
    const playtest::LevelSketch sketch = playtest::LevelSketch::FullBoardWithTwoColourBombs();
    double slowestThread = 0.0;
    double slowestClock = 0.0;
    double slowestSave = 0.0;
    for ([[maybe_unused]] auto _ : state)
    {
        player.Load(sketch);
        player.AwaitOpening();
        player.Settle();
        playtest::LevelPlayer::scene()->heartDicreased = true;
        {
            const SlowestStep timed;
            player.Swap({5, 3}, {6, 3});
            player.Settle();
            slowestThread = std::max(slowestThread, timed.thread);
            slowestClock = std::max(slowestClock, timed.clock);
        }
        const double start = ClockMilliseconds();
        GameState::SaveSync(true);
        slowestSave = std::max(slowestSave, ClockMilliseconds() - start);
    }
    bench::Figures figures(state);
    figures.Add("save_ms_max", slowestSave);
    figures.Add("step_clock_ms_max", slowestClock);
    figures.Add("step_ms_max", slowestThread, 4.0);
}
BENCHMARK(TwoColourBombsSwappedOnAFullBoard)->Unit(benchmark::kMillisecond)->Iterations(5);

}
}
