#pragma once

#include "engine/render/Sprite.h"

#include <string_view>
#include <vector>

namespace engine
{

/// Sprites that were packed together, to be looked up by name.
class SpriteAtlas final : public Asset
{
public:
    static constexpr const char* suffix = ".atlas.json";
    static AssetRef<SpriteAtlas> Load(const AssetFile& file);

    /// Empty when it has none of that name.
    AssetRef<Sprite> GetSprite(std::string_view spriteName) const;

    std::vector<AssetRef<Sprite>> sprites;
};

}
