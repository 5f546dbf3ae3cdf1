/*
 * Loads the sprites that an atlas file names from the file's own pack, keeping their order, and
 * looks them up by name.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/assets/AssetPack.h"

namespace engine
{

template class AssetKind<SpriteAtlas>;

AssetRef<SpriteAtlas> SpriteAtlas::Load(const AssetFile& file)
{
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const Data& item : file.Json()["sprites"].Items())
        if (!atlas->sprites.emplace_back(file.pack.LoadOrThrow<Sprite>(item.String())))
            item.Fail("there is no sprite \"" + item.String() + "\"");
    return atlas;
}

AssetRef<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const
{
    // Searches from the front, so of two sprites with the same name the first is found.
    const auto found = std::ranges::find(sprites, spriteName, &Sprite::name);
    return found == sprites.end() ? nullptr : *found;
}

}
