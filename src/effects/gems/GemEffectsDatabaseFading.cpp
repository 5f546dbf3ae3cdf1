/*
 * Fades, frees and dissolves a gem, and fetches the effect shown for a match. The first three run
 * through Animate with a finish handler that sets the end state, so the coroutine bodies only
 * switch things off and tween. The fading and freeing bodies start their tweens on the gem itself
 * and wait for them together. The handlers hold their own reference and test it first, because the
 * gem may be gone by then.
 */
#include "effects/gems/GemEffectsDatabase.h"

#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "effects/pooled/GemMatchEffectController.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{
constexpr float releaseLegSeconds = 0.1f;
constexpr float releaseSwell = 1.2f;
constexpr Color releaseFlash{0.9f, 0.9f, 0.9f, 1.0f};
constexpr float dissolveSeconds = 0.15f;
constexpr Vec3 dissolvedScale{2.0f};

// The Ref is taken by value because the coroutine frame outlives the call, while the reference
// passed to FadingCoroutine may not.
Routine FadeAllSprites(Ref<GemController> gem, float time, float startAlpha, float targetAlpha, bool smooth)
{
    gem->SetAnimationEnable(false);
    gem->canBeAnimated = false;
    std::vector<TrackedCoroutine> fades;
    // Every fade starts before the wait, so the child sprites change together and the whole takes
    // one fade's time, however many there are.
    for (const auto& renderer : gem->Owner().GetComponentsInChildren<SpriteRenderer>())
        fades.push_back(gem->StartCoroutine(CommonOperations::ChangeAlpha(renderer, startAlpha, targetAlpha, time, smooth)));
    co_await CommonOperations::WaitCoroutines(std::move(fades));
}

Routine PopFree(Ref<GemController> gem, Ref<SceneObject> sprite)
{
    gem->isUnderWave = gem->isUnderLongWave = gem->canBeAnimated = false;
    gem->waves = 0;
    gem->SetContraction(false);
    gem->SetFrozen(true);

    const std::vector times{releaseLegSeconds, releaseLegSeconds};
    const float time = 2.0f * releaseLegSeconds;
    // Three keys go with two times: the sprite swells to 1.2 in 0.1 s and settles at 1 in another
    // 0.1 s. The root's scale and the sprite's offset get the full 0.2 s, so all four tweens end
    // together.
    const std::vector scales{sprite->LocalScale(), Vec3(releaseSwell), Vec3(1.0f)};
    co_await CommonOperations::WaitCoroutines(
        {gem->StartCoroutine(gem->ChangeColor({gem->GetColor(), releaseFlash, Functions::normalColor}, times)),
         gem->StartCoroutine(CommonOperations::Scaling(sprite, scales, times)),
         gem->StartCoroutine(CommonOperations::Scaling(gem->OwnerRef(), gem->Owner().LocalScale(), Vec3(1.0f), time)),
         gem->StartCoroutine(CommonOperations::Moving(sprite, sprite->LocalPosition(), Vec3(0.0f), time, true))});
}
}

Routine GemEffectsDatabase::FadingCoroutine(const Gem& gem, float time, float startAlpha, float targetAlpha, bool smooth)
{
    const auto finish = [gem, targetAlpha] {
        // A gem faded to zero alpha stays switched off; only one left visible may animate again.
        if (!gem || targetAlpha <= 0.0f)
            return;
        gem->canBeAnimated = true;
        gem->SetAnimationEnable(true);
    };
    return Animate(gem, FadeAllSprites(gem, time, startAlpha, targetAlpha, smooth), {.finish = finish});
}

Routine GemEffectsDatabase::GetFreedom(const Gem& gem, const Ref<SceneObject>& spriteTransform)
{
    const auto finish = [gem] {
        if (!gem)
            return;
        // Reverses the switches set in PopFree, but leaves the wave flags and count cleared.
        gem->canBeAnimated = true;
        gem->SetContraction(true);
        gem->SetFrozen(false);
        gem->StartIdle();
    };
    return spriteTransform ? Animate(gem, PopFree(gem, spriteTransform), {.finish = finish}) : Routine::Done();
}

Routine GemEffectsDatabase::DestroyingEffect(Gem gem)
{
    const auto renderer = gem->mySpriteRenderer;
    // The starting look is captured once, so each ratio is measured from it: a scale of 1 stands
    // at 1.5 halfway.
    const auto show = [gem, renderer, color = renderer ? renderer->color : Color(),
                       scale = gem->Owner().LocalScale()](float ratio) {
        if (renderer)
            renderer->color = Lerp(color, Functions::normalColor.WithAlpha(0.0f), ratio);
        if (gem)
            gem->Owner().SetLocalScale(Lerp(scale, dissolvedScale, ratio));
    };
    co_await Animate(gem, CommonOperations::EachFrame(dissolveSeconds, show), {.finish = [show] { show(1.0f); }});
}

Ref<GemMatchEffectController> GemEffectsDatabase::GetMatchEffect(const Ref<SceneObject>& myTransform,
                                                                 const Ref<SceneObject>& spriteTransform)
{
    // The result is null when there is no generation or it yields no object, so callers must test
    // it.
    const auto generation = SceneController::Generation();
    const auto effect = generation ? generation->GetSceneObjectWithInstantiate("Effects", "GemMatch", myTransform->Position(),
                                                                               spriteTransform->Rotation(), true)
                                   : nullptr;
    return effect ? effect->GetComponent<GemMatchEffectController>() : nullptr;
}
}
