/*
 * Copies the fog's four corner pictures onto its own renderers and starts the attached effect, so
 * that it can play in the fog's place.
 */
#include "covers/fog/FogAppearController.h"

#include "covers/fog/FogSpritesController.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
void FogAppearController::Describe(Description<FogAppearController>& d)
{
    d.Field("upLeftSprite", &FogAppearController::upLeftSprite);
    d.Field("upRightSprite", &FogAppearController::upRightSprite);
    d.Field("downLeftSprite", &FogAppearController::downLeftSprite);
    d.Field("downRightSprite", &FogAppearController::downRightSprite);
}

TrackedCoroutine FogAppearController::Launch(const Ref<FogSpritesController>& fog)
{
    // The pictures are taken once, so the fog's own sprites must be up to date before the call.
    upLeftSprite->sprite = fog->upLeftSprite->sprite;
    upRightSprite->sprite = fog->upRightSprite->sprite;
    downLeftSprite->sprite = fog->downLeftSprite->sprite;
    downRightSprite->sprite = fog->downRightSprite->sprite;
    const auto effect = GetComponent<AnimatedEffectController>();
    // Without the effect component the pictures are still set, but there is nothing to wait for.
    return effect ? effect->Launch() : TrackedCoroutine();
}
}

template class engine::Registered<game::FogAppearController>;
