#pragma once

#include "core/Game.h"
#include "core/frame/TrackedCoroutine.h"

namespace game
{
class FogSpritesController;

/// Stands in for new fog while it billows up.
class FogAppearController final : public Component
{
public:
    static void Describe(Description<FogAppearController>& d);

    /// Takes on the shape that the fog has now, and plays.
    TrackedCoroutine Launch(const Ref<FogSpritesController>& fog);

private:
    Ref<SpriteRenderer> upLeftSprite;
    Ref<SpriteRenderer> upRightSprite;
    Ref<SpriteRenderer> downLeftSprite;
    Ref<SpriteRenderer> downRightSprite;
};
}
