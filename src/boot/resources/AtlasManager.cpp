/*
 * Finds sprites by atlas and name, keeping the loaded atlases in a map with a counter for each.
 * GetSprite goes through TryGetSpriteFromAtlas to GetAtlasAndTryAdd, which loads a missing atlas
 * and raises its counter. GetSpriteAsync does the same in a coroutine, from one bundle.
 * DeleteFromList lowers the counter and drops the entry once it reaches zero.
 */
#include "boot/resources/AtlasManager.h"

#include "boot/resources/LoadManager.h"
#include "boot/start/QualityController.h"
#include "core/log/Logger.h"
#include "engine/base/Strings.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <fmt/format.h>

namespace game
{
void RuntimeAtlasVariantsList::Describe(Description<RuntimeAtlasVariantsList>& d)
{
    d.Field("atlasesNames", &RuntimeAtlasVariantsList::atlasesNames);
}

AtlasManager& AtlasManager::instance()
{
    // Created at the first call and never destroyed, so a loader torn down during shutdown can
    // still call it.
    static auto& manager = *new AtlasManager;
    return manager;
}

void AtlasManager::LoadFromBundles()
{
    // While this list is null, GetVariantNameIfNeed returns names unchanged.
    atlasVariantsList = AssetBundlesManager::instance()->LoadResource<RuntimeAtlasVariantsList>(Bundles::Data::common(),
                                                                                                "RuntimeAtlasVariantsList");
}

AssetRef<Sprite> AtlasManager::GetSprite(const std::string& atlasName, const std::string& spriteName, bool isUIAtlas)
{
    return GetSprite(std::vector{atlasName}, spriteName, isUIAtlas);
}

AssetRef<Sprite> AtlasManager::GetSprite(const std::vector<std::string>& atlasNames, const std::string& spriteName,
                                         bool isUIAtlas)
{
    // The order of the names is the order of preference. The search stops at the first hit, so
    // later atlases are neither loaded nor counted.
    for (const std::string& atlasName : atlasNames)
        if (auto sprite = TryGetSpriteFromAtlas(atlasName, spriteName, isUIAtlas))
            return sprite;
    Logger::LogError(fmt::format("Can't load {} from {} in AtlasManager!", spriteName, fmt::join(atlasNames, ", ")));
    return nullptr;
}

bool AtlasManager::IsSpriteInAtlas(const std::string& atlasName, const std::string& spriteName, bool isUIAtlas)
{
    // This takes the same path as a request, so it may load the atlas and raises its counter.
    return TryGetSpriteFromAtlas(atlasName, spriteName, isUIAtlas) != nullptr;
}

// The arguments are taken by value because the coroutine can outlive the caller's strings while it
// waits.
Routine AtlasManager::GetSpriteAsync(std::string atlasName, std::string spriteName,
                                     std::function<void(const AssetRef<Sprite>&)> action)
{
    if (!instance().GetAtlas(atlasName))
        co_await AssetBundlesManager::instance()->LoadResourceAsync<SpriteAtlas>(
            ToLower(atlasName), atlasName,
            [atlasName](const AssetRef<SpriteAtlas>& atlas) { instance().AddToList(atlasName, atlas); });
    instance().AddCounter(atlasName);
    // The atlas is looked up again after the wait, since the load may have brought nothing.
    if (const auto atlas = instance().GetAtlas(atlasName); atlas && action)
        action(atlas->GetSprite(spriteName));
}

void AtlasManager::DeleteFromList(const std::string& atlasName)
{
    // The counter is lowered only for an atlas that is held. Going from 2 to 1 keeps the entry;
    // going from 1 to 0 erases it and this manager's reference.
    if (const auto held = atlasList.find(atlasName); held != atlasList.end() && --held->second.counter <= 0)
        atlasList.erase(held);
}

AssetRef<SpriteAtlas> AtlasManager::GetAtlas(const std::string& atlasName) const
{
    const auto held = atlasList.find(atlasName);
    return held == atlasList.end() ? nullptr : held->second.atlas;
}

std::string AtlasManager::GetVariantNameIfNeed(const std::string& atlasName) const
{
    if (!atlasVariantsList || std::ranges::count(atlasVariantsList->atlasesNames, atlasName) == 0)
        return atlasName;
    const BundleCompressionPack pack = QualityController::instance().bundlePack;
    // A listed atlas "Gems" becomes "Gems__" followed by the name of the pack.
    return pack == BundleCompressionPack::Off ? atlasName : atlasName + "__" + EnumName(pack);
}

AssetRef<SpriteAtlas> AtlasManager::GetAtlasAndTryAdd(const std::string& atlasName, bool isUIAtlas)
{
    // The map is keyed by the plain name and only the load uses the variant's, so callers never
    // need to know which variant is held.
    if (!GetAtlas(atlasName))
    {
        const std::string bundle = isUIAtlas ? Bundles::ui() : ToLower(atlasName);
        const auto places = LoadSettings::Everywhere(GetVariantNameIfNeed(atlasName), bundle, ResourceFolders::UI::sprites());
        AddToList(atlasName, LoadManager::instance()->LoadResource<SpriteAtlas>(places));
    }
    // Does nothing after a failed load, as there is no entry to count.
    AddCounter(atlasName);
    return GetAtlas(atlasName);
}

AssetRef<Sprite> AtlasManager::TryGetSpriteFromAtlas(const std::string& atlasName, const std::string& spriteName, bool isUIAtlas)
{
    const auto atlas = GetAtlasAndTryAdd(atlasName, isUIAtlas);
    if (!atlas)
        return nullptr;
    // The exact name goes first because the scan below ignores case and takes the first match.
    // With "gem" before "Gem" in the atlas, a request for "Gem" would otherwise get the wrong one.
    if (auto exact = atlas->GetSprite(spriteName))
        return exact;
    const auto alike =
        std::ranges::find(atlas->sprites, ToLower(spriteName), [](const auto& sprite) { return ToLower(sprite->name); });
    return alike == atlas->sprites.end() ? nullptr : *alike;
}

// An atlas already held keeps its entry and counter, so when two coroutines load the same one, the
// second result does not replace the first.
void AtlasManager::AddToList(const std::string& atlasName, const AssetRef<SpriteAtlas>& atlas)
{
    // A miss is not recorded: it would keep the atlas out once its bundle has arrived.
    if (atlas)
        atlasList.try_emplace(atlasName, atlas);
}

void AtlasManager::AddCounter(const std::string& atlasName)
{
    if (const auto held = atlasList.find(atlasName); held != atlasList.end())
        ++held->second.counter;
}
}

template class engine::Registered<game::RuntimeAtlasVariantsList>;
