/*
 * Decides whether a fix may run on a save, judging by the version the save comes from, and
 * remembers in Preferences which fixes are done. CanBeFixed asks; SetFixed records the fix under
 * its name, which AlreadyFixed later looks for. The TryGet helpers find the save records that a
 * fix changes, and SavesFixes loads the lists of fixes from the resources or a bundle.
 */
#include "state/fixes/SaveFix.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/log/Logger.h"
#include "engine/describe/Description.h"
#include "engine/platform/Preferences.h"
#include "server/ServerManager.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

namespace game
{

void SaveFix::Describe(Description<SaveFix>& d)
{
    d.Field("CheckForAlreadyFixed", &SaveFix::CheckForAlreadyFixed);
    d.Field("Disabled", &SaveFix::Disabled);
    d.Field("RunIfEmptyCompare", &SaveFix::RunIfEmptyCompare);
    d.Field("Moment", &SaveFix::Moment);
    d.Field("AndroidPreviousVersion", &SaveFix::AndroidPreviousVersion);
    d.Field("iOSPreviousVersion", &SaveFix::iOSPreviousVersion);
}

bool SaveFix::CanBeFixed(const std::optional<GameVersion>& previousVersion,
                         const std::optional<GameVersion>& currentVersion) const
{
    if (Disabled || (CheckForAlreadyFixed && AlreadyFixed()) || !currentVersion)
        return false;
    // The platform stored in the save picks the list; the running one is used only when there is
    // no previous version.
    const auto& conditions =
        GetPreviousVersion(previousVersion ? previousVersion->Platform : ServerManager::GetCurrentPlatform());
    // all_of is true for an empty list, so a fix without conditions is decided by its own flag.
    if (conditions.empty())
        return RunIfEmptyCompare;
    return std::ranges::all_of(conditions, [&](const VersionCompare& condition) { return condition.Compare(previousVersion); });
}

const std::vector<VersionCompare>& SaveFix::GetPreviousVersion(RemotePlatform platform) const
{
    // Everything but iOS, including Windows and Unknown, uses the Android list.
    return platform == RemotePlatform::iOS ? iOSPreviousVersion : AndroidPreviousVersion;
}

bool SaveFix::HasName() const
{
    if (name.empty())
        Logger::LogError("name is null or empty");
    return !name.empty();
}

bool SaveFix::AlreadyFixed() const
{
    // A fix without a name could not be recorded, so it counts as done.
    return !HasName() || Preferences::HasKey(name);
}

void SaveFix::SetFixed() const
{
    // The key's presence is what counts, not the 1. Fixes with equal names share one mark, and a
    // renamed fix counts as not done.
    if (HasName())
        Preferences::SetInt(name, 1);
}

LocationSaveData* SaveFix::TryGetLocationData(const std::string& map)
{
    return map.empty() ? nullptr : GameState::saveData().locationsSetSaveData().Find(map);
}

// Gives null when the map has no record, even with createIfNotExists, which adds only the object.
CharacterOrObject* SaveFix::TryGetObjectFromLocation(const std::string& map, const std::string& name, std::optional<int> id,
                                                     bool createIfNotExists)
{
    LocationSaveData* location = TryGetLocationData(map);
    if (!location)
        return nullptr;
    for (CharacterOrObject& record : location->sceneObjectsList)
        if (record.name == name && record.id == id.value_or(record.id))
            return &record;
    return createIfNotExists ? &location->sceneObjectsList.emplace_back(CharacterOrObject{name, map, id.value_or(0)}) : nullptr;
}

void SavesFixes::Describe(Description<SavesFixes>& d)
{
    d.Field("fixes", &SavesFixes::fixes);
}

AssetRef<SavesFixes> SavesFixes::GetFixesFromResources()
{
    return Assets::Find<SavesFixes>("resources/GlobalMap/SaveFixes/LocalSavesFixes");
}

AssetRef<SavesFixes> SavesFixes::GetFixesFromBundle()
{
    return AssetBundlesManager::instance()->LoadResource<SavesFixes>(Bundles::Data::common(), "SavesFixes", true);
}

}

template class engine::Registered<game::SavesFixes>;
