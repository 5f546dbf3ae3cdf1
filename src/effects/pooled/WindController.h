#pragma once

#include "core/Game.h"

namespace game
{
/// The trail behind a gem that is swapped or pulled into a blast.
class WindController final : public Component
{
public:
    /// Written by the gem that carries it.
    bool active = false;
};
}
