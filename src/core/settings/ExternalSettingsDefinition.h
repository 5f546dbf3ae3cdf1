#pragma once

#include "core/Game.h"
#include "engine/assets/Asset.h"

namespace game
{

/// The tuning and the switches that ship in the common bundle, and so can change without a new build.
/// Read a value when it is needed: the instance is replaced once the bundles have loaded.
class ExternalSettingsDefinition final : public SettingsAsset
{
public:
    static void Describe(Description<ExternalSettingsDefinition>& d);

    /// The bundle's asset, or the defaults below until that has arrived.
    static const AssetRef<ExternalSettingsDefinition>& instance();
    static void Instantiate();
    static void LoadFromBundles();
    static std::string GetCacheIdentifier() { return "ExternalSettings"; }
    /// How the asset is found in the bundles, and whether they are up yet: the bundle manager installs itself, and without it
    /// the defaults stay.
    static void SetBundleSource(bool (*isUp)(), AssetRef<ExternalSettingsDefinition> (*load)());

    static inline bool loadedFromBundles = false;

    // The settings of other parts of the game. Each owner casts its record to the class it knows.
    AssetRef<SettingsAsset> gameConfig;
    AssetRef<SettingsAsset> levelConfig;
    AssetRef<SettingsAsset> bundlesCommitInfo;
    AssetRef<SettingsAsset> mouseCameraSettings;
    AssetRef<SettingsAsset> serverManagerSettings;
    AssetRef<SettingsAsset> iapSettings;

    /// Seconds without activity after which the end of a level stops waiting for the board.
    float staticFixForMatch3Time = 5.0f;
    int staticFixForMatch3BombCount = 3;
    float staticFixForMatch3BombTimeBoundary = 2.0f;
    int framesWaitingToSetStaticArea = 10;
    int framesBeforeStartCheckingStaticArea = 20;
    int framesBeforeFlagsUpdate = 30;

    // The level's flow.
    bool enableFixForWaitBombEndActivity = false;
    bool tryToApplyNonGeneratedBoostersAfterStatic = true;
    bool setFrozenFlagToSceneWhileApply = true;
    bool fixWinsCountForMagicForBeginners = true;
    bool enableMatch3FastClose = true;

    // The board and its gems.
    bool usePathwayBarriersFix = true;
    bool fixCheckForAutoCountFog = true;
    bool useGoToDirectionFix = false;
    bool useIncreaseCollectCounterInsteadHold = false;

    // Special gems.
    bool fixDragonflyBooksCondition = true;
    bool useFixForMultipleCellBombHit = true;
    bool useFixForBombGemCrushCondition = true;
    bool searchForConcreteMechanicInDragonfly = true;
    bool breakInInnerCycleFindTarget = true;

    // Mechanics and covers.
    bool disableHoldStaticAreaInPotionController = true;
    bool holdStaticAreaWhenPotionCrushing = true;
    bool holdStaticAreaWhileCandlesAreHitting = true;
    bool holdStaticAreaWhileCandlesAreDestroying = true;
    bool fixTheLastUnicorn = false;
    bool enableNewChangingZInGooAbsorbing = true;
    bool makeGooMoveOnlyAfterStatic = true;
    bool blockUserInputIfGooUntilStatic = true;

    // Saves.
    bool checkForNegativeHearts = true;
    bool useChangingSystemInImportSaves = true;

    // Windows.
    bool checkForShouldUnhideInterface = true;
    bool replaceMapsAfterTasksOrLevelsDownload = true;
    bool waitForAuthenticatingInWindowSaveProgress = true;

    // The map, its characters and its objects.
    bool forceSaveAfterSetLastLaunchDateToCurrent = true;
    bool waitForWindowsInLocationStart = true;
    bool enableFixForMentorStaff = true;
    bool dontCallTheStaffForMentor = true;
    bool fixEmptyTextureName = true;
    bool clearTextureNameIfNonActivated = true;
    bool setDefaultAnimatorAfterCancel = true;

    // The story.
    bool forceCheckAllMissionsForEndOfDay = false;
    bool forceCheckAllMissionsForEndOfDaySendLogs = true;
    bool dontReplaceMapsUntilSomethingIsDownloading = true;
    bool useAdditionalRewindIfSaveType = true;
    bool waitForFrameBeforeOpeningTransition = true;
    bool runBackgroundBehavioursInDestroy = true;
    bool forceReplaceObjectToCompleteInCutsceneInRewind = false;
    bool deleteUnusedBundlesInNewGame = true;
    bool resetFinishedDayAfterRewind = true;

    // Cutscenes.
    bool checkForAnimatorClipNameAfterMission = true;
    bool checkForAnimatorStateNameAfterMission = true;
    bool callAppearDisappearMeshesInTimelineBehaviours = true;
    bool disappearCharactersWhileSpawnPrefabClip = true;
    bool disableCheckAvailableInTryFindMap = true;
    bool forceReplaceObjectToCompleteAfterCutscene = true;
    bool fixEmptyTextureNameAfterCutscene = true;

private:
    static inline AssetRef<ExternalSettingsDefinition> loaded;
};

} // namespace game
