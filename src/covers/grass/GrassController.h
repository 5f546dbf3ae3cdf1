#pragma once

#include "covers/base/CoverCellController.h"

namespace game
{
class DragonController;

/// The grass on one cell. Whatever is destroyed there takes a tuft with it.
class GrassController final : public CoverCellController
{
public:
    static void Describe(Description<GrassController>& d);

    std::string kind() const override { return "Grass"; }
    std::string namebaseName() const override { return "Grass"; }
    std::string spriteBundle() const override;
    std::string spriteName() const override { return "grass_" + std::to_string(lives); }
    std::string iconName() const override { return "grass_icon"; }

    void Init() override;
    void UpdatePosition() override;
    Routine Crush() override;
    // Its partner is the dragon.
    void SetAlpha(float alpha, bool withPartner) override;
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth) override;

    /// The dragon that sleeps under it, if any.
    Ref<DragonController> myBack;
    int lives = 0;

private:
    void DamageActions(const Ref<GemController>& gem) override;
    void UpdateSprite();
    Routine DamageCoroutine();
    void AddDamageToGrassCounter() const;
    void AddCrushToGrassCounter() const;

    /// The object of the last hit, which may since have come back from the pool as another gem.
    Ref<GemController> lastGem;
    int lastGemLife = 0;
};
}
