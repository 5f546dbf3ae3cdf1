#pragma once

#include "covers/base/Immovable.h"
#include "covers/base/SeeThroughCover.h"

namespace game
{
class ChainController;

/// Locks a gem in its cell with one length of chain for each life. A match through the gem or a blast cracks one.
class GemChainController final : public Immovable<SeeThroughCover>
{
public:
    std::string kind() const override { return "Chains"; }
    std::string namebaseName() const override { return "Chain"; }
    std::string spriteBundle() const override;
    std::string spriteName() const override { return "chain"; }

    bool Init(bool anyway = false, bool useLaunchAnimation = true) override;
    void AbsorbGem(const Ref<GemController>& gem) override;

    // The pieces are its picture.
    void SetSprite() override {}
    void SetMask() override {}
    void SetColor(Color color, bool withPartner = true) override;
    Color GetColor() const override;
    Routine ClickEffect() override;

    // The gem moves, and the chain stays still.
    Routine DoWave(Vec3 direction, bool isVibrated, float timeDurationOn, float timeDurationOff) override;
    Routine WobbleByDragonfly(Ref<GemController> dragonfly, float time, float offset) override;
    void Vibrate(bool ignoreDestroyed) override;
    Routine VibrateCoroutine(bool ignoreDestroyed) override;
    Routine ScalingCoroutine(bool ignoreDestroyed) override;

    void DamageActions(DestroyType type, std::optional<int> relatedMove) override;
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    Routine DestroyingCoroutine(DestroyType /*type*/) override { return Routine::Done(); }

    /// The right piece, then the left.
    std::vector<Ref<ChainController>> chains;

private:
    void SetChainsByLives();
    /// Cracks the piece of the life that has just been lost.
    void CrushChain();
    Routine DamageCoroutine();
    Routine FreeGem();
};
}
