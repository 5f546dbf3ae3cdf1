/*
 * Forwards a component's animation requests to `GemEffectsDatabase`, giving it the gem and, where
 * needed, the part to move. Most answers pass through `ClaimWith`, which marks the request as
 * answered through the shared status and then waits for the animation. A switched-off effect
 * returns a finished routine and leaves that status alone.
 */
#include "effects/gems/GemEffectsComponent.h"

#include "board/gems/GemController.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "engine/describe/Description.h"

namespace game
{
namespace
{
// Replaces the time that the caller of `BackToNormalForm` passes in.
constexpr float secondsToRestOfComponent = 0.3f;

/// Answers for the host with this animation.
Routine ClaimWith(GemComponent::StatusHolder status, Routine animation)
{
    *status = GemComponent::OneCall;
    // The status is written before this wait, so the claim stands while the animation is still
    // running, not just after it.
    co_await std::move(animation);
}
}

void GemEffectsComponent::Describe(Description<GemEffectsComponent>& d)
{
    d.Inherit<GemComponent>();
    d.Field("transformForEffects", &GemEffectsComponent::transformForEffects);
    d.Field("doWave", &GemEffectsComponent::doWave);
    d.Field("doWobbleByDragonfly", &GemEffectsComponent::doWobbleByDragonfly);
}

Routine GemEffectsComponent::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth, StatusHolder status)
{
    return ClaimWith(status, GemEffectsDatabase::FadingCoroutine(gemController(), time, startAlpha, targetAlpha, smooth));
}

Routine GemEffectsComponent::BackToNormalForm(float /*time*/, StatusHolder status)
{
    return ClaimWith(status,
                     GemEffectsDatabase::BackToNormalForm(gemController(), transformForEffects, true, secondsToRestOfComponent));
}

Routine GemEffectsComponent::DropAppearance(bool changeScale, StatusHolder status)
{
    return ClaimWith(status, GemEffectsDatabase::DropAppearance(gemController(), changeScale));
}

Routine GemEffectsComponent::GetFreedom(StatusHolder status)
{
    return ClaimWith(status, GemEffectsDatabase::GetFreedom(gemController(), transformForEffects));
}

GemComponent::Answer<TrackedCoroutine> GemEffectsComponent::Changing(const Ref<CellController>& targetCell, bool isMain)
{
    // The animation is handed back as an object rather than awaited here, so the claim travels
    // beside it in the answer instead of through a status holder.
    return {GemEffectsDatabase::Changing(gemController(), targetCell, isMain), OneCall};
}

Routine GemEffectsComponent::WobbleByDragonfly(Ref<GemController> dragonfly, float time, float offset, StatusHolder status)
{
    // Returning before `ClaimWith` matters: a claim without an animation would tell the host that
    // this component had answered.
    if (!doWobbleByDragonfly)
        return Routine::Done();
    return ClaimWith(status, GemEffectsDatabase::WobbleByDragonfly(gemController(), dragonfly, time, offset));
}

Routine GemEffectsComponent::Wobble(Ref<SceneObject> curTransform, float time, Vec2i direction, float offset, bool smooth,
                                    StatusHolder status)
{
    // The sprite's transform supplies the resting position, while `curTransform` is the one that
    // moves.
    return ClaimWith(status,
                     GemEffectsDatabase::Wobble(gemController()->spriteTransform, curTransform, time, direction, offset, smooth));
}

Routine GemEffectsComponent::DoWave(Vec3 direction, bool isVibrated, float timeDurationOn, float timeDurationOff,
                                    StatusHolder status)
{
    // As with the dragonfly's wobble, a disabled wave makes no claim.
    if (!doWave)
        return Routine::Done();
    return ClaimWith(status, GemEffectsDatabase::DoWave(gemController(), transformForEffects, direction, isVibrated,
                                                        timeDurationOn, timeDurationOff));
}
}

template class engine::Registered<game::GemEffectsComponent>;
