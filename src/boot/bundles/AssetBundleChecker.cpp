/*
 * Judges bundle records against the player's level, missions and events, and picks out which to
 * download and which to delete. The tests IsSuitableForDownload and IsDelete are fixed; subclasses
 * change the outcome by overriding BundleRequirements and BundleDelete, which those tests call.
 * Select runs one test over the span given at construction. The checker does not own that list, so
 * the returned pointers are good only while the list stays in place.
 */
#include "boot/bundles/AssetBundleChecker.h"

#include "boot/bundles/Bundles.h"
#include "boot/loading/NavigationController.h"
#include "events/GameEventController.h"
#include "events/GameEventDefinition.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"

#include <algorithm>

namespace game
{
namespace
{
bool HasReachedLevel(int level)
{
    // Level 0 means "from the start", and holds before any save is loaded.
    return level <= 0 || PlayingData::instance().currentLevel() >= level;
}

bool IsMissionRecordCompleted(int missionId)
{
    return GameState::saveData().missionsSaveData().IsMissionCompleted(missionId);
}

// The global variable is asked first, so a mission can count as done before the save's record says
// so. BundleDelete asks the record alone: a variable can open a bundle but not delete one.
bool IsMissionDone(int missionId)
{
    return GameState::GetGlobalVariable("Mission_" + std::to_string(missionId)) || IsMissionRecordCompleted(missionId);
}
}

bool AssetBundleChecker::BundleRequirements(const AssetBundleXmlInfo& bundle) const
{
    return HasReachedLevel(bundle.minLevel) && PlayingData::instance().lastMission() >= bundle.minMissionId;
}

bool AssetBundleChecker::BundleDelete(const AssetBundleXmlInfo& bundle) const
{
    // Above 0 only, so neither an unset -1 nor the 0 of a missing condition deletes anything.
    if (bundle.deleteAfterMissionId > 0 && IsMissionRecordCompleted(bundle.deleteAfterMissionId))
        return true;
    if (!bundle.gameEvent)
        return false;
    const auto definition = GameEventController::GetGameEvent(*bundle.gameEvent);
    // An event without a definition counts against the bundle, just like one that forbids the
    // download.
    return !definition || !definition->CanDownloadEventBundle();
}

bool AssetBundleChecker::IsSuitableForDownload(const AssetBundleXmlInfo& bundle) const
{
    return !bundle.loaded && (PlatformRequirements() || (BundleRequirements(bundle) && !BundleDelete(bundle)));
}

bool AssetBundleChecker::IsDelete(const AssetBundleXmlInfo& bundle) const
{
    return bundle.loaded && !PlatformRequirements() && BundleDelete(bundle);
}

bool AssetBundleChecker::PlatformRequirements()
{
    return NavigationController::onlyMatchBuild();
}

std::vector<AssetBundleXmlInfo*> AssetBundleChecker::suitableBundlesForDownload() const
{
    return Select(&AssetBundleChecker::IsSuitableForDownload);
}

std::vector<AssetBundleXmlInfo*> AssetBundleChecker::deleteBundles() const
{
    return Select(&AssetBundleChecker::IsDelete);
}

std::vector<AssetBundleXmlInfo*> AssetBundleChecker::Select(bool (AssetBundleChecker::*test)(const AssetBundleXmlInfo&)
                                                                const) const
{
    std::vector<AssetBundleXmlInfo*> selected;
    for (AssetBundleXmlInfo& bundle : list)
        if ((this->*test)(bundle))
            selected.push_back(&bundle);
    return selected;
}

bool RequiredAssetBundleChecker::BundleRequirements(const AssetBundleXmlInfo& bundle) const
{
    // The checks for a set value matter: HasReachedLevel(-1) is true and would make a bundle
    // without a required level required. With requiredLevel 10 and no mission set, the bundle is
    // required from level 10 on.
    return (bundle.requiredLevelSet() && HasReachedLevel(bundle.requiredLevel)) ||
           (bundle.requiredMissionIdSet() && IsMissionDone(bundle.requiredMissionId));
}

bool AvailableAssetBundleChecker::BundleRequirements(const AssetBundleXmlInfo& bundle) const
{
    return (!bundle.minLevelSet() || HasReachedLevel(bundle.minLevel)) &&
           (!bundle.minMissionIdSet() || IsMissionDone(bundle.minMissionId));
}

bool AvailableDeleteUnusedAssetBundleChecker::BundleDelete(const AssetBundleXmlInfo& bundle) const
{
    // With minLevel 8, a bundle loaded at level 9 is deleted once the level is back at 5.
    return !BundleRequirements(bundle) || AssetBundleChecker::BundleDelete(bundle);
}

bool AvailableWithChaptersAssetBundleChecker::BundleDelete(const AssetBundleXmlInfo& bundle) const
{
    const bool isChapter = std::ranges::count(Bundles::Data::Chapters::GetChapterBundlesNames(), bundle.bundleName) > 0;
    return !isChapter && AssetBundleChecker::BundleDelete(bundle);
}
}
