#pragma once

#include "engine/window/WindowPlace.h"

#include <glm/vec4.hpp>

#include <optional>

#include <string>
#include <vector>

struct SDL_Window;

namespace engine
{

/// A system window with a current OpenGL ES 3 context. Opening one throws, with a line fit for the player, when it cannot.
class GlContext
{
public:
    /// Where `kept` still fits on one of the system's screens it opens there (see `FittedPlace`).
    static GlContext OpenWindow(const std::string& title, const std::optional<WindowPlace>& kept);
    /// Needs no display.
    static GlContext OpenOffscreen();

    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    SDL_Window* window() const { return handle; }
    /// Makes it the thread's current context again: a window opened and closed since leaves none current.
    void MakeCurrent() const;
    /// How many swaps old the picture is that the window's back buffer holds now, as the system tells: 1 when it still
    /// holds the last one drawn, 0 when its contents are unknown. Asked before each frame.
    int BackBufferAge() const;
    /// Whether the system can copy rectangles of the back buffer to the window on the screen, with no swap: the back
    /// buffer then keeps the last frame drawn, for nothing else draws into it, and only what changed need be copied.
    bool ShowsPartsOfTheBackBuffer() const;
    /// Copies these rectangles of the back buffer (left, bottom, right, top, in pixels from the bottom left) to the window.
    void ShowParts(const std::vector<glm::ivec4>& rectangles) const;

private:
    GlContext(const std::string& title, const WindowPlace& place, unsigned flags);

    SDL_Window* handle = nullptr;
    void* context = nullptr;
    /// The system's copy of rectangles of the back buffer, looked up when first asked for; none where there is none.
    mutable void (*copyPart)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    mutable bool copyPartLookedUp = false;
};

}
