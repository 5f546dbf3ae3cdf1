/*
 * Fills bundle records and merges their conditions, going through `bundleConditions` so that a
 * condition added to that table is covered in both places.
 */
#include "boot/bundles/AssetBundleXmlInfo.h"

#include "debug/DebugMode.h"

namespace game
{
AssetBundleXmlInfo::AssetBundleXmlInfo(std::string bundleName, int bundleVersion, std::string hash, std::string path)
    : bundleName(std::move(bundleName)), bundleVersion(bundleVersion), path(std::move(path)), hash(std::move(hash))
{
    for (const auto& [name, condition] : bundleConditions)
        this->*condition = defaultValue;
}

AssetBundleXmlInfo::AssetBundleXmlInfo(std::string bundleName, const AssetBundleXmlInfo& otherInfo)
    : AssetBundleXmlInfo(otherInfo)
{
    this->bundleName = std::move(bundleName);
    // The copy keeps version, path and conditions, but nothing has been opened under the new name.
    loaded = false;
}

bool AssetBundleXmlInfo::IsValueSet(int value)
{
    return value != defaultValue && !DebugMode::ShouldDownloadAllBundles();
}

void AssetBundleXmlInfo::UpdateRequirements(const AssetBundleXmlInfo& requirement)
{
    // Normally an unset minLevel of -1 takes the other's 5, while a minLevel of 0 is set and
    // stays.
    for (const auto& [name, condition] : bundleConditions)
        if (!IsValueSet(this->*condition))
            this->*condition = requirement.*condition;
    if (!gameEvent)
        gameEvent = requirement.gameEvent;
    // A bool has no unset state, so the other's value wins.
    putInBuild = requirement.putInBuild;
}
}
