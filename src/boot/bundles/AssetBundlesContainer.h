#pragma once

#include "boot/bundles/AssetBundleXmlInfo.h"

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

namespace game
{
class BundlesListSerializer;

/// The bundle list: which bundles exist on each platform.
struct AssetBundlesContainer
{
    using List = std::vector<AssetBundleXmlInfo>;

    struct Platforms
    {
        static constexpr const char* Windows = "Windows";
        static constexpr const char* Android = "Android";
        static constexpr const char* iOS = "iOS";
        static constexpr const char* OSX = "OSX";
        static constexpr std::array array = {Windows, Android, iOS, OSX};
    };

    /// False, and nothing changes, for empty or malformed bytes. Without a serializer they are JSON.
    bool LoadFromBytes(std::string_view bytes, const BundlesListSerializer* serializer = nullptr);
    /// Takes all that the JSON form carries.
    void CopyFrom(const AssetBundlesContainer& container);
    void SaveToFile(const std::filesystem::path& path) const;
    void TrimItemsWithCondition(const std::function<bool(const AssetBundleXmlInfo&)>& conditionToDelete);

    int baseBundleVersion = 0;
    int currentBundleVersion = 0;
    // These three are in the XML form only.
    std::string minGameVersion;
    int currentMapVersion = 0;
    bool clearSave = false;

    List windowsAssetBundles;
    List androidAssetBundles;
    List iosAssetBundles;
    List osxAssetBundles;

    /// The four lists, in the order of `Platforms::array`.
    static constexpr std::array bundlesPacks = {&AssetBundlesContainer::windowsAssetBundles,
                                                &AssetBundlesContainer::androidAssetBundles,
                                                &AssetBundlesContainer::iosAssetBundles, &AssetBundlesContainer::osxAssetBundles};
};
}
