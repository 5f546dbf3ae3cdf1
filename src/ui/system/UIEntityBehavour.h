#pragma once

#include "core/Game.h"

namespace game
{

/// Anything that the window manager can open, hide and close: a window, a view, a bar, a sheet, a menu or a letter.
class UIEntityBehavour
{
public:
    /// The name of the template that it was copied from.
    virtual std::string prefabName() const = 0;
    virtual std::vector<RoutineHandle> ActiveCoroutines() const = 0;
    /// Opens it, or shows it again after Hide.
    virtual void Launch() = 0;
    virtual void Hide() = 0;
    virtual void CloseBySystem() = 0;
    /// The close button, a tap outside, or the Escape key.
    virtual void CloseByUser() = 0;

protected:
    ~UIEntityBehavour() = default;
};

}
