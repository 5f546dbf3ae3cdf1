/*
 * Declares a rock that stays put and blocks its cell. Reactions such as waves, hints, masks and
 * changing are overridden to do nothing. Its lives pick the picture and also decide whether
 * CanBeDamaged lets it be hurt.
 */
#pragma once

#include "covers/base/Immovable.h"

namespace game
{
/// A rock that blocks its cell. Blasts chip it; a match beside it breaks it only on its last life.
class StoneController final : public Immovable<GemController>
{
public:
    static void Describe(Description<StoneController>& d);

    std::string kind() const override { return "Stone"; }
    std::string namebaseName() const override { return "Stone"; }
    std::string spriteBundle() const override;
    std::string spriteName() const override { return "stone_" + std::to_string(lives); }
    std::string iconName() const override { return "stone_icon"; }

    bool Init(bool anyway = false, bool useLaunchAnimation = true) override;
    bool TakeTheCell(int column, int row) override;
    // The upper limit is applied first and then zero, so a negative value gives 0. While maxLives
    // is 0, every value gives 0, so maxLives must be set beforehand.
    void SetLives(int value) override { lives = std::max(0, std::min(value, maxLives)); }

    void SetMask() override { mask = nullptr; }
    void EnableMask(bool /*enabled*/) override {}
    void Hint(bool /*isIncrease*/) override {}
    Routine DoWave(Vec3, bool, float, float) override { return Routine::Done(); }
    Routine WobbleByDragonfly(Ref<GemController>, float, float) override { return Routine::Done(); }
    TrackedCoroutine Changing(const Ref<CellController>& /*targetCell*/, bool /*isMain*/) override { return {}; }
    Routine ClickEffect() override;

    // With 3 or 2 lives the answer is false whatever the colour; with 1 it depends on
    // isCanBeDamaged.
    bool CanBeDamaged(const std::string& /*sourceColor*/) const override { return isCanBeDamaged && lives < 2; }
    void DamageActions(DestroyType type, std::optional<int> relatedMove) override;
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    Routine DestroyingCoroutine(DestroyType type) override;
    void SendDestroyEvent(DestroyType /*type*/) override {}

    int maxLives = 0;
};
}
