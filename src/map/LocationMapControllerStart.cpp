/*
 * Runs the start of the map as one chain of coroutines, from loading behind the cover to handing
 * the map to the player. StartSequence first prepares objects and settings; during the main
 * loading it then moves on to the title scene and ends, otherwise it restores the saved state and
 * plays cutscenes, tutorials and waiting events in turn. The order matters, since later steps read
 * settings and server state that earlier ones made ready. The tutorial and transit event steps are
 * used again after the main scripts.
 */
#include "map/LocationMapController.h"

#include "board/files/LevelConfig.h"
#include "boot/loading/ClearWhileLoading.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/resources/CacheManager.h"
#include "boot/start/GameConfig.h"
#include "characters/director/StageDirector.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/scene/Scene.h"
#include "events/GameEventController.h"
#include "events/MessageQuereController.h"
#include "events/TransitEventManager.h"
#include "map/areas/MapPartsController.h"
#include "map/tutorials/LocationMapTutorials.h"
#include "maphud/TopUIButonsController.h"
#include "objects/base/ObjectBaseScriptController.h"
#include "server/CloudSaveManager.h"
#include "server/ServerManager.h"
#include "services/UniversalAnalyticsController.h"
#include "services/statistics/AnalyticsTutorialController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/fixes/SavesFixesManager.h"
#include "state/restore/LocationsDataRestore.h"
#include "story/LuaController.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
/// The cover stays this long at least, so that it never just flashes.
constexpr float shortestStartSeconds = 1.5f;
/// Sprite loads still running after this long are not waited for.
constexpr float spriteLoadsSeconds = 5.0f;
// Frames that pass in RestoreMap between switching the buffered map off and on again.
constexpr int mapRestFrames = 3;

/// Where the main loading's bar stands after each stage.
namespace Progress
{
// The values rise in the order of the stages. A start whose sprites were already there goes from
// 80 straight to 95, skipping 85 and 90.
constexpr int started = 60;
constexpr int countersShown = 75;
constexpr int spritesWereReady = 80;
constexpr int spritesLoading = 85;
constexpr int spritesLoaded = 90;
constexpr int built = 95;
}
}

// Does nothing outside the main loading, so the stages can call it without checking.
void LocationMapController::ShowMainProgress(int progress) const
{
    if (NavigationController::mainLoading())
        loader->SetLoadingProgress(progress);
}

Routine LocationMapController::StartSequence()
{
    // Started before any loading, so that work counts towards the minimum: if preparing takes 1
    // second, RestoreMap has about 0.5 seconds left to wait.
    CheckingTimer coverTimer(shortestStartSeconds);
    coverTimer.Start();
    LoadingController::currentLoader = loader;
    co_await NextFrame();
    co_await PrepareObjects();
    PlaceCast();

    // The main loading only warms things up: the title scene is loaded next and the sequence ends
    // without restoring the map or setting isReady.
    if (NavigationController::mainLoading())
    {
        ShowMainProgress(Progress::built);
        co_await NextFrame();
        co_await loader->Loading(LevelType::None, -1, SceneNames::title, "", true, false);
        co_return;
    }

    co_await RestoreMap(coverTimer);
    isReady = true;
    ClearWhileLoading::ClearWhatTheLevelsLeft();
    OnInitialized();
    SoundManager::instance()->StopMusic();
    SoundManager::instance()->StartMusic();
    // Set before the cutscenes below, because isEnded() decides at the end whether the HUD comes
    // back here.
    Controllers::lua->SetIsEnded(true);

    // The cover has to lift for the player to answer the window. The sequence then rests until
    // CheckOpenWindow() returns true, which keeps cutscenes and tutorials from starting earlier.
    if (CloudSaveManager::hasSavesForConfirmation())
    {
        CloudSaveManager::ShowConfirmationWindow();
        co_await loader->Disloading();
        co_await DisappearInterface();
        co_await Until([] { return CheckOpenWindow(); });
    }

    AnalyticsTutorialController::OnLocationStart();
    co_await PlayStartCutsceneForNewGameIfNeed();
    co_await PlayTutorials(false);
    // The bundle flag is tested first, so settings that did not come from bundles never ask for
    // this wait.
    const bool waitForWindows =
        ExternalSettingsDefinition::loadedFromBundles && ExternalSettingsDefinition::instance()->waitForWindowsInLocationStart;
    co_await Controllers::lua->RunDelayedCutscenes(false, waitForWindows);
    // There may be no system event to run; the result is then empty and nothing is awaited.
    if (GameState::GetMissionsReset() && messageQuere)
        if (const auto systemEvents = messageQuere->RunSystemEventCoroutine())
            co_await *systemEvents;
    co_await TransitEventManager::instance().ExecuteEvents(true);
    GameEventController::StartChecking();
    // A story that runs brings the HUD back itself when it ends. Otherwise the map is the player's now: figures that the
    // opening left hidden and paused behind its windows come back.
    if (Controllers::lua->isEnded())
    {
        if (CheckOpenWindow())
            SetCharactersVisibilityAndPauseStatus(true, true);
        co_await AppearInterface();
    }
}

