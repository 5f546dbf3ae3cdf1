#pragma once

#include "board/generation/PoolObject.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// The flash in which a matched gem vanishes.
class GemMatchEffectController final : public CustomSceneBehaviour, public PoolObject
{
public:
    static void Describe(Description<GemMatchEffectController>& d);
    void AddToPool() override;

    /// Plays the flash with the gem's picture, in the colours for that colour name.
    void Init(const AssetRef<Sprite>& sprite, const std::string& color);
    void Finish();

private:
    Routine Flash();

    Ref<Animator> animator;
    Ref<SpriteRenderer> gemRenderer;
    Ref<SpriteRenderer> effectRenderer;
    /// The pieces of the gem, drawn with the material of its colour.
    Ref<Renderer> particles;
    /// These take just the colour of that material.
    std::vector<Ref<ParticleSystem>> sparks;
    /// Blue, green, pink, red, white, yellow.
    std::vector<AssetRef<Material>> materials;
    bool usePool = false;
};
}
