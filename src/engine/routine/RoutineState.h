#pragma once

#include "engine/routine/Routine.h"

#include <vector>

namespace engine
{
class Component;
}

namespace engine::detail
{

/// A started routine with the chain of routines nested in it. For the engine only.
struct RoutineState : std::enable_shared_from_this<RoutineState>
{
    static RoutineHandle Start(Component& host, Routine routine);
    /// The step's two routine phases.
    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    /// A mark for `StopStartedSince`, good until the running phase of the step ends.
    static std::size_t StartedCount();
    static void StopStartedSince(std::size_t mark);

    void Await(Wait& wait);
    void Stop();
    /// Runs frames until one really waits or the outermost ends.
    void Advance();

    // What each step looks at comes first, to share a cache line.
    bool ended = false;
    bool running = false;
    bool waiting = false;
    Wait::Kind waitKind = Wait::Kind::Frames;
    std::uint64_t earliestStep = 0;
    double dueTime = 0.0;
    Wait* wait = nullptr; ///< Lives in the waiting frame.

    Routine root;
    RoutinePromise* innermost = nullptr;
    Ref<Component> host;
    std::vector<std::weak_ptr<RoutineState>> joiners;
    int waitCount = 0;

private:
    bool IsDue();
    bool PollCondition();
    void Resume();
    void ResumeJoiners();
};

}
