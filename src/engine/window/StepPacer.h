#pragma once

#include <chrono>

namespace engine
{

/// Decides how many fixed steps the real time that has passed is worth.
class StepPacer
{
public:
    using Seconds = std::chrono::duration<double>;

    static constexpr Seconds step{1.0 / 60};
    /// A machine that falls further behind than this slows the game down instead.
    static constexpr int mostStepsPerFrame = 4;

    int StepsFor(Seconds elapsed);
    Seconds untilNextStep() const { return step - owed; }

private:
    /// Starts half-way, where the jitter of a 60 Hz display cannot turn one step a frame into none and two.
    Seconds owed = step / 2;
};

}
