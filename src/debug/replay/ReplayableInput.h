#pragma once

#include "engine/input/Input.h"

#include <utility>

namespace game
{

/// The mouse, with one release that a replay can slip in.
class ReplayableInput
{
public:
    static bool GetMouseButtonUp(engine::MouseButton button = engine::MouseButton::Left)
    {
        return std::exchange(shouldSetMouseButtonUp, false) || engine::Input::GetMouseButtonUp(button);
    }

    static inline bool shouldSetMouseButtonUp = false;
};

}
