#pragma once

#include <cstdint>

/// The frame clock. All of it is counted in steps; only the calendar reads a real clock.
namespace engine::Time
{

inline constexpr int stepsPerSecond = 60;
inline constexpr float maxScale = 50.0f;

/// Scaled seconds of this step.
float Delta();
/// The same in double: what a clock that sums many steps adds, so that 60 steps of a sixtieth make exactly one second.
double PreciseDelta();
constexpr float UnscaledDelta()
{
    return 1.0f / stepsPerSecond;
}

/// Scaled seconds since the start.
float Now();
/// Unscaled ("real") seconds since the start.
float Unscaled();
/// Scaled seconds since the active scene was loaded.
float SinceSceneLoad();
/// Steps since the active scene was loaded.
int Frame();
/// Steps since the start.
std::uint64_t Step();

float Scale();
/// Takes effect with the next step.
void SetScale(float scale);

}

namespace engine::detail
{

/// The clock's state. Sums are doubles, so that a wait is as exact after ten hours as in the first second.
struct Clock
{
    std::uint64_t step = 0;
    int frame = 0;
    float scale = 1.0f;
    double delta = 1.0 / Time::stepsPerSecond;
    double now = 0.0;
    double sinceSceneLoad = 0.0;

    static Clock& Get();
    void Advance();
    double Unscaled() const { return static_cast<double>(step) / Time::stepsPerSecond; }
};

}
