/*
 * Shows the ring that stands for a jelly's lives and plays its click and damage animations. Each
 * animation goes through LaunchAnimation, which stops the one before it, so that only one at a
 * time drives the ring. A named pooled effect is used where there is one, and otherwise the ring
 * itself is scaled or tinted.
 */
#include "covers/jelly/JellyLevelIndicator.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

namespace game
{
void JellyLevelIndicator::SetSpriteByLives(int lives)
{
    AssetRef<Sprite> ring;
    // The lower bound is exclusive and the upper inclusive, and the sprite number is one below
    // lives: 3 lives load jelly_level_2. Outside the range the ring stays empty, which clears the
    // sprite.
    if (liveBoundary().x < lives && lives <= liveBoundary().y)
        ring = AssetBundlesManager::instance()->LoadResource<Sprite>("jelly", fmt::format("jelly_level_{}", lives - 1), true);
    GetComponent<SpriteRenderer>()->sprite = ring;
}

TrackedCoroutine JellyLevelIndicator::PlayClick(int lives)
{
    if (const std::string name = GetAnimationClickName(lives); !name.empty())
        return LaunchAnimation(AnimationCoroutine(name));
    // The ring shrinks to 0.95 in 0.06 seconds and returns to full size in 0.14.
    const std::vector dip{Owner().LocalScale(), Vec3(0.95f), Vec3(1.0f)};
    return LaunchAnimation(CommonOperations::Scaling(OwnerRef(), dip, {0.06f, 0.14f}));
}

TrackedCoroutine JellyLevelIndicator::PlayDamage(int lives)
{
    // The upper bound itself has no crush effect and, like zero lives, gets the default flash.
    const bool hasEffect = lives >= 1 && lives < liveBoundary().y;
    return LaunchAnimation(hasEffect ? AnimationCoroutine(fmt::format("JellyCrush{}", lives)) : DamageCoroutineDefault());
}

TrackedCoroutine JellyLevelIndicator::LaunchAnimation(Routine routine)
{
    // Stopping comes first, because it empties currentAnimation and resets the scale from which
    // the new routine starts.
    StopCurrentAnimation();
    return currentAnimation = StartCoroutine(std::move(routine));
}

void JellyLevelIndicator::StopCurrentAnimation()
{
    // The fields are emptied as they are read, so a repeated stop finds no effect to finish twice.
    if (const auto effect = std::exchange(currentEffect, nullptr))
        effect->Finish();
    StopCoroutine(std::exchange(currentAnimation, {}));
    // A dip that is cut short must not leave the ring shrunken.
    Owner().SetLocalScale(Vec3(1.0f));
}

// The name is taken by value because the coroutine can outlive the caller's string.
Routine JellyLevelIndicator::AnimationCoroutine(std::string name)
{
    const auto object = EffectPool::Make(effects, name, Owner().Position());
    if (!object)
        co_return;
    object->SetParent(OwnerRef());
    currentEffect = object->GetComponent<AnimatedEffectController>();
    if (currentEffect)
        co_await currentEffect->playing();
}

Routine JellyLevelIndicator::DamageCoroutineDefault()
{
    const auto ring = GetComponent<SpriteRenderer>();
    const std::vector times{0.075f, 0.075f};
    const std::vector colors{ring->color, Color(0.7f, 0.7f, 0.7f, 1.0f), Functions::normalColor};
    const std::vector scales{Owner().LocalScale(), Vec3(1.1f), Vec3(1.0f)};
    // Tint and scale run side by side, 0.15 seconds each, and the routine ends only when both are
    // done.
    const auto flash = StartCoroutine(CommonOperations::ChangeColor(ring, colors, times));
    co_await CommonOperations::Scaling(OwnerRef(), scales, times);
    co_await flash;
}
}

template class engine::Registered<game::JellyLevelIndicator>;
template class engine::Registered<game::JellyWithStarLevelIndicator>;
