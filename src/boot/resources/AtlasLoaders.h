#pragma once

#include "core/Game.h"

namespace game
{
/// Holds atlases for as long as its object lives. `atlassNames` runs parallel to a subclass's list of what shows their sprites.
class AtlasLoader : public Component
{
public:
    static void Describe(Description<AtlasLoader>& d);
    void OnWake() override { LoadFromAtlass(); }
    void OnDestroy() override;

    /// Swaps each sprite for the one of its name in the atlas, which may be the variant for this device.
    virtual void LoadFromAtlass() = 0;

protected:
    std::vector<std::string> atlassNames;
};

/// For interface images; one whose sprite the atlas lacks keeps it.
class UIAtlasLoader final : public AtlasLoader
{
public:
    static void Describe(Description<UIAtlasLoader>& d);
    void LoadFromAtlass() override;

private:
    std::vector<Ref<Image>> imagesPref;
};

/// For the renderers of an effect; one whose sprite the atlas lacks shows nothing.
class EffectAtlasLoader final : public AtlasLoader
{
public:
    static void Describe(Description<EffectAtlasLoader>& d);
    void LoadFromAtlass() override;
    void CheckContent() const override;

private:
    std::vector<Ref<SpriteRenderer>> spritesPref;
};

/// Gives a sprite mask its shape from an atlas.
class MaskSpriteAtlasLoader final : public Component
{
public:
    static void Describe(Description<MaskSpriteAtlasLoader>& d);
    void OnWake() override;

private:
    Ref<SpriteMask> spriteMask;
    std::string spriteName;
    std::string atlasName;
};
}
