/*
 * Shows a gem's picture and count, and drives its animator by triggers whose names are also the
 * names of the states. The parts are optional: a missing renderer, text or animator makes the
 * calls that need it do nothing.
 */
#include "mechanics/potion/GemInPotionController.h"

#include "core/services/Presentation.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/base/OutlinedText.h"

namespace game
{
void GemInPotionController::Describe(Description<GemInPotionController>& d)
{
    d.Field("animatorController", &GemInPotionController::animatorController);
    d.Field("spriteRenderer", &GemInPotionController::spriteRenderer);
    d.Field("text", &GemInPotionController::text);
}

void GemInPotionController::OnWake()
{
    if (!animatorController)
        animatorController = GetComponent<Animator>();
    if (animatorController)
        animatorController->keepStateOnDisable = true;
}

void GemInPotionController::SetSprite(const AssetRef<Sprite>& sprite)
{
    if (spriteRenderer)
        spriteRenderer->sprite = sprite;
}

void GemInPotionController::SetCount(int count)
{
    if (text)
        text->SetText(std::to_string(count));
}

void GemInPotionController::SetAlpha(float alpha)
{
    if (spriteRenderer)
        spriteRenderer->color.a = alpha;
    if (text)
        text->SetAlpha(alpha);
}

void GemInPotionController::SetActiveAnimator(bool enable)
{
    if (animatorController)
        animatorController->SetEnabled(enable);
}

void GemInPotionController::Trigger(const std::string& trigger)
{
    if (Presentation::silent() || !animatorController)
        return;
    // A trigger stays set until a transition uses it, so a leftover one could start an old state
    // after the new one.
    for (const char* other : {"Appear", "Disappear", "Click", "Empty"})
        animatorController->ResetTrigger(other);
    animatorController->SetTrigger(trigger);
}

Routine GemInPotionController::PlayState(std::string trigger)
{
    if (Presentation::silent() || !animatorController)
        co_return;
    Trigger(trigger);
    // The animator enters the new state only when it updates. Tested at once, the state would not
    // match yet and the wait would end too early.
    co_await NextFrame();
    // A disabled animator would never leave its state, so disabling it ends the wait too.
    co_await While([&] { return animatorController->Enabled() && animatorController->CurrentState().Is(trigger); });
}
}

template class engine::Registered<game::GemInPotionController>;
