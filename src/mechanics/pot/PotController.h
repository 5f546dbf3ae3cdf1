/*
 * Overrides the gem's crush steps so that the different ways to crush a pot end in the same plain
 * crush.
 */
#pragma once

#include "board/gems/GemController.h"

namespace game
{
/// Falls like a gem and breaks at the first hit, where it stands. It never leaves a special behind.
class PotController final : public GemController
{
public:
    static void Describe(Description<PotController>& d);

    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override { return "pot"; }
    std::string iconName() const override { return "pot_icon"; }

    bool Init(bool anyway = false, bool useLaunchAnimation = true) override;
    Routine ClickEffect() override;
    void DamageActions(DestroyType type, std::optional<int> relatedMove) override;
    // The bomb kind is dropped, so a match that would make a bomb here only breaks the pot.
    Routine CrushAndCreateBombCoroutine(KindBomb, DestroyType type) override { return CrushCoroutine(type, std::nullopt); }
    // The target position is ignored, so the pot does not travel to it.
    Routine CrushToPositionCoroutine(Vec3, DestroyType type) override { return CrushCoroutine(type, std::nullopt); }
    void BeforeCrushActions(std::optional<int> relatedMove = std::nullopt) override;
    // Left empty so that a breaking pot does no damage to the cell under it through this step.
    void DamageCellBeforeCrush() override {}
    void SendDestroyEvent(DestroyType) override {}
    Routine DestroyingCoroutine(DestroyType type) override;

private:
    Routine Breaking();
};
}
