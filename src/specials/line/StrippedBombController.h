#pragma once

#include "specials/base/BombCrushController.h"

namespace game
{
class StrippedAnimationEffectsController;

/// The line bomb, made by four in a line: it clears its row or its column, and receives another line bomb or a wrapped one.
class StrippedBombController final : public BombCrushController
{
public:
    static void Describe(Description<StrippedBombController>& d);

    std::string namebaseName() const override { return "StrippedBomb"; }

    void SetAbsorbed(bool absorbed) override;
    void SetColor(Color color, bool withPartner = true) override;
    Quat GetNormalRotation() const override;
    void DropShrink(float currentSpeed, bool rotatedGem) override;
    void SetEnbaleEffects(bool enable) override;
    Ref<AnimatedEffectController> GetAppearAnimation() override;
    Routine HintMainCoroutine(Vec2i direction, bool isIncrease) override;
    Routine HintCoroutine(bool isIncrease) override;

    /// It has no destruction of its own to show: the blast shows instead.
    Routine DestroyingCoroutine(DestroyType /*type*/) override { return Routine::Done(); }
    Routine DestroyGemsNormal(Ref<CellController> startCell, KindBomb type) override;
    void DestroyGemsBot(const Ref<CellController>& startCell, KindBomb type) override;
    Routine WithWrappedCoroutine(Bomb pair, bool isMoved) override;
    Routine WithStrippedCoroutine(Bomb pair, bool isMoved) override;

private:
    TrackedCoroutine AbsorbCoroutine(const Bomb& pair, bool isMoved) override;
    TrackedCoroutine GetComboDestroyer(const std::string& comboType, const Ref<CellController>& startCell,
                                       const Ref<CellController>& pairCell, KindBomb bombType, bool isFogCarrier) override;
    Routine GetFirstWaiting(std::string comboType, TrackedCoroutine destroyer) override;
    Routine GetSecondWaiting(std::string comboType, TrackedCoroutine destroyer) override;

    TrackedCoroutine LaunchStrippedGemDestroyer(const Ref<CellController>& startCell, KindBomb type);
    /// Plays a hint with the idle animation held.
    Routine WithAnimatorOff(Routine hint, TrackedCoroutine shine);

    /// The setting in its middle, which takes the same tint as the rest.
    Ref<SpriteRenderer> mainMid;
    Ref<StrippedAnimationEffectsController> effects;
};
}
