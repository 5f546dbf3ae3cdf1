#pragma once

#include "server/GameCommandsManager.h"
#include "state/files/GameVersion.h"

namespace game
{

struct CharacterOrObject;
class LocationSaveData;

/// A migration of the player's save, shipped as content. Its asset's name records in the preferences that it has run.
class SaveFix : public SettingsAsset, public IGameCommand, public std::enable_shared_from_this<SaveFix>
{
public:
    static void Describe(Description<SaveFix>& d);

    bool CanBeRun(RemoteCommandMoment moment) const override { return moment == Moment; }
    /// Whether a save that the previous version wrote needs it.
    virtual bool CanBeFixed(const std::optional<GameVersion>& previousVersion,
                            const std::optional<GameVersion>& currentVersion) const;
    RemoteCommandMoment GetMoment() const { return Moment; }
    const std::vector<VersionCompare>& GetPreviousVersion(RemotePlatform platform) const;
    bool AlreadyFixed() const;
    void SetFixed() const;

    // These point into the save, for use within the current call.
    static LocationSaveData* TryGetLocationData(const std::string& map);
    static CharacterOrObject* TryGetObjectFromLocation(const std::string& map, const std::string& name, std::optional<int> id,
                                                       bool createIfNotExists);

    bool CheckForAlreadyFixed = false;
    bool Disabled = false;
    bool RunIfEmptyCompare = false;
    RemoteCommandMoment Moment = RemoteCommandMoment::BeforeSaves;
    std::vector<VersionCompare> AndroidPreviousVersion;
    std::vector<VersionCompare> iOSPreviousVersion;

private:
    bool HasName() const;
};

/// A list of fixes, in the order in which they run.
class SavesFixes final : public SettingsAsset
{
public:
    static void Describe(Description<SavesFixes>& d);
    static AssetRef<SavesFixes> GetFixesFromResources();
    static AssetRef<SavesFixes> GetFixesFromBundle();

    /// The save's version before any fix of this start saved it, by which both lists are judged.
    static inline std::optional<GameVersion> initialSaveVersionBeforeFix;

    std::vector<AssetRef<SaveFix>> fixes;
};

}
