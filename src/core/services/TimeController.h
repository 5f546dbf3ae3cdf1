#pragma once

#include "core/Game.h"
#include "engine/platform/Calendar.h"

namespace game
{

/// The clock of all date rules: the device's time plus an offset that testers can set.
class TimeController
{
public:
    static DateTime UtcNow() { return Calendar::UtcNow() + Shift(); }
    static DateTime Now() { return Calendar::Now() + Shift(); }

    // The offset is kept in the save's global variables.
    static void Save();
    static void Load();
    static TimeSpan GetSavedOffset();

    static inline bool disabled = false;
    static inline TimeSpan offset;

private:
    static TimeSpan Shift() { return disabled ? TimeSpan() : offset; }
};

}
