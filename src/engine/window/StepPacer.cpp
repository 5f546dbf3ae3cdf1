/*
 * Turns elapsed time into whole fixed steps, carries the fraction over and drops steps beyond the
 * cap.
 */
#include "engine/window/StepPacer.h"

#include <algorithm>

namespace engine
{

int StepPacer::StepsFor(Seconds elapsed)
{
    owed += elapsed;
    const auto due = static_cast<long long>(owed / step);
    owed -= step * due;
    return static_cast<int>(std::min<long long>(due, mostStepsPerFrame));
}

}
