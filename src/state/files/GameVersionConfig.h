#pragma once

#include "core/Game.h"

namespace game
{

/// The version numbers of this build, and the key of its saves.
class GameVersionConfig final : public SettingsAsset
{
public:
    static void Describe(Description<GameVersionConfig>& d);
    static const AssetRef<GameVersionConfig>& instance();
    static std::string GetCacheIdentifier() { return "GameVersionConfig"; }

    int GetGameVersionNumber() const;
    void SetGameVersionNumber(int versionNumber) { AndroidGameVersionNumber = versionNumber; }
    /// Names this build's folder on the bundle server.
    int GetAssetBundlesNumber(bool considerServerData) const;

    std::string Version;
    int AssetBundlesVersionNumber = 0;
    std::string Date;
    int AndroidGameVersionNumber = 0;
    int iOSGameVersionNumber = 0;
    int WindowsGameVersionNumber = 0;
    std::string AdditionalVersionString;
    /// Saves written with one key cannot be read with another.
    std::string SaveKey;
    /// The commit the build was made from, as a `CommitInfo`; absent when the build did not record it.
    AssetRef<SettingsAsset> BuildCommitInfo;
};

}
