#pragma once

#include "core/Game.h"

#include <vector>

namespace game
{

/// The routines that a figure's routine runs beside itself, such as the turn that goes with a step: kept in that routine,
/// they end with it however it ends, done or stopped, so that none goes on turning or moving a figure that was stopped.
class SideRoutines
{
public:
    SideRoutines() = default;
    SideRoutines(const SideRoutines&) = delete;
    SideRoutines& operator=(const SideRoutines&) = delete;
    ~SideRoutines()
    {
        for (const RoutineHandle& routine : routines)
            routine.Stop();
    }

    RoutineHandle Add(RoutineHandle routine)
    {
        routines.push_back(routine);
        return routine;
    }

private:
    std::vector<RoutineHandle> routines;
};

}
