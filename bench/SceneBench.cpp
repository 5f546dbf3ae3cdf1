#include "engine/describe/Description.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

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

Routine WaitForEver(bool byPolling)
{
    co_await (byPolling ? Until([] { return false; }) : Seconds(1e9f));
}

/// The budget is 0.3 ms.
void StepWith10000WaitingRoutines(benchmark::State& state)
{
    Scenes::LoadEmpty("Bench");
    for (int i = 0; i < 10000; ++i)
        SceneObject::Create("Host")->AddComponent<Link>()->StartCoroutine(WaitForEver(i % 2 == 0));
    for ([[maybe_unused]] auto _ : state)
        Loop::Step();
    Scenes::LoadEmpty("Bench");
}
BENCHMARK(StepWith10000WaitingRoutines)->Unit(benchmark::kMillisecond);

/// The budget is 3 ms.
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
    for ([[maybe_unused]] auto _ : state)
    {
        {
            const ScratchScene scratch;
            Instantiate(root);
            state.PauseTiming();
        }
        Loop::Step();
        state.ResumeTiming();
    }
    Scenes::LoadEmpty("Bench");
}
BENCHMARK(CopyOf2000Objects)->Unit(benchmark::kMillisecond);

}
}
