/*
 * Replaces the sprites of interface images, effect renderers and a mask with those from named
 * atlases. The list loaders walk their targets and atlas names in parallel on waking, ask
 * AtlasManager for each sprite, and hand the atlas names back when destroyed. The mask loader
 * looks up a single sprite by a name of its own.
 */
#include "boot/resources/AtlasLoaders.h"

#include "boot/resources/AtlasManager.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game
{
void AtlasLoader::Describe(Description<AtlasLoader>& d)
{
    d.Field("atlassNames", &AtlasLoader::atlassNames);
}

void AtlasLoader::OnDestroy()
{
    // A name listed twice is handed back twice, since each entry makes its own request. Names that
    // aren't held are ignored.
    for (const std::string& atlasName : atlassNames)
        AtlasManager::instance().DeleteFromList(atlasName);
}

void UIAtlasLoader::Describe(Description<UIAtlasLoader>& d)
{
    d.Inherit<AtlasLoader>();
    d.Field("imagesPref", &UIAtlasLoader::imagesPref);
}

void UIAtlasLoader::LoadFromAtlass()
{
    // The shorter list sets the bound, so no index runs past either end. Images without a sprite
    // are skipped, because the current sprite's name is the key for the lookup.
    for (std::size_t i = 0; i < std::min(imagesPref.size(), atlassNames.size()); ++i)
        if (const auto& image = imagesPref[i]; image && image->sprite)
            if (auto sprite = AtlasManager::instance().GetSprite(atlassNames[i], image->sprite->name, true))
                image->sprite = std::move(sprite);
}

void EffectAtlasLoader::Describe(Description<EffectAtlasLoader>& d)
{
    d.Inherit<AtlasLoader>();
    d.Field("spritesPref", &EffectAtlasLoader::spritesPref);
}

void EffectAtlasLoader::LoadFromAtlass()
{
    // The old sprite supplies the name and stays in place until the lookup has returned. Unlike in
    // UIAtlasLoader, a null result is assigned too.
    for (std::size_t i = 0; i < std::min(spritesPref.size(), atlassNames.size()); ++i)
        if (const auto& renderer = spritesPref[i]; renderer && renderer->sprite)
            renderer->sprite = AtlasManager::instance().GetSprite(atlassNames[i], renderer->sprite->name, false);
}

void EffectAtlasLoader::CheckContent() const
{
    const std::string& effect = Owner().Name();
    // LoadFromAtlass would silently pass over the tail of the longer list, so three renderers with
    // two atlas names are rejected here.
    if (spritesPref.size() != atlassNames.size())
        throw ContentError("Ошибка загрузки спрайтов для эффекта " + effect + " !!!");
    for (const auto& renderer : spritesPref)
    {
        // This test comes first because the next one dereferences the renderer.
        if (!renderer)
            throw ContentError(effect + " :: Необходимо обновить список спрайтов!!!");
        if (!renderer->sprite)
            throw ContentError(effect + " :: Ссылка на пустой спрайт в " + renderer->Owner().Name() +
                               " проверте список спрайтов!!!");
    }
}

void MaskSpriteAtlasLoader::Describe(Description<MaskSpriteAtlasLoader>& d)
{
    d.Field("spriteMask", &MaskSpriteAtlasLoader::spriteMask);
    d.Field("spriteName", &MaskSpriteAtlasLoader::spriteName);
    d.Field("atlasName", &MaskSpriteAtlasLoader::atlasName);
}

void MaskSpriteAtlasLoader::OnWake()
{
    // The content must set spriteMask, which is used directly. If the lookup fails, the mask is
    // given null.
    spriteMask->sprite = AtlasManager::instance().GetSprite(atlasName, spriteName, false);
}
}

template class engine::Registered<game::UIAtlasLoader>;
template class engine::Registered<game::EffectAtlasLoader>;
template class engine::Registered<game::MaskSpriteAtlasLoader>;
