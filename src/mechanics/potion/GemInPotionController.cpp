#include "mechanics/potion/GemInPotionController.h"

#include "debug/bot/BotDebug.h"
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
    animatorController->keepStateOnDisable = true;
}

void GemInPotionController::SetSprite(const AssetRef<Sprite>& sprite)
{
    spriteRenderer->sprite = sprite;
}

void GemInPotionController::SetCount(int count)
{
    text->SetText(std::to_string(count));
}

void GemInPotionController::SetAlpha(float alpha)
{
    spriteRenderer->color.a = alpha;
    text->SetAlpha(alpha);
}

void GemInPotionController::SetActiveAnimator(bool enable)
{
    animatorController->SetEnabled(enable);
}

void GemInPotionController::Trigger(const std::string& trigger)
{
    if (BotDebug::isFast)
        return;
    for (const char* other : {"Appear", "Disappear", "Click", "Empty"})
        animatorController->ResetTrigger(other);
    animatorController->SetTrigger(trigger);
}

Routine GemInPotionController::PlayState(std::string trigger)
{
    if (BotDebug::isFast)
        co_return;
    Trigger(trigger);
    co_await NextFrame();
    co_await While([&] { return animatorController->Enabled() && animatorController->CurrentState().Is(trigger); });
}
}

template class engine::Registered<game::GemInPotionController>;
