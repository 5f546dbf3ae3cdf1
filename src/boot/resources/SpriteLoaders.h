#pragma once

#include "core/Game.h"

namespace game
{
/// Gives its object's sprite renderer a sprite from a bundle; a missing one leaves the renderer as it is.
class SpriteLoader final : public Component
{
public:
    static void Describe(Description<SpriteLoader>& d);
    void OnWake() override;

    void Load() { Load(spriteName, bundleName); }
    void Load(const std::string& name, const std::string& spriteBundle);

private:
    std::string spriteName;
    std::string bundleName;
    bool autoLoad = false;
};

/// Gives an image or a sprite renderer a sprite from a bundle or the resources. Its names may hold "[locale]".
class ResourcesImageLoader final : public Component
{
public:
    static void Describe(Description<ResourcesImageLoader>& d);
    void OnWake() override { LoadImage(); }

    void LoadImage();
    static std::string TransformText(std::string text);

private:
    Ref<Image> image;
    Ref<SpriteRenderer> spriteRenderer;
    AssetRef<Sprite> sprite;
    std::string resourcesLink;
    std::string bundleName;
    std::string spriteName;
};

/// Gives its object's sprite renderer a sprite from a bundle, or none when that is missing.
class AssetBundleSpriteConnecter : public Component
{
public:
    static void Describe(Description<AssetBundleSpriteConnecter>& d);
    void OnStart() override;

    virtual void LoadSpriteFromBundle();

protected:
    std::string bundleName;
    std::string spriteName;
    bool setAwake = false;
};

/// Deals the sprites cut from one drawing to groups of renderers, in order.
class AssetBundleMultipleSpriteConnecter final : public AssetBundleSpriteConnecter
{
public:
    static void Describe(Description<AssetBundleMultipleSpriteConnecter>& d);

    void LoadSpriteFromBundle() override;

private:
    std::vector<std::vector<Ref<SpriteRenderer>>> spriteForPart;
};
}
