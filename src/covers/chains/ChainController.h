#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class AnimationObjectPlayer;

/// One length of chain across a gem.
class ChainController final : public CustomSceneBehaviour
{
public:
    /// The left one is the right one mirrored, and lies over it.
    enum class ChainType
    {
        Left,
        Right
    };

    static void Describe(Description<ChainController>& d);

    void Init(const Ref<SceneObject>& parent, ChainType type);
    /// Rattles; none in fast mode or once it has cracked.
    TrackedCoroutine PlayClick();
    /// Cracks, leaves its chain and is destroyed when the crack has played.
    TrackedCoroutine PlayCrush();
    void SetColor(Color color);
    Color GetColor() const;

    ChainType chainType = ChainType::Left;
    bool destroyed = false;

private:
    void AlignEffect();

    Ref<AnimationObjectPlayer> animationObjectPlayer;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
};
}
