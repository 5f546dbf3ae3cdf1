#pragma once

#include "core/Game.h"

namespace game
{

/// Loads, stacks and closes everything that the interface shows on top of a scene.
class WindowManager final : public Component
{
public:
    static Ref<WindowManager> instance();

    /// Whether any window, view, bar or sheet is open or, when asked, on its way.
    bool IsOpened(bool considerIsLoading) const;

    void LaunchTaskBar();
    void LaunchEndGame();
};

} // namespace game
