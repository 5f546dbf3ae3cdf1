#pragma once

#include "mechanics/base/ColourKeys.h"

namespace game
{
/// The names that the clocks' templates and generation go by.
namespace IceAlarmClockKeys
{
constexpr const char* Blue = "IceAlarmClock_blue";
constexpr const char* Green = "IceAlarmClock_green";
constexpr const char* Pink = "IceAlarmClock_pink";
constexpr const char* Red = "IceAlarmClock_red";
constexpr const char* White = "IceAlarmClock_white";
constexpr const char* Yellow = "IceAlarmClock_yellow";
constexpr const char* RandomColour = "IceAlarmClock_random";
constexpr const char* FreezeEffect = "IceAlarmClock_fx";
/// The kind of the clocks' templates and effects in the generation.
constexpr const char* Kind = "IceAlarmClocks";
/// What a level file, a chance table or a goal calls any clock.
constexpr const char* AnyClock = "IceAlarmClock";

inline constexpr ColourKeys table{{Yellow, Blue, Pink, White, Red, Green}, {Blue, Green, Pink, White, Yellow, Red}};
}
}