Routine LocationMapController::PrepareObjects()
{
    ShowMainProgress(Progress::started);
    if (topUIButtons)
        topUIButtons->UpdateValues();
    co_await NextFrame();
    ShowMainProgress(Progress::countersShown);

    // Read once before the long waits, so that the analytics start and finish calls stay paired.
    // The flag is cleared at the end, and later starts skip both calls and the sprite wait.
    const bool isFirstLoad = isOnlyLoadObjects && NavigationController::FromStartScene;
    if (isFirstLoad)
        UniversalAnalyticsController::instance().StartMapInitialization();
    // This can replace maps, so it must finish before the parts controller is taken from
    // Controllers::Map.
    co_await Controllers::lua->DownloadAvailableBundlesIfNeedAndReplaceMaps(false);

    // A map root without its parts controller has nothing to restore, and must not hold the start back.
    if (const auto parts = Controllers::Map ? Controllers::Map->GetComponent<MapPartsController>() : nullptr)
        parts->LoadSaveDataToMaps();
    if (isFirstLoad)
        UniversalAnalyticsController::instance().FinishMapInitialization();
    co_await CacheManager::instance()->PrecacheListsAsync();

    // Must exist before RestoreMap and the rest of StartSequence read the settings.
    ExternalSettingsDefinition::Instantiate();
    GameConfig::instance();
    LevelConfig::Instantiate();
    if (isFirstLoad)
    {
        co_await BackgroundStartLoading();
        isOnlyLoadObjects = false;
    }
}

Routine LocationMapController::BackgroundStartLoading()
{
    // A zero count alone is not enough, as it could also mean that no load has begun yet.
    if (isLoadedAsync && countAsyncLoad == 0)
    {
        ShowMainProgress(Progress::spritesWereReady);
        co_return;
    }
    // One break for both waits, so that content that starts no load cannot hold the title back for good; and a map
    // without objects has nothing that could start one.
    float breakTimer = FindComponents<ObjectBaseScriptController>(true).empty() ? 0.0f : spriteLoadsSeconds;
    // First wait for a load to begin, then for the count to fall back to zero. If the first load
    // begins after 2 seconds, 3 of the 5 remain for finishing.
    while (countAsyncLoad <= 0 && breakTimer > 0.0f)
    {
        co_await NextFrame();
        breakTimer -= Time::Delta();
    }
    ShowMainProgress(Progress::spritesLoading);
    while (countAsyncLoad > 0 && breakTimer > 0.0f)
    {
        co_await NextFrame();
        breakTimer -= Time::Delta();
    }
    // Also reached when the time runs out, so this stage does not prove that every sprite has
    // arrived.
    ShowMainProgress(Progress::spritesLoaded);
}

// The timer is taken by value, so the coroutine keeps its own copy across its waits.
Routine LocationMapController::RestoreMap(CheckingTimer coverTimer)
{
    co_await Until([] { return ServerManager::instance().Initialized; });
    if (!GameState::needToRewind)
        TransitEventManager::instance().InitEvents();
    // A new game and a rewind both leave the last launch date alone.
    if (!GameState::isNewGame() && !GameState::needToRewind)
    {
        PlayingData::instance().TrySetLastLaunchDateToCurrent();
        if (ExternalSettingsDefinition::instance()->forceSaveAfterSetLastLaunchDateToCurrent)
            GameState::SaveAsync();
    }

    CheckSoundManager();
    SoundManager::instance()->StopMusic();
    // Player, camera and figures are set up while the cover is still required to stay.
    PrepositionPlayerAndCamera();
    SetCharactersVisibilityAndPauseStatus(true, true);
    co_await Until([&] { return coverTimer.Check(); });
    if (!GameState::needToRewind)
    {
        Controllers::SetBufferedMap(false);
        co_await Frames(mapRestFrames);
        Controllers::SetBufferedMap(true);
    }

    co_await ServerManager::instance().remoteCommandsManager->RunCommandsForMoment(RemoteCommandMoment::AfterLocation);
    co_await SavesFixesManager::instance().RunCommandsForMoment(RemoteCommandMoment::AfterLocation);
    // A new game has nothing to restore, and its cover is lifted later, together with the start
    // mission.
    if (!GameState::isNewGame())
    {
        co_await std::make_shared<LocationsDataRestore>(loader)->RestoreLocationIfNeed();
        co_await loader->Disloading();
    }
}

Routine LocationMapController::PlayStartCutsceneForNewGameIfNeed()
{
    if (!GameState::isNewGame())
        co_return;
    RoutineHandle uncovering;
    // The cover lifts while the start mission already runs; the handle is awaited at the end, so
    // the routine returns only after both.
    if (loader)
        uncovering = StartCoroutine(loader->Disloading());
    StartCoroutine(DisappearInterface());
    if (!forceDisableStartCutscene)
        co_await Controllers::lua->LaunchStartMission();
    co_await uncovering;
}

Routine LocationMapController::PlayTutorials(bool afterMission)
{
    // Checked before anything is loaded, so a rewind or the switch also avoids creating the
    // tutorials.
    if (LuaController::IsRewind() || forceDisableTutorial)
        co_return;
    InitLoadedTutorialsIfNeed();
    if (loadedTutorials)
        co_await loadedTutorials->LaunchTutorialsIfNeed(this, afterMission);
}

// Free figures get their behaviours last, once tutorials and transit events have finished.
Routine LocationMapController::RunAfterMainScriptsCoroutine()
{
    co_await PlayTutorials(true);
    co_await TransitEventManager::instance().ExecuteEvents(true);
    if (Controllers::stageDirector)
        Controllers::stageDirector->EnqueueBehavioursForFreeCharacters();
}

}
