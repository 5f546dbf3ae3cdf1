#pragma once

#include "boot/bundles/AssetBundleXmlInfo.h"

#include <span>
#include <vector>

namespace game
{
/// Decides which bundles of a list the player needs now and which loaded ones must go. The kind sets the policy.
class AssetBundleChecker
{
public:
    explicit AssetBundleChecker(std::span<AssetBundleXmlInfo> list = {}) : list(list) {}
    virtual ~AssetBundleChecker() = default;

    virtual bool BundleRequirements(const AssetBundleXmlInfo& bundle) const;
    /// Its mission is over, or its event does not allow it now.
    virtual bool BundleDelete(const AssetBundleXmlInfo& bundle) const;

    bool IsSuitableForDownload(const AssetBundleXmlInfo& bundle) const;
    bool IsDelete(const AssetBundleXmlInfo& bundle) const;
    /// This build takes every bundle and deletes none.
    static bool PlatformRequirements();

    std::vector<AssetBundleXmlInfo*> suitableBundlesForDownload() const;
    std::vector<AssetBundleXmlInfo*> deleteBundles() const;
    bool areThereSuitableBundles() const { return !suitableBundlesForDownload().empty(); }

private:
    std::vector<AssetBundleXmlInfo*> Select(bool (AssetBundleChecker::*test)(const AssetBundleXmlInfo&) const) const;

    std::span<AssetBundleXmlInfo> list;
};

/// Bundles that the player cannot go on without: the level or the mission is reached.
class RequiredAssetBundleChecker : public AssetBundleChecker
{
public:
    using AssetBundleChecker::AssetBundleChecker;
    bool BundleRequirements(const AssetBundleXmlInfo& bundle) const override;
};

/// Bundles that the player may have: the level and the mission are reached.
class AvailableAssetBundleChecker : public AssetBundleChecker
{
public:
    using AssetBundleChecker::AssetBundleChecker;
    bool BundleRequirements(const AssetBundleXmlInfo& bundle) const override;
};

/// Also deletes what is no longer available, after the progress went back.
class AvailableDeleteUnusedAssetBundleChecker final : public AvailableAssetBundleChecker
{
public:
    using AvailableAssetBundleChecker::AvailableAssetBundleChecker;
    bool BundleDelete(const AssetBundleXmlInfo& bundle) const override;
};

/// Keeps every chapter, for replaying the story of an imported save.
class AvailableWithChaptersAssetBundleChecker final : public AvailableAssetBundleChecker
{
public:
    using AvailableAssetBundleChecker::AvailableAssetBundleChecker;
    bool BundleDelete(const AssetBundleXmlInfo& bundle) const override;
};
}
