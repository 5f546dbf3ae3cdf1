#pragma once

#include "core/flags/CheckingTimer.h"
#include "covers/goo/GooController.h"

namespace game
{
/// Goo that cannot be destroyed: a hit only keeps it, and all other goo, from spreading after that move.
class GooCauldronController final : public GooController
{
public:
    static void Describe(Description<GooCauldronController>& d);

    std::string namebaseName() const override { return "Cauldron"; }
    std::string spriteName() const override;
    std::string iconName() const override { return "goo_cauldron_icon"; }

    bool Init(bool anyway, bool useLaunchAnimation) override;
    void UpdateByObservable(int key, float deltaTime) override;
    Routine ClickEffect() override;
    void Flow(const Ref<CellController>& cell, float delayStart, float delayAfterBubbles) override;

    void SetLives(int /*value*/) override {}
    bool CanGetDamage() const override { return !destroyed(); }
    void DamageActions(DestroyType /*type*/, std::optional<int> relatedMove) override { ReportHit(relatedMove); }
    TrackedCoroutine Crush(DestroyType type, KindBomb bombType, std::optional<int> relatedMove) override;
    Routine CrushCoroutine(DestroyType, std::optional<int>) override { return Routine::Done(); }

private:
    bool doZOffset() const override { return false; }
    void SetBubbles() override {}
    Ref<AnimatedEffectController> GetBubblingAnimation() override;
    void RestartBubblingTimer();
    /// "Click", "Produce" or "Impact", in place of its picture.
    TrackedCoroutine Play(const std::string& animation);

    Ref<SpriteRenderer> cauldronSprite;
    CheckingTimer timerBubbling;
};
}
