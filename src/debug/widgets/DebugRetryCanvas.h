#pragma once

#include "core/Game.h"

namespace game
{

/// Asks a level designer whether to play the level again. This build has no such prompt, so there is nothing to wait for.
class DebugRetryCanvas final : public Component
{
public:
    Routine Launch() { return Routine::Done(); }
};

}
