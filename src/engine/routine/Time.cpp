/*
 * Keeps one process-wide clock that moves only when Advance is called, and answers the Time
 * queries from it, narrowing its doubles to float on the way out.
 */
#include "engine/routine/Time.h"

#include <algorithm>

namespace engine
{
namespace
{
constinit detail::Clock frameClock;
}

detail::Clock& detail::Clock::Get()
{
    return frameClock;
}

void detail::Clock::Advance()
{
    ++step;
    ++frame;
    // The scale becomes a delta here alone, so a SetScale in mid-step leaves that step's delta as
    // it was. At scale 0 the scaled sums stand still while step and frame go on counting.
    delta = static_cast<double>(scale) / Time::stepsPerSecond;
    now += delta;
    sinceSceneLoad += delta;
}

float Time::Delta()
{
    return static_cast<float>(frameClock.delta);
}

double Time::PreciseDelta()
{
    return frameClock.delta;
}

float Time::Now()
{
    return static_cast<float>(frameClock.now);
}

float Time::Unscaled()
{
    return static_cast<float>(frameClock.Unscaled());
}

float Time::SinceSceneLoad()
{
    return static_cast<float>(frameClock.sinceSceneLoad);
}

int Time::Frame()
{
    return frameClock.frame;
}

std::uint64_t Time::Step()
{
    return frameClock.step;
}

float Time::Scale()
{
    return frameClock.scale;
}

void Time::SetScale(float scale)
{
    frameClock.scale = std::clamp(scale, 0.0f, maxScale);
}

}
