#pragma once

#include "engine/Forward.h"
#include "engine/render/DrawList.h"
#include "engine/render/backend/GlContext.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/window/WindowPlace.h"

union SDL_Event;

namespace engine
{

/// The game's window: it shows the screen, and hands the system's events to `Input`, `Screen` and `Application`.
class Window
{
public:
    /// Opens where it was left (`kept`), if that still fits on a screen. Throws, with a line fit for the player, when it
    /// cannot open.
    explicit Window(const std::string& title, const std::optional<WindowPlace>& kept = std::nullopt);
    ~Window();

    void SetIcon(const Sprite& icon);
    /// A message of the system's own, for when the game has nothing left to draw one with; returns once it is closed.
    void ShowError(const std::string& title, const std::string& text) const;
    void PollEvents();
    /// Where the window last stood while neither maximised nor full screen: the place to open at next time.
    const WindowPlace& place() const { return normalPlace; }
    /// Takes the window off the screen, as when the game closes: what is left to do then goes on unseen.
    void Hide();
    /// Draws the scene as it stands, unless it would show the very picture that the window already shows; gives whether
    /// it drew.
    bool Present();

private:
    void Handle(const SDL_Event& event);
    void WaitForTheFrameBefore();
    void FitScreen();
    void ToggleFullScreen();
    void NotePlace();
    /// From fractions of the window, counted from its top left.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;

    GlContext context;
    GlDevice device;
    DrawList frame;
    WindowPlace normalPlace;
    Vec2 pixelSize{};
    /// Where the screen lies in the window.
    Rect viewport{};
    /// What the window shows, summed up; drawn again only when the picture would differ, or when the system has lost it.
    std::uint64_t shownSum = 0;
    bool mustShow = true;
    /// The window was swapped while it is shown in parts: its back buffer holds nothing known, and is drawn whole next.
    bool swappedInParts = false;
    /// The fence behind the last frame shown, until it has been drawn.
    void* frameBefore = nullptr;
};

}
