#pragma once

#include "core/Game.h"

namespace game
{

/// In the debug mode, each release of Escape hides every sprite of the scene, and the next shows them all again.
class AllSpritesDisabler final : public Component
{
public:
    void OnUpdate() override;
    /// Hides every sprite, or shows every one, also those that were hidden before.
    void Flip();

    bool lastEnabled = true;
};

}
