#pragma once

#include <ctime>

/// The processor time of this thread, in milliseconds: work that runs on it alone is measured without what the other
/// programs of a shared machine add to the time on the clock.
struct ThreadClock
{
    using time_point = double;
    static double now()
    {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) * 1e-6;
    }
};
