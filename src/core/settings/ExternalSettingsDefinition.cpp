/*
 * Holds one shared set of switches and configs, taken from the bundles when they are up and from
 * defaults otherwise. Other code supplies the bundle access through SetBundleSource, as two
 * function pointers, so this code needs no direct call into the bundle system. Access through
 * instance fills the holder if it is empty, while LoadFromBundles replaces its content outright.
 * The source therefore has to be set before a load can bring anything from the bundles.
 */
#include "core/settings/ExternalSettingsDefinition.h"

#include "engine/describe/Description.h"

namespace game
{
namespace
{
// Both pointers are null until SetBundleSource runs, and each is checked before it is called. As
// plain function pointers they take free functions or lambdas without captures.
bool (*bundlesAreUp)() = nullptr;
AssetRef<ExternalSettingsDefinition> (*loadFromBundles)() = nullptr;
}

void ExternalSettingsDefinition::Describe(Description<ExternalSettingsDefinition>& d)
{
    using Self = ExternalSettingsDefinition;
    // Each text name is written by hand beside its member, and the compiler doesn't compare the
    // two. A new field needs its own line here to be described.
    d.Field("gameConfig", &Self::gameConfig);
    d.Field("levelConfig", &Self::levelConfig);
    d.Field("bundlesCommitInfo", &Self::bundlesCommitInfo);
    d.Field("mouseCameraSettings", &Self::mouseCameraSettings);
    d.Field("serverManagerSettings", &Self::serverManagerSettings);
    d.Field("iapSettings", &Self::iapSettings);
    d.Field("staticFixForMatch3Time", &Self::staticFixForMatch3Time);
    d.Field("staticFixForMatch3BombCount", &Self::staticFixForMatch3BombCount);
    d.Field("staticFixForMatch3BombTimeBoundary", &Self::staticFixForMatch3BombTimeBoundary);
    d.Field("framesWaitingToSetStaticArea", &Self::framesWaitingToSetStaticArea);
    d.Field("framesBeforeStartCheckingStaticArea", &Self::framesBeforeStartCheckingStaticArea);
    d.Field("framesBeforeFlagsUpdate", &Self::framesBeforeFlagsUpdate);
    d.Field("enableFixForWaitBombEndActivity", &Self::enableFixForWaitBombEndActivity);
    d.Field("tryToApplyNonGeneratedBoostersAfterStatic", &Self::tryToApplyNonGeneratedBoostersAfterStatic);
    d.Field("setFrozenFlagToSceneWhileApply", &Self::setFrozenFlagToSceneWhileApply);
    d.Field("fixWinsCountForMagicForBeginners", &Self::fixWinsCountForMagicForBeginners);
    d.Field("enableMatch3FastClose", &Self::enableMatch3FastClose);
    d.Field("usePathwayBarriersFix", &Self::usePathwayBarriersFix);
    d.Field("fixCheckForAutoCountFog", &Self::fixCheckForAutoCountFog);
    d.Field("useGoToDirectionFix", &Self::useGoToDirectionFix);
    d.Field("useIncreaseCollectCounterInsteadHold", &Self::useIncreaseCollectCounterInsteadHold);
    d.Field("fixDragonflyBooksCondition", &Self::fixDragonflyBooksCondition);
    d.Field("useFixForMultipleCellBombHit", &Self::useFixForMultipleCellBombHit);
    d.Field("useFixForBombGemCrushCondition", &Self::useFixForBombGemCrushCondition);
    d.Field("searchForConcreteMechanicInDragonfly", &Self::searchForConcreteMechanicInDragonfly);
    d.Field("breakInInnerCycleFindTarget", &Self::breakInInnerCycleFindTarget);
    d.Field("disableHoldStaticAreaInPotionController", &Self::disableHoldStaticAreaInPotionController);
    d.Field("holdStaticAreaWhenPotionCrushing", &Self::holdStaticAreaWhenPotionCrushing);
    d.Field("holdStaticAreaWhileCandlesAreHitting", &Self::holdStaticAreaWhileCandlesAreHitting);
    d.Field("holdStaticAreaWhileCandlesAreDestroying", &Self::holdStaticAreaWhileCandlesAreDestroying);
    d.Field("fixTheLastUnicorn", &Self::fixTheLastUnicorn);
    d.Field("enableNewChangingZInGooAbsorbing", &Self::enableNewChangingZInGooAbsorbing);
    d.Field("makeGooMoveOnlyAfterStatic", &Self::makeGooMoveOnlyAfterStatic);
    d.Field("blockUserInputIfGooUntilStatic", &Self::blockUserInputIfGooUntilStatic);
    d.Field("checkForNegativeHearts", &Self::checkForNegativeHearts);
    d.Field("useChangingSystemInImportSaves", &Self::useChangingSystemInImportSaves);
    d.Field("checkForShouldUnhideInterface", &Self::checkForShouldUnhideInterface);
    d.Field("replaceMapsAfterTasksOrLevelsDownload", &Self::replaceMapsAfterTasksOrLevelsDownload);
    d.Field("waitForAuthenticatingInWindowSaveProgress", &Self::waitForAuthenticatingInWindowSaveProgress);
    d.Field("forceSaveAfterSetLastLaunchDateToCurrent", &Self::forceSaveAfterSetLastLaunchDateToCurrent);
    d.Field("waitForWindowsInLocationStart", &Self::waitForWindowsInLocationStart);
    d.Field("enableFixForMentorStaff", &Self::enableFixForMentorStaff);
    d.Field("dontCallTheStaffForMentor", &Self::dontCallTheStaffForMentor);
    d.Field("fixEmptyTextureName", &Self::fixEmptyTextureName);
    d.Field("clearTextureNameIfNonActivated", &Self::clearTextureNameIfNonActivated);
    d.Field("setDefaultAnimatorAfterCancel", &Self::setDefaultAnimatorAfterCancel);
    d.Field("forceCheckAllMissionsForEndOfDay", &Self::forceCheckAllMissionsForEndOfDay);
    d.Field("forceCheckAllMissionsForEndOfDaySendLogs", &Self::forceCheckAllMissionsForEndOfDaySendLogs);
    d.Field("dontReplaceMapsUntilSomethingIsDownloading", &Self::dontReplaceMapsUntilSomethingIsDownloading);
    d.Field("useAdditionalRewindIfSaveType", &Self::useAdditionalRewindIfSaveType);
    d.Field("waitForFrameBeforeOpeningTransition", &Self::waitForFrameBeforeOpeningTransition);
    d.Field("runBackgroundBehavioursInDestroy", &Self::runBackgroundBehavioursInDestroy);
    d.Field("forceReplaceObjectToCompleteInCutsceneInRewind", &Self::forceReplaceObjectToCompleteInCutsceneInRewind);
    d.Field("deleteUnusedBundlesInNewGame", &Self::deleteUnusedBundlesInNewGame);
    d.Field("resetFinishedDayAfterRewind", &Self::resetFinishedDayAfterRewind);
    d.Field("checkForAnimatorClipNameAfterMission", &Self::checkForAnimatorClipNameAfterMission);
    d.Field("checkForAnimatorStateNameAfterMission", &Self::checkForAnimatorStateNameAfterMission);
    d.Field("callAppearDisappearMeshesInTimelineBehaviours", &Self::callAppearDisappearMeshesInTimelineBehaviours);
    d.Field("disappearCharactersWhileSpawnPrefabClip", &Self::disappearCharactersWhileSpawnPrefabClip);
    d.Field("disableCheckAvailableInTryFindMap", &Self::disableCheckAvailableInTryFindMap);
    d.Field("forceReplaceObjectToCompleteAfterCutscene", &Self::forceReplaceObjectToCompleteAfterCutscene);
    d.Field("fixEmptyTextureNameAfterCutscene", &Self::fixEmptyTextureNameAfterCutscene);
}

// Returns the holder itself by reference, so a caller that keeps the reference sees a later
// LoadFromBundles, whereas a copied AssetRef goes on holding the earlier object.
const AssetRef<ExternalSettingsDefinition>& ExternalSettingsDefinition::instance()
{
    Instantiate();
    return loaded;
}

// Fills the holder only when it is empty. Before SetBundleSource has run, the null check stops the
// condition and defaults are made. Once anything is held, even the defaults, further calls change
// nothing, so moving from defaults to the bundles' settings takes a direct call to
// LoadFromBundles.
void ExternalSettingsDefinition::Instantiate()
{
    // Reading a switch early in the boot must not be what starts the bundles loading.
    if (!loaded && bundlesAreUp && bundlesAreUp())
        LoadFromBundles();
    // A second check rather than an else, because the load above can also come back empty. After
    // it the holder is filled in either case.
    if (!loaded)
        loaded = std::make_shared<ExternalSettingsDefinition>();
}

// Replaces what is held without asking whether the bundles are up; that question belongs to the
// caller. With no source, or a load that finds nothing, the holder becomes empty and the next call
// to instance fills it again.
void ExternalSettingsDefinition::LoadFromBundles()
{
    loaded = loadFromBundles ? loadFromBundles() : nullptr;
    // Records where the settings came from, since a holder filled with defaults looks no different
    // from one filled by the bundles.
    loadedFromBundles = loaded != nullptr;
}

// Only stores the two functions and loads nothing, so settings already held stay in place. Passing
// null for isUp keeps Instantiate from trying the bundles, and null for load makes LoadFromBundles
// empty the holder.
void ExternalSettingsDefinition::SetBundleSource(bool (*isUp)(), AssetRef<ExternalSettingsDefinition> (*load)())
{
    bundlesAreUp = isUp;
    loadFromBundles = load;
}

} // namespace game

template class engine::Registered<game::ExternalSettingsDefinition>;
