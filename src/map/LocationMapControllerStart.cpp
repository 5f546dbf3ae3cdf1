#include "map/LocationMapController.h"

#include "board/files/LevelConfig.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/resources/CacheManager.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "core/tween/CommonOperations.h"
#include "events/TransitEventManager.h"
#include "maphud/TopUIButonsController.h"
#include "server/ServerManager.h"
#include "services/UniversalAnalyticsController.h"
#include "services/statistics/AnalyticsTutorialController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/fixes/SavesFixesManager.h"
#include "story/LuaController.h"

namespace game
{
namespace
{
/// The cover stays this long at least, so that it never just flashes.
constexpr float shortestStartSeconds = 1.5f;
constexpr float firstSpriteLoadSeconds = 0.2f;
constexpr float spriteLoadsSeconds = 5.0f;
constexpr int mapRestFrames = 3;

/// Where the main loading's bar stands after each stage.
namespace Progress
{
constexpr int started = 60;
constexpr int countersShown = 75;
constexpr int spritesWereReady = 80;
constexpr int spritesLoading = 85;
constexpr int spritesLoaded = 90;
constexpr int built = 95;
}
}

void LocationMapController::ShowMainProgress(int progress) const
{
    if (NavigationController::mainLoading())
        loader->SetLoadingProgress(progress);
}

Routine LocationMapController::StartSequence()
{
    CheckingTimer coverTimer(shortestStartSeconds);
    coverTimer.Start();
    LoadingController::currentLoader = loader;
    co_await PrepareObjects();

    if (NavigationController::mainLoading())
    {
        ShowMainProgress(Progress::built);
        co_await NextFrame();
        co_await loader->Loading(LevelType::None, -1, SceneNames::title, "", true, false);
        co_return;
    }

    co_await RestoreMap(coverTimer);
    isReady = true;
    Initialized();
    SoundManager::instance()->StopMusic();
    SoundManager::instance()->StartMusic();

    AnalyticsTutorialController::OnLocationStart();

    co_await PlayStartCutsceneForNewGameIfNeed();
    co_await TransitEventManager::instance().ExecuteEvents(true);
    co_await AppearInterface();
}

Routine LocationMapController::PrepareObjects()
{
    co_await NextFrame();
    ShowMainProgress(Progress::started);
    if (topUIButtons)
        topUIButtons->UpdateValues();
    co_await NextFrame();
    ShowMainProgress(Progress::countersShown);

    const bool isFirstLoad = isOnlyLoadObjects && NavigationController::FromStartScene;
    if (isFirstLoad)
        UniversalAnalyticsController::instance().StartMapInitialization();
    co_await Controllers::lua->DownloadBundlesIfNeedAndReplaceMaps(false, false, nullptr);
    if (isFirstLoad)
        UniversalAnalyticsController::instance().FinishMapInitialization();
    co_await CacheManager::instance()->PrecacheListsAsync();

    ExternalSettingsDefinition::Instantiate();
    LevelConfig::Instantiate();
    if (isFirstLoad)
    {
        co_await BackgroundStartLoading();
        isOnlyLoadObjects = false;
    }
}

Routine LocationMapController::BackgroundStartLoading()
{
    if (isLoadedAsync && countAsyncLoad == 0)
    {
        ShowMainProgress(Progress::spritesWereReady);
        co_return;
    }
    // A map may have no sprites to load at all.
    co_await CommonOperations::WaitUntilWithTimer([] { return countAsyncLoad > 0; }, firstSpriteLoadSeconds);
    ShowMainProgress(Progress::spritesLoading);
    co_await CommonOperations::WaitUntilWithTimer([] { return countAsyncLoad <= 0; }, spriteLoadsSeconds);
    ShowMainProgress(Progress::spritesLoaded);
}

Routine LocationMapController::RestoreMap(CheckingTimer coverTimer)
{
    co_await Until([] { return ServerManager::instance().Initialized; });
    if (!GameState::isNewGame() && !GameState::needToRewind)
    {
        PlayingData::instance().TrySetLastLaunchDateToCurrent();
        if (ExternalSettingsDefinition::instance()->forceSaveAfterSetLastLaunchDateToCurrent)
            GameState::SaveAsync();
    }

    SoundManager::instance()->SetDefaultParametres();
    SoundManager::instance()->StopMusic();
    co_await Until([&] { return coverTimer.Check(); });
    if (!GameState::needToRewind)
    {
        Controllers::SetBufferedMap(false);
        co_await Frames(mapRestFrames);
        Controllers::SetBufferedMap(true);
    }

    co_await ServerManager::instance().remoteCommandsManager->RunCommandsForMoment(RemoteCommandMoment::AfterLocation);
    co_await SavesFixesManager::instance().RunCommandsForMoment(RemoteCommandMoment::AfterLocation);
    if (!GameState::isNewGame())
        co_await loader->Disloading();
}

Routine LocationMapController::PlayStartCutsceneForNewGameIfNeed()
{
    if (!GameState::isNewGame())
        co_return;
    const RoutineHandle uncovering = StartCoroutine(loader->Disloading());
    StartCoroutine(DisappearInterface());
    co_await Controllers::lua->LaunchStartMission();
    co_await uncovering;
}

}
