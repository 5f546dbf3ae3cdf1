/*
 * Components that fetch sprites by name and put them on a renderer or an image. The names come
 * from the fields given to Describe, and loading runs on waking, on start or when another object
 * calls for it. They differ in how they treat a missing sprite: SpriteLoader keeps what is shown,
 * while ResourcesImageLoader and the plain connecter clear it.
 */
#include "boot/resources/SpriteLoaders.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/resources/ResourcesManager.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "locale/LocaleController.h"

namespace game
{
void SpriteLoader::Describe(Description<SpriteLoader>& d)
{
    d.Field("spriteName", &SpriteLoader::spriteName);
    d.Field("bundleName", &SpriteLoader::bundleName);
    d.Field("autoLoad", &SpriteLoader::autoLoad);
}

void SpriteLoader::OnWake()
{
    if (autoLoad)
        Load();
}

// The renderer is looked up first, so an object without one does not ask the bundle at all.
void SpriteLoader::Load(const std::string& name, const std::string& spriteBundle)
{
    if (const auto renderer = GetComponent<SpriteRenderer>())
        if (const auto found = AssetBundlesManager::instance()->LoadResource<Sprite>(spriteBundle, name))
            renderer->sprite = found;
}

void ResourcesImageLoader::Describe(Description<ResourcesImageLoader>& d)
{
    d.Field("image", &ResourcesImageLoader::image);
    d.Field("spriteRenderer", &ResourcesImageLoader::spriteRenderer);
    d.Field("sprite", &ResourcesImageLoader::sprite);
    d.Field("resourcesLink", &ResourcesImageLoader::resourcesLink);
    d.Field("bundleName", &ResourcesImageLoader::bundleName);
    d.Field("spriteName", &ResourcesImageLoader::spriteName);
}

void ResourcesImageLoader::LoadImage()
{
    // References left empty are filled from the same object. When both are present, both get the
    // sprite.
    if (!image)
        image = GetComponent<Image>();
    if (!spriteRenderer)
        spriteRenderer = GetComponent<SpriteRenderer>();

    // The component gives up its own reference to the sprite and keeps only the name. That name
    // replaces spriteName, so a sprite set in the field decides what is loaded below, and later
    // calls can still find it.
    AssetRef<Sprite> shown = std::exchange(sprite, nullptr);
    if (shown)
        spriteName = shown->name;
    // A bundle takes precedence over a resources link. With neither set, the sprite taken from the
    // field is shown as it is.
    if (!bundleName.empty())
        shown = AssetBundlesManager::instance()->LoadResource<Sprite>(TransformText(bundleName), TransformText(spriteName));
    else if (!resourcesLink.empty())
        shown =
            ResourcesManager::instance()->LoadResource<Sprite>(TransformText(resourcesLink) + "/" + TransformText(spriteName));

    if (image)
        image->sprite = shown;
    if (spriteRenderer)
        spriteRenderer->sprite = shown;
}

// With the current locale "en", "UI/Title/[locale]/" becomes "UI/Title/en". Each placeholder in
// the text is replaced.
std::string ResourcesImageLoader::TransformText(std::string text)
{
    constexpr std::string_view placeholder = "[locale]";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder))
        text.replace(at, placeholder.size(), LocaleController::instance().GetCurrentLocale());
    // LoadImage puts its own slash after the link, so one left at the end would be doubled. For a
    // text of nothing but the separator, find_last_not_of returns npos, adding 1 wraps to 0, and
    // the whole text is erased.
    for (const char separator : {'/', '\\'})
        text.erase(text.find_last_not_of(separator) + 1);
    return text;
}

void AssetBundleSpriteConnecter::Describe(Description<AssetBundleSpriteConnecter>& d)
{
    d.Field("bundleName", &AssetBundleSpriteConnecter::bundleName);
    d.Field("spriteName", &AssetBundleSpriteConnecter::spriteName);
    d.Field("setAwake", &AssetBundleSpriteConnecter::setAwake);
}

// The call below is virtual, so the multiple connecter deals out its set of sprites from this same
// hook.
void AssetBundleSpriteConnecter::OnStart()
{
    if (setAwake)
        LoadSpriteFromBundle();
}

void AssetBundleSpriteConnecter::LoadSpriteFromBundle()
{
    if (const auto renderer = GetComponent<SpriteRenderer>())
        renderer->sprite = AssetBundlesManager::instance()->LoadResource<Sprite>(bundleName, spriteName);
}

void AssetBundleMultipleSpriteConnecter::Describe(Description<AssetBundleMultipleSpriteConnecter>& d)
{
    d.Inherit<AssetBundleSpriteConnecter>();
    d.Field("spriteForPart", &AssetBundleMultipleSpriteConnecter::spriteForPart);
}

void AssetBundleMultipleSpriteConnecter::LoadSpriteFromBundle()
{
    const auto sprites = AssetBundlesManager::instance()->LoadSubResource<Sprite>(bundleName, spriteName);
    // The shorter side ends the loop. Three sprites and two groups leave the third sprite unused;
    // two sprites and three groups leave the last group's renderers unchanged.
    for (std::size_t part = 0; part < std::min(sprites.size(), spriteForPart.size()); ++part)
        for (const auto& renderer : spriteForPart[part])
            renderer->sprite = sprites[part];
}
}

template class engine::Registered<game::SpriteLoader>;
template class engine::Registered<game::ResourcesImageLoader>;
template class engine::Registered<game::AssetBundleSpriteConnecter>;
template class engine::Registered<game::AssetBundleMultipleSpriteConnecter>;
