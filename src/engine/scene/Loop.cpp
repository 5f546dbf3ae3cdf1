/*
 * Runs one step of the engine in a fixed order, alternating the world's phases with signals that
 * other modules attach to. The clock moves first, so that everything after it sees the new time,
 * and memory is freed after the last stage.
 */
#include "engine/scene/Loop.h"

#include "engine/base/Console.h"
#include "engine/routine/RoutineState.h"
#include "engine/routine/Time.h"
#include "engine/scene/World.h"

namespace engine::Loop
{
namespace
{

void RunStage(Stage stage)
{
    Guarded("a stage of the step", [stage] { On(stage)(); });
}

}

Signal<>& On(Stage stage)
{
    // Allocated once and never destroyed, so it stays usable while the program ends. EndOfStep
    // must remain the last enumerator, because it sets the size.
    static auto& signals = *new std::array<Signal<>, static_cast<int>(Stage::EndOfStep) + 1>;
    return signals.at(static_cast<int>(stage));
}

void Step()
{
    detail::World& world = detail::World::Get();
    detail::Clock::Get().Advance();
    world.AdvanceLoads();

    RunStage(Stage::Input);
    RunStage(Stage::Pointer);
    world.RunStarts();
    world.RunPhase(Hook::FixedUpdate);
    world.RunPhase(Hook::Update);
    detail::RoutineState::ResumeDue();
    world.RunPhase(Hook::Animate);
    world.RunPhase(Hook::LateUpdate);
    world.DestroyDoomed();
    RunStage(Stage::Layout);
    RunStage(Stage::Draw);
    detail::RoutineState::ResumeAtEndOfFrame();
    RunStage(Stage::EndOfStep);

    world.FreeMemory();
}

void Step(int count)
{
    for (int i = 0; i < count; ++i)
        Step();
}

}
