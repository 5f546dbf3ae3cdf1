#include "Floor.h"
#include "ThreadClock.h"
#include "engine/describe/Description.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace engine
{
namespace
{

struct Link final : Component
{
    static void Describe(Description<Link>& d)
    {
        d.Field("other", &Link::other);
        d.Field("label", &Link::label);
        d.Field("tint", &Link::tint);
    }

    Ref<SceneObject> other;
    std::string label = "link";
    Color tint;
};

using Clock = ThreadClock;

double MillisecondsSince(Clock::time_point start)
{
    return Clock::now() - start;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0.0 : values[values.size() / 2];
}

Routine WaitForEver(bool byPolling)
{
    co_await (byPolling ? Until([] { return false; }) : Seconds(1e9f));
}

/// Steps that a figure of a step is the median of. A benchmark left to choose its iterations would judge the budget on its
/// first pass, a single step, which is the slowest: the caches are cold after the setting up.
constexpr int stepsMeasured = 600;

/// What 10,000 waiting routines add to a step, beside whatever else of the game the process runs; the budget is 0.3 ms.
void StepWith10000WaitingRoutines(benchmark::State& state)
{
    Scenes::LoadEmpty("Bench");
    std::vector<double> alone;
    for (int step = 0; step < stepsMeasured; ++step)
    {
        const auto start = Clock::now();
        Loop::Step();
        alone.push_back(MillisecondsSince(start));
    }
    for (int i = 0; i < 10000; ++i)
        SceneObject::Create("Host")->AddComponent<Link>()->StartCoroutine(WaitForEver(i % 2 == 0));
    std::vector<double> steps;
    for ([[maybe_unused]] auto _ : state)
    {
        const auto start = Clock::now();
        Loop::Step();
        steps.push_back(MillisecondsSince(start));
    }
    {
        bench::Figures figures(state);
        figures.Add("step_ms_median", Median(steps));
        figures.Add("routines_ms_median", Median(steps) - Median(alone), 0.3);
    }
    Scenes::LoadEmpty("Bench");
}
BENCHMARK(StepWith10000WaitingRoutines)->Unit(benchmark::kMillisecond)->Iterations(stepsMeasured);

/// The budget is 3 ms a copy.
void CopyOf2000Objects(benchmark::State& state)
{
    Scenes::LoadEmpty("Bench");
    const auto root = SceneObject::Create("Root");
    for (int i = 0; i < 1000; ++i)
    {
        const auto gem = SceneObject::Create("Gem", root);
        const auto sprite = SceneObject::Create("Sprite", gem);
        gem->AddComponent<Link>()->other = sprite;
        sprite->AddComponent<Link>()->other = gem;
    }
    std::vector<double> copies;
    for ([[maybe_unused]] auto _ : state)
    {
        {
            const ScratchScene scratch;
            const auto start = Clock::now();
            Instantiate(root);
            copies.push_back(MillisecondsSince(start));
            state.PauseTiming();
        }
        Loop::Step();
        state.ResumeTiming();
    }
    {
        bench::Figures figures(state);
        figures.Add("copy_ms_median", Median(copies), 3.0);
    }
    Scenes::LoadEmpty("Bench");
}
BENCHMARK(CopyOf2000Objects)->Unit(benchmark::kMillisecond)->Iterations(stepsMeasured / 10);

}
}
