#pragma once

#include "specials/base/BombCrushController.h"

namespace game
{
class BombAnimationEffectController;

/// The wrapped bomb, made by an L or a T: it blasts the square around it, and receives another wrapped bomb.
class WrappedBombController final : public BombCrushController
{
public:
    static void Describe(Description<WrappedBombController>& d);

    std::string namebaseName() const override { return "WrappedBomb"; }
    std::string spriteName() const override { return "bomb_round"; }
    std::string iconName() const override { return spriteName() + "_icon"; }

    void SetInitialState() override;
    void SetAbsorbed(bool absorbed) override;
    void SetEnbaleEffects(bool enable) override;
    Ref<AnimatedEffectController> GetAppearAnimation() override;
    /// Takes another torch in the place of its own, so that the flame which the player is watching burns on.
    void ReplaceTorch(const Ref<SceneObject>& input);

    /// It has no destruction of its own to show: the blast shows instead.
    Routine DestroyingCoroutine(DestroyType /*type*/) override { return Routine::Done(); }
    Routine DestroyGemsNormal(Ref<CellController> startCell, KindBomb type) override;
    void DestroyGemsBot(const Ref<CellController>& startCell, KindBomb type) override;
    Routine WithWrappedCoroutine(Bomb pair, bool isMoved) override;

private:
    TrackedCoroutine AbsorbCoroutine(const Bomb& pair, bool isMoved) override;
    TrackedCoroutine GetComboDestroyer(const std::string& comboType, const Ref<CellController>& startCell,
                                       const Ref<CellController>& pairCell, KindBomb bombType, bool isFogCarrier) override;
    Routine GetSecondWaiting(std::string comboType, TrackedCoroutine destroyer) override;

    void EnableTorch(bool enable);
    TrackedCoroutine LaunchWrappedGemDestroyer(const Ref<CellController>& startCell);
    Routine AbsorbPairAndDisableSprites(Ref<WrappedBombController> pair);

    Ref<BombAnimationEffectController> effects;
    /// The flame on its fuse.
    Ref<SceneObject> torch;
};
}
