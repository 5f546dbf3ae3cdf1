#pragma once

#include "engine/base/Signal.h"
#include "engine/math/Math.h"
#include "engine/render/Bitmap.h"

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

    /// Told by the window each time a picture really reaches the display; a frame the same as the last is not shown.
    static void CountShownFrame();
    static std::uint64_t framesShown();
    /// Told of each step of the game, so that frames can be counted over a second of steps.
    static void CountStep();
    /// The frames shown over the last 60 steps (since the start, before there were as many).
    static int framesShownInLastSecond();
};

}
