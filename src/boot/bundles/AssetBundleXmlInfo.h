#pragma once

#include <optional>
#include <string>

namespace game
{
enum class GameEvent;

/// One record of the bundle list: where a bundle lies, its current version, and when the player needs it.
struct AssetBundleXmlInfo
{
    static constexpr const char* xmlNode = "AssetBundle";
    /// The value of a condition that is not set. A condition missing from the file reads as 0, which is set.
    static constexpr int defaultValue = -1;

    AssetBundleXmlInfo() = default;
    /// With no condition set.
    explicit AssetBundleXmlInfo(std::string bundleName, int bundleVersion = 0, std::string hash = "", std::string path = "");
    AssetBundleXmlInfo(std::string bundleName, const AssetBundleXmlInfo& otherInfo);

    /// No condition is set while the testers ask for every bundle.
    static bool IsValueSet(int value);
    bool minLevelSet() const { return IsValueSet(minLevel); }
    bool requiredLevelSet() const { return IsValueSet(requiredLevel); }
    bool minMissionIdSet() const { return IsValueSet(minMissionId); }
    bool requiredMissionIdSet() const { return IsValueSet(requiredMissionId); }
    bool deleteAfterMissionSet() const { return IsValueSet(deleteAfterMissionId); }

    void SetLoaded() { loaded = true; }
    void SetUnloaded() { loaded = false; }
    /// Takes over the conditions that this record leaves unset.
    void UpdateRequirements(const AssetBundleXmlInfo& requirement);

    bool operator==(const AssetBundleXmlInfo&) const = default;

    std::string bundleName;
    int bundleVersion = 0;
    std::string path;
    std::string hash;
    int minLevel = 0;
    int minMissionId = 0;
    int requiredLevel = 0;
    int requiredMissionId = 0;
    int deleteAfterMissionId = 0;
    std::optional<GameEvent> gameEvent;
    bool putInBuild = false;
    /// Of this run only; never written.
    bool loaded = false;
};

/// The conditions of a record by name, in the order in which they are written.
inline constexpr std::pair<const char*, int AssetBundleXmlInfo::*> bundleConditions[] = {
    {"minLevel", &AssetBundleXmlInfo::minLevel},
    {"minMissionId", &AssetBundleXmlInfo::minMissionId},
    {"requiredLevel", &AssetBundleXmlInfo::requiredLevel},
    {"requiredMissionId", &AssetBundleXmlInfo::requiredMissionId},
    {"deleteAfterMissionId", &AssetBundleXmlInfo::deleteAfterMissionId}};
}
