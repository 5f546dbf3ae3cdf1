#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

/// Runs the reactions of a board object one at a time.
class ObjectCoroutineController final : public CustomSceneBehaviour
{
public:
    /// In place of the running one.
    TrackedCoroutine Launch(Routine routine);
    /// After the running one.
    TrackedCoroutine StartQueued(Routine routine);
    /// Also those that wait their turn.
    void Stop();
    Routine WaitCurrentCoroutine();
    Routine WaitAndLaunch(Routine routine);

    TrackedCoroutine currentCoroutine;

private:
    /// What the current routine is queued behind.
    std::vector<TrackedCoroutine> earlier;
};

}
