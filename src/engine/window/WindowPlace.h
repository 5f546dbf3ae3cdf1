#pragma once

#include "engine/math/Math.h"
#include "engine/render/Screen.h"

#include <optional>
#include <vector>

namespace engine
{

/// The smallest window that the game lets the player make.
constexpr Vec2i smallestWindow{640, 480};

/// Where the game's window stands on the desktop, in the system's points.
struct WindowPlace
{
    Vec2i size{Screen::firstWidth, Screen::firstHeight};
    /// Its top left corner, where the system tells it; without one the window opens centred.
    std::optional<Vec2i> corner;

    bool operator==(const WindowPlace&) const = default;
};

/// The part of one of the system's screens that a window may take (without its task bars).
struct ScreenArea
{
    Vec2i corner;
    Vec2i size;
};

/// Where a window left at `kept` opens now: there again if it still lies whole on one of the screens; at its size,
/// centred, if only its corner no longer does; at the first size, centred, if that size no longer fits any screen, or
/// if nothing was kept.
WindowPlace FittedPlace(const std::optional<WindowPlace>& kept, const std::vector<ScreenArea>& screens);

/// The place that the window was left at, from the preferences; none before the first close.
std::optional<WindowPlace> KeptWindowPlace();
/// Keeps it in the preferences, for the next start.
void KeepWindowPlace(const WindowPlace& place);

}
