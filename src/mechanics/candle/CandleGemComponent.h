#pragma once

#include "board/components/AnimatorGemComponent.h"
#include "level/status/StaticAreaHolder.h"

namespace engine
{
class ParticleSystem;
}

namespace game
{
class CandleOnLevelController;

/// A candle burns while it has more than one life, and each hit blows it down by one. At one life it is out, and nothing
/// touches it until the level's candles are all out: then the add-on crushes them all.
class CandleGemComponent final : public AnimatorGemComponent
{
public:
    static constexpr const char* AnimatorPropertyWindEffect = "windEffect";
    static constexpr const char* AnimatorPropertyWindLeftToRight = "windLeftToRight";
    static constexpr const char* AnimatorPropertyAttention = "attention";

    static void Describe(Description<CandleGemComponent>& d);

    void OnDestroy() override;
    void Init() override;
    Answer<bool> CanBeDestroyed(bool ignoreMove, bool ignoreChange, bool ignoreCrushed, bool ignoreIndestructible) const override;
    OverrideStatus DamageActions(DestroyType type) override;
    OverrideStatus BeforeOnDestroyActions() override;
    /// Has a side effect: a burning candle has the add-on look whether the sweep is due. Never ask it as a mere query.
    Answer<bool> ConditionToCrush(DestroyType type, KindBomb bombType) override;
    void InitAnimator(bool instantlyAppear) override;

    void LaunchWindAnimation(bool fromLeftToRight);
    void LaunchAttentionAnimation();

    bool IsBurning() const;
    int column() const;

    Ref<CandleOnLevelController> candleOnLevelControllerPrefab;
    std::vector<Ref<ParticleSystem>> particleSystemsForPrewarm;
    Ref<CandleOnLevelController> candleOnLevelController;

private:
    /// The add-on of the running level, made the first time that a candle asks; null without a level.
    Ref<CandleOnLevelController> JoinLevel();
    void HitAnimationOnEnd();
    Routine PrewarmFlames();

    std::optional<StaticAreaHolder> staticHolder;
};
}
