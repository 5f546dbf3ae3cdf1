/*
 * Drives coroutines step by step, with a RoutineState for each that points at its innermost frame.
 * Start runs a routine to its first wait and lists it; ResumeDue then polls the list against the
 * clock, and ResumeAtEndOfFrame takes up those that wait for that. An awaited routine becomes the
 * innermost and hands control back to its parent when done. Ended routines keep their place in the
 * list until ResumeDue has finished its pass.
 */
#include "engine/routine/Routine.h"

#include "engine/base/Console.h"
#include "engine/routine/RoutineState.h"
#include "engine/routine/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine
{
namespace
{

/// Forgives the rounding of a float duration: 0.1 s is six steps, not seven.
constexpr double timeTolerance = 1e-5;

std::vector<std::shared_ptr<detail::RoutineState>>& StartedRoutines()
{
    // Left undestroyed at exit, so that no coroutine frame is freed among the destructors of other
    // statics.
    static auto& routines = *new std::vector<std::shared_ptr<detail::RoutineState>>;
    return routines;
}

bool someoneAwaitsEndOfFrame = false;
/// Whether the list of started routines holds one that has ended, to be swept out after the step's resumptions.
bool someoneEnded = false;

}

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

Routine Routine::Done()
{
    co_return;
}

std::string_view Routine::Name() const
{
    return frame ? promise->name : "";
}

void Routine::RunWithoutWaiting() &&
{
    if (!frame)
        return;
    detail::RoutineState state;
    state.root = std::move(*this);
    state.innermost = state.root.promise;
    state.innermost->state = &state;
    // Each pass runs to the next wait, and the one after goes on past it without a look at clock
    // or condition.
    while (state.innermost)
        state.Advance();
    if (state.root.promise->failure)
        std::rethrow_exception(state.root.promise->failure);
}

bool RoutineHandle::IsRunning() const
{
    return state && !state->ended;
}

void RoutineHandle::Stop() const
{
    if (state)
        state->Stop();
}

int RoutineHandle::WaitCount() const
{
    return state ? state->waitCount : 0;
}

Wait NextFrame()
{
    return Frames(1);
}

Wait Frames(int count)
{
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

Wait Seconds(float seconds)
{
    return {Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0.0, std::move(condition)};
}

Wait While(std::function<bool()> condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

namespace detail
{

Routine RoutinePromise::Adopt(std::coroutine_handle<> ownFrame)
{
    Routine routine;
    routine.frame = frame = ownFrame;
    routine.promise = this;
    return routine;
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(const RoutineHandle& handle)
{
    return {*this, handle ? Wait{Wait::Kind::Join, 0.0, {}, handle} : NextFrame()};
}

bool RoutinePromise::WaitAwaiter::await_ready()
{
    // Frames(0) and a condition that already holds go on without suspending, while a wait for
    // seconds suspends even for 0.
    switch (wait.kind)
    {
    case Wait::Kind::Frames:
        return wait.amount <= 0.0;
    case Wait::Kind::Condition:
        return wait.isOver();
    case Wait::Kind::Join:
        return !wait.joined.IsRunning();
    default:
        return false;
    }
}

void RoutinePromise::WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept
{
    promise.state->Await(wait);
}

void RoutinePromise::NestedAwaiter::await_suspend(std::coroutine_handle<>) noexcept
{
    if (!nested)
    {
        // Static because the state keeps only a pointer to its wait, and this awaiter has none of
        // its own to point at.
        static Wait oneFrame = NextFrame();
        promise.state->Await(oneFrame);
        return;
    }
    // No wait is set, so the loop in Advance starts the nested routine at once, in the same step.
    nested.promise->parent = &promise;
    nested.promise->state = promise.state;
    promise.state->innermost = nested.promise;
}

void RoutinePromise::NestedAwaiter::await_resume() const
{
    if (nested && nested.promise->failure)
        std::rethrow_exception(nested.promise->failure);
}

RoutineHandle RoutineState::Start(Component& host, Routine routine)
{
    auto state = std::make_shared<RoutineState>();
    if (!routine || !host.IsAlive() || !host.Owner().ActiveInHierarchy())
    {
        state->ended = true;
        return RoutineHandle(state);
    }

    state->root = std::move(routine);
    state->innermost = state->root.promise;
    state->innermost->state = state.get();
    state->host = &host;
    host.hostedRoutines.push_back(state);
    state->Resume();
    if (!state->ended)
        StartedRoutines().push_back(state);
    return RoutineHandle(state);
}

std::size_t RoutineState::StartedCount()
{
    return StartedRoutines().size();
}

void RoutineState::StopStartedSince(std::size_t mark)
{
    // The size is read anew each time, as freeing a frame runs destructors that may start more
    // routines. The mark holds only until ResumeDue next sweeps the list, which shifts the
    // indices.
    for (std::size_t i = mark; i < StartedRoutines().size(); ++i)
        StartedRoutines()[i]->Stop();
}

void RoutineState::Await(Wait& newWait)
{
    const Clock& clock = Clock::Get();
    waiting = true;
    wait = &newWait;
    waitKind = newWait.kind;
    // Awaited in step 10, Frames(3) is due in step 13; the other kinds that IsDue polls are looked
    // at from step 11 on.
    earliestStep = clock.step + (waitKind == Wait::Kind::Frames ? static_cast<std::uint64_t>(newWait.amount) : 1);
    dueTime = (waitKind == Wait::Kind::RealSeconds ? clock.Unscaled() : clock.now) + newWait.amount - timeTolerance;
    ++waitCount;
    if (waitKind == Wait::Kind::Join)
        newWait.joined.state->joiners.push_back(weak_from_this());
    someoneAwaitsEndOfFrame |= waitKind == Wait::Kind::EndOfFrame;
}

void RoutineState::Advance()
{
    waiting = false;
    while (innermost && !waiting)
    {
        RoutinePromise* current = innermost;
        current->frame.resume();
        // A finished frame can still be asked, because final_suspend keeps it in being. The parent
        // then resumes within this same loop.
        if (current->frame.done())
            innermost = current->parent;
    }
}

void RoutineState::Resume()
{
    const auto keep = shared_from_this();
    running = true;
    Advance();
    running = false;

    const bool finished = !innermost;
    if (finished && root.promise->failure)
        Guarded(root.Name(), [this] { std::rethrow_exception(root.promise->failure); });
    // Read before Stop sets the flag. Joiners are resumed at once only if the routine ran to its
    // end; those of a stopped one go on when IsDue next polls them.
    const bool endedByItself = finished && !ended;
    if (finished || ended)
        Stop();
    if (endedByItself)
        ResumeJoiners();
}

void RoutineState::ResumeJoiners()
{
    for (const auto& weak : std::exchange(joiners, {}))
        if (const auto joiner = weak.lock(); joiner && !joiner->ended)
            joiner->Resume();
}

void RoutineState::Stop()
{
    const auto keep = shared_from_this();
    if (!std::exchange(ended, true) && !host.IsEmpty())
        std::erase(host->hostedRoutines, keep);
    someoneEnded = true;
    // A frame that is running is freed when it next waits.
    if (running)
        return;
    innermost = nullptr;
    host = nullptr;
    // Emptied before the frames die, so that a destructor in them that stops this routine again
    // finds nothing left to free; `keep` outlives them.
    const Routine frames = std::move(root);
}

bool RoutineState::PollCondition()
{
    bool isOver = false;
    // Marked as running so that a condition which stops its own routine is not destroyed while it
    // is being called; the Stop below then frees the frame.
    running = true;
    try
    {
        isOver = wait->isOver();
    }
    catch (...)
    {
        Console::ReportException(innermost->name);
        std::erase(host->hostedRoutines, shared_from_this());
        ended = true;
        someoneEnded = true;
    }
    running = false;
    if (ended)
        Stop();
    return isOver && !ended;
}

bool RoutineState::IsDue()
{
    const Clock& clock = Clock::Get();
    if (ended || clock.step < earliestStep)
        return false;
    switch (waitKind)
    {
    case Wait::Kind::Frames:
        return true;
    case Wait::Kind::Seconds:
        return clock.now >= dueTime;
    case Wait::Kind::RealSeconds:
        return clock.Unscaled() >= dueTime;
    case Wait::Kind::Condition:
        return PollCondition();
    case Wait::Kind::Join:
        return !wait->joined.IsRunning();
    case Wait::Kind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineState::ResumeDue()
{
    auto& routines = StartedRoutines();
    // The count is taken once, so routines started during the pass are first looked at in the
    // next. Indices survive the list's growth where iterators would not, and nothing is erased
    // until the pass is over.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (RoutineState* state = routines[i].get(); state->IsDue())
            state->Resume();
    // Most steps end no routine: the list is not walked again for nothing.
    if (std::exchange(someoneEnded, false))
        std::erase_if(routines, [](const auto& state) { return state->ended; });
}

void RoutineState::ResumeAtEndOfFrame()
{
    // Cleared before the pass, so that a routine which awaits the end of the frame again raises
    // the flag for the next one.
    if (!std::exchange(someoneAwaitsEndOfFrame, false))
        return;
    auto& routines = StartedRoutines();
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (RoutineState* state = routines[i].get(); !state->ended && state->waitKind == Wait::Kind::EndOfFrame)
            state->Resume();
}

}
}
