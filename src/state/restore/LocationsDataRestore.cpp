#include "state/restore/LocationsDataRestore.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/screens/MainLoadingScreen.h"
#include "core/frame/CoroutineManager.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "map/MouseCameraController.h"
#include "state/GameState.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/runner/RewindFlags.h"
#include "story/runner/RewindSettings.h"

#include <memory>
#include <utility>

namespace game
{
namespace
{
constexpr const char* restoreRoutineName = "LocationsDataRestore";

void HoldCamera(bool hold)
{
    const auto& camera = Controllers::cameraController;
    if (!camera)
        return;
    if (hold)
        camera->Block();
    else
        camera->Unblock();
}

/// The reload after a rebuild brings a cover of its own: once it stands in full over the rebuild's, the rebuild's goes,
/// so that the two never show their texts one through the other.
Routine HandOverScreen(Ref<LoadingController> loader, Ref<LoadingScreen> restoring)
{
    co_await Until([&] {
        const Ref<LoadingScreen> shown = loader ? loader->loadingScreen : nullptr;
        return !restoring || !loader || (shown && shown != restoring && shown->loadedSelf);
    });
    if (restoring)
        Destroy(restoring->OwnerRef());
}
}

std::shared_ptr<RewindSettings> LocationsDataRestore::DefaultSettings()
{
    auto settings = std::make_shared<RewindSettings>();
    settings->behaviour = StagesPlayBehaviour::PlayCompletedStages;
    settings->ignoreCharactersTracks = false;
    settings->increaseMatch3Level = false;
    settings->includeMission = true;
    settings->reloadAfterSaveRewind = false;
    settings->skip =
        ExternalSettingsDefinition::instance()->useChangingSystemInImportSaves ? TypesOfSkip::Save : TypesOfSkip::Instantly;
    return settings;
}

Routine LocationsDataRestore::Restore(RestoreFuncDelegate restoreFunc, bool downloadBundlesAndReload, bool saveUpdating)
{
    if (!loader || !restoreFunc)
        co_return;
    const auto self = shared_from_this();

    HoldCamera(true);
    // The cover that stood before the rebuild's own is still its raiser's to lift.
    const Ref<LoadingScreen> covering = loader->loadingScreen;
    const int progress = NavigationController::loadingProgress;
    NavigationController::loadingProgress = 0;
    const Ref<SceneObject> screen = loader->screenTemplate();
    if (saveUpdating)
        loader->SelectLoadingSaveUpdating();
    else
        loader->SelectLoadingSaveRestoring();
    co_await loader->LoadingScreenAppear();

    currentRestoreStatus = std::make_shared<LocationsRestoreStatus>();
    const TrackedCoroutine rebuild = CoroutineManager::StartRoutine(restoreFunc(currentRestoreStatus), restoreRoutineName);
    // The screen with a bar follows the rebuild step by step while the story replays. A replay may begin a frame late,
    // or run whole within one frame, so the screen counts until the rebuild itself has ended and then shows where it
    // ended once: a bar never stands blank over a finished rebuild.
    if (const auto screen = loader->loadingScreen.As<DetailedLoadingScreenWithProgressbar>())
    {
        const auto status = currentRestoreStatus;
        const auto shownEnd = std::make_shared<bool>(false);
        screen->StartTrackingProgress(
            [status] { return RewindProgress(*status); },
            [rebuild, shownEnd] { return rebuild.terminated() && !rewind::isInstant() && std::exchange(*shownEnd, true); },
            [status] { return status->RewindCurrentIndex; }, [status] { return status->RewindMaxIndex; });
    }
    co_await rebuild;
    NavigationController::loadingProgress = progress;

    const auto& settings = LuaController::rewindSettings();
    if (downloadBundlesAndReload || (settings && settings->skip == TypesOfSkip::Save))
    {
        loader->SetScreenTemplate(screen);
        CoroutineManager::StartRoutine(HandOverScreen(loader, loader->loadingScreen));
        if (Controllers::lua)
            co_await Controllers::lua->ReloadFromSave(false, false, false);
        HoldCamera(false);
        co_return;
    }
    co_await loader->Disloading();
    loader->loadingScreen = covering;
    loader->SetScreenTemplate(screen);
    HoldCamera(false);
}

Routine LocationsDataRestore::RestoreLocationIfNeed()
{
    if (!GameState::needToRewind)
        co_return;
    const auto self = shared_from_this();
    co_await Restore(&LocationsDataRestore::RestoreToLastCompletedMission, false, false);
    GameState::needToRewind = false;
}

Routine LocationsDataRestore::RestoreToLastCompletedMission(std::shared_ptr<LocationsRestoreStatus> restoreStatus)
{
    if (GameState::saveData().missionsSaveData().completedMissionsIdsList.empty())
        co_return;
    int stage = 0;
    Day* day = nullptr;
    AssetRef<Chapter> chapter;
    MissionNodePtr lastCompleted;
    if (!MissionList::TryFindLastCompletedMission(stage, day, chapter, lastCompleted))
        co_return;
    co_await RestoreToMission(nullptr, lastCompleted, restoreStatus);
    if (Controllers::cameraController)
        Controllers::cameraController->SetCameraPositionToPlayer();
    // The request held the maps' files back; this is the rebuild they waited for.
    GameState::needToRewind = false;
    GameState::SaveSync(true);
}

Routine LocationsDataRestore::RestoreToMission(MissionNodePtr startMission, MissionNodePtr endMission,
                                               std::shared_ptr<LocationsRestoreStatus> restoreStatus)
{
    co_await RestoreToMission(std::move(startMission), std::move(endMission), std::move(restoreStatus), DefaultSettings());
}

Routine LocationsDataRestore::RestoreToMission(MissionNodePtr startMission, MissionNodePtr endMission,
                                               std::shared_ptr<LocationsRestoreStatus> restoreStatus,
                                               std::shared_ptr<RewindSettings> settings)
{
    if (!Controllers::lua)
        co_return;
    if (const auto rewind = Controllers::lua->RewindTo(std::move(startMission), std::move(endMission), std::move(settings),
                                                       std::move(restoreStatus)))
        co_await *rewind;
}

}
