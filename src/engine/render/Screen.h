#pragma once

#include "engine/base/Signal.h"
#include "engine/math/Math.h"
#include "engine/render/Bitmap.h"

#include <chrono>

namespace engine
{

class DrawList;

/// The picture the player sees, in pixels from its bottom left. It has a size with or without a window.
class Screen
{
public:
    static constexpr int firstWidth = 1280;
    static constexpr int firstHeight = 720;

    static int width();
    static int height();
    static Vec2 size();
    static float aspect();
    static void SetSize(int width, int height);
    /// Raised when the size has changed.
    static Signal<>& OnResized();

    /// Records the scene as it stands: every enabled camera without a target, by depth, then the overlays.
    static void Record(DrawList& list);
    /// How many draw calls the scene takes as it stands.
    static int CountDrawCalls();
    /// The pixels of the scene as it stands.
    static Bitmap Capture();
    /// The same into `picture`, whose memory serves again when it is of the screen's size: a capture each frame (a film,
    /// a benchmark) neither allocates nor clears one.
    static void Capture(Bitmap& picture);

    using RealClock = std::chrono::steady_clock;

    /// Told by the window each time a picture really reaches the display; a frame the same as the last is not shown.
    static void CountShownFrame(RealClock::time_point when = RealClock::now());
    static std::uint64_t framesShown();
    /// The frames shown in the second of real time before `now`: the frame rate that the testers' panel shows. It reads a
    /// real clock, as the player sees the frames, whatever the steps did; nothing of the game depends on it.
    static int framesShownInLastSecond(RealClock::time_point now = RealClock::now());
};

}
