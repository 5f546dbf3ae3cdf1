#pragma once

#include "board/gems/GemController.h"

namespace game
{
class ObjectCoroutineController;

/// Cracks a little more at each hit, and when it breaks, fogs its row and its column.
class FogBottleController final : public GemController
{
public:
    static constexpr int maxLives = 5;

    static void Describe(Description<FogBottleController>& d);

    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override { return "fog_icon"; }
    std::string iconName() const override { return "fog_icon"; }

    bool Init(bool anyway, bool useLaunchAnimation) override;
    /// Shows the picture for its lives.
    void SetSprite() override;
    void EnableMask(bool /*enabled*/) override {}
    void Hint(bool /*isIncrease*/) override {}
    Routine WobbleByDragonfly(Ref<GemController>, float, float) override { return Routine::Done(); }
    TrackedCoroutine Click() override;
    Routine ClickEffect() override;

    void DamageActions(DestroyType type, std::optional<int> relatedMove) override;
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    Routine CrushToPositionCoroutine(Vec3 targetPosition, DestroyType type) override;
    Routine DestroyingCoroutine(DestroyType type) override;
    void AfterCrushActions() override;

private:
    Routine Crack();
    Routine Shatter();
    void LaunchSpread();

    /// Plays its taps and cracks one at a time.
    Ref<ObjectCoroutineController> coroutine;
};
}
