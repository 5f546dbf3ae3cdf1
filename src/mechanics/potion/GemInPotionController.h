#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class OutlinedText;

/// The gem that a potion wants now, and how many of it. In fast mode nothing of it plays.
class GemInPotionController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<GemInPotionController>& d);
    void OnWake() override;

    Vec3 position() const { return Owner().Position(); }
    void SetSprite(const AssetRef<Sprite>& sprite);
    void SetCount(int count);
    void SetAlpha(float alpha);
    void SetActiveAnimator(bool enable);

    void SetEmptyState() { Trigger("Empty"); }
    Routine PlayAppear() { return PlayState("Appear"); }
    Routine PlayDisappear() { return PlayState("Disappear"); }
    Routine PlayClick() { return PlayState("Click"); }

    Ref<OutlinedText> text;

private:
    /// Withdraws the triggers that have not been used yet.
    void Trigger(const std::string& trigger);
    /// Triggers the state of that name, and waits while it lasts.
    Routine PlayState(std::string trigger);

    Ref<Animator> animatorController;
    Ref<SpriteRenderer> spriteRenderer;
};
}
