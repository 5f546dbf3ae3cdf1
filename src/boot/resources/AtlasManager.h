#pragma once

#include "core/Game.h"

#include <functional>

namespace game
{
/// The atlases that exist in a variant for each bundle pack.
class RuntimeAtlasVariantsList final : public SettingsAsset
{
public:
    static void Describe(Description<RuntimeAtlasVariantsList>& d);

    std::vector<std::string> atlasesNames;
};

/// Hands out sprites by atlas and name. An atlas is loaded at its first request and held while it has uses:
/// every request adds one, DeleteFromList takes one away.
class AtlasManager
{
public:
    static AtlasManager& instance();

    void LoadFromBundles();

    /// An interface atlas is a subfolder of "firstrun_ui" or "ui"; any other is the bundle of its name. A miss is logged.
    AssetRef<Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName, bool isUIAtlas = false);
    /// From the first of the atlases that has it.
    AssetRef<Sprite> GetSprite(const std::vector<std::string>& atlasNames, const std::string& spriteName, bool isUIAtlas = false);
    bool IsSpriteInAtlas(const std::string& atlasName, const std::string& spriteName, bool isUIAtlas = false);
    /// Looks only in the bundle of the atlas's name. Without the atlas the action is not called.
    static Routine GetSpriteAsync(std::string atlasName, std::string spriteName,
                                  std::function<void(const AssetRef<Sprite>&)> action);

    void DeleteFromList(const std::string& atlasName);
    /// The held atlas, without loading it.
    AssetRef<SpriteAtlas> GetAtlas(const std::string& atlasName) const;
    std::string GetVariantNameIfNeed(const std::string& atlasName) const;

private:
    struct AtlasContainer
    {
        AssetRef<SpriteAtlas> atlas;
        int counter = 1;
    };

    AssetRef<SpriteAtlas> GetAtlasAndTryAdd(const std::string& atlasName, bool isUIAtlas);
    AssetRef<Sprite> TryGetSpriteFromAtlas(const std::string& atlasName, const std::string& spriteName, bool isUIAtlas);
    void AddToList(const std::string& atlasName, const AssetRef<SpriteAtlas>& atlas);
    void AddCounter(const std::string& atlasName);

    std::map<std::string, AtlasContainer> atlasList;
    AssetRef<RuntimeAtlasVariantsList> atlasVariantsList;
};
}
