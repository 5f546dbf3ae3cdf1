#pragma once

#include <string>

struct SDL_Window;

namespace engine
{

/// A system window with a current OpenGL ES 3 context. Opening one throws, with a line fit for the player, when it cannot.
class GlContext
{
public:
    static GlContext OpenWindow(const std::string& title, int width, int height);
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

private:
    GlContext(const std::string& title, int width, int height, unsigned flags);

    SDL_Window* handle = nullptr;
    void* context = nullptr;
};

}
