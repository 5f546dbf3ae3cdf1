#pragma once

#include "effects/pooled/GemToGemEffectController.h"

namespace game
{
class OutlinedText;
class PotionController;

/// The flight of a collected gem, which counts it into its potion.
class GemToPotionEffectController final : public GemToGemEffectController
{
public:
    static void Describe(Description<GemToPotionEffectController>& d);
    void AddToPool() override;

private:
    void PlaySound() override;
};

/// A picture with a number on it that flies into a potion. It changes no count.
class GemComboToPotionEffectController final : public CurvedFlight
{
public:
    static void Describe(Description<GemComboToPotionEffectController>& d);

    /// The level waits for it from now on, but it sets off only at `Activate`.
    GemComboToPotionEffectController& Init(const Ref<PotionController>& target, const AssetRef<Sprite>& picture, int count);
    void Activate() { isActive = true; }

private:
    Routine Play();
    Routine TextAppear();
    Routine FlyInPotion();
    Routine Disappear(float delay);
    float DepthAt(float ratio, float depthOfPath) const override;

    Ref<ParticleSystem> bubbles;
    Ref<ParticleSystem> trail;
    Ref<OutlinedText> text;
    Ref<PotionController> potion;
    bool isActive = false;
};
}
