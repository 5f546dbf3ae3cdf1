/*
 * Runs the boot from the first scene to the map as one long coroutine, Boot, which awaits its
 * steps in turn. The order is a chain of needs: consent, the server, a first look at the save, the
 * managers, the bundles, and then the settings and save fixes that come in those bundles. SetStage
 * tells the watchdog running beside it where the boot stands, and ShowProgress moves the bar
 * between blocks of work. Whether a save was found is kept in isNewGame, which the later steps
 * follow.
 */
#include "boot/start/StartSceneGameController.h"

#include "board/boosters/BoostersManager.h"
#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/resources/AtlasManager.h"
#include "boot/resources/CacheManager.h"
#include "boot/screens/GDPRConfirmScreen.h"
#include "boot/start/QualityController.h"
#include "core/frame/GameController.h"
#include "core/services/ThreadFunctions.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/describe/Description.h"
#include "engine/platform/Preferences.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "server/CloudSaveManager.h"
#include "server/ServerDataManager.h"
#include "server/ServerManager.h"
#include "services/UniversalAnalyticsController.h"
#include "shop/store/IAPController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/fixes/SavesFixesManager.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
/// Counts the starts in a row that have not reached the map; -1 after one that has.
constexpr const char* failedStartsPreference = "StopStage";
constexpr float longestPrecachingSeconds = 15.0f;
constexpr float finishedDownloadSeconds = 0.5f;

Routine RunRemoteCommands(RemoteCommandMoment moment)
{
    return ServerManager::instance().remoteCommandsManager->RunCommandsForMoment(moment);
}
}

void StartSceneGameController::Describe(Description<StartSceneGameController>& d)
{
    d.Field("loader", &StartSceneGameController::loader);
    d.Field("forceSlowSpeed", &StartSceneGameController::forceSlowSpeed);
}

// The loading calls between two steps run without a pause, so without this frame the bar would
// pass over the new value unseen.
Wait StartSceneGameController::ShowProgress(int progress) const
{
    loader->SetLoadingProgress(progress);
    return NextFrame();
}

Routine StartSceneGameController::Boot()
{
    GameController::instance();
    ThreadFunctions::Instantiate();
    LoadingController::currentLoader = loader;
    // The scene is loaded again after a data deletion, and that start has to lead through the title too.
    NavigationController::SetLoadingProgress(0, nullptr, true);
    // A start that reaches the map leaves -1, so the next one writes 0; if that one stops on the
    // way, the one after it writes 1.
    Preferences::SetInt(failedStartsPreference, Preferences::GetInt(failedStartsPreference, -1) + 1);

    SetStage(LoadStage::FireBase);
    // Started after the first SetStage and before the first await, so that a stall in any awaited
    // step is timed.
    StartCoroutine(Watchdog());
    LocaleController::instance().LoadInBuildLocalization();
    co_await AskForConsent();
    // This build carries no advert service: `Controllers::advertisements` stays empty, and its callers go without.
    SetStage(LoadStage::Advertising);

    SetStage(LoadStage::ServerManager);
    co_await ServerManager::instance().Initialize();
    co_await RunRemoteCommands(RemoteCommandMoment::BeforeSaves);
    co_await ReadSaveAndMakeManagers();

    SetStage(LoadStage::DialogWindows);
    if (Preferences::GetInt("DataDeleted") == 1)
    {
        loader->SelectDataDeletedScreen();
        co_await loader->LoadingScreenAppear();
    }
    SetStage(LoadStage::RemoteCommands);
    co_await RunRemoteCommands(RemoteCommandMoment::BeforeBundles);

    co_await LoadSaveAndBundles();
    // Without bundles the steps below can't run. Boot ends with the stage still at Bundles while
    // the watchdog goes on counting, and its dialog opens once the budget is spent.
    if (!AssetBundlesManager::instance()->loader->successfully())
        co_return;
    co_await LoadSettingsFromBundles();
    co_await StartOrResumeGame();
    co_await PrepareForMap();

    SetStage(LoadStage::LoadScene);
    Preferences::SetInt(failedStartsPreference, -1);
    co_await loader->Loading(LevelType::None, -1, SceneNames::map, "", false, false);
}

Routine StartSceneGameController::AskForConsent()
{
    SetStage(LoadStage::DialogWindows);
    if (GDPRConfirmScreen::WasAgreed())
        co_return;
    loader->SelectGDPRConfirm();
    co_await loader->LoadingScreenAppear();
    // From here until the stage changes the watchdog stops counting, so a player may take any time
    // over the terms.
    confirmScreen = loader->loadingScreen.As<GDPRConfirmScreen>();
    co_await confirmScreen->WaitForAgree();
    // Runs on the screen itself and isn't awaited, so the boot goes on while the screen leaves.
    confirmScreen->StartCoroutine(confirmScreen->Disappear());
}

Routine StartSceneGameController::ReadSaveAndMakeManagers()
{
    SetStage(LoadStage::Save);
    const bool hasSave = GameState::EasyLoad();
    SetStage(LoadStage::SaveFix);
    // Fixes from the build's own resources run before the managers below are made; those that come
    // in bundles wait for StartOrResumeGame.
    if (hasSave)
    {
        SavesFixesManager::instance().LoadFromResources();
        co_await SavesFixesManager::instance().RunCommandsForMoment(RemoteCommandMoment::BeforeBundles);
    }

    SetStage(LoadStage::Managers);
    SoundManager::Instantiate(!hasSave);
    SoundManager::instance()->SetParametres(false);
    WindowManager::Instantiate();
    BoostersManager::Instantiate();
    NavigationController::FromStartScene = true;
    LocationMapController::isOnlyLoadObjects = true;
}

// StartLoad only begins the load; StartOrResumeGame completes it with EndLoad, once the fixes from
// the bundles have run. Its result, not that of the earlier EasyLoad, decides isNewGame.
Routine StartSceneGameController::LoadSaveAndBundles()
{
    SetStage(LoadStage::Bundles);
    QualityController::instance().DetectAndSetupQuality();
    // First, since the player's progress decides which bundles are needed.
    isNewGame = !GameState::StartLoad(LoadType::FromRecAndBackups);
    const auto bundles = AssetBundlesManager::instance();
    UniversalAnalyticsController::Instantiate();
    // Set after Instantiate, since OpenErrorDialog reads it to learn whether the analytics can be
    // called yet.
    analyticsInitialized = true;
    loader->SelectSimpleProgressBarLoading();
    co_await loader->LoadingScreenAppear();
    if (isNewGame)
        bundles->phaseManager().StartTimer();

    // The build's own bundles are open before the screen has faded in: there is no download to show then either.
    const bool isLoadingFromCache = bundles->areBundlesLoaded() || bundles->IsLoadingFromCache();
    UniversalAnalyticsController::instance().StartBundlesDownloading(isLoadingFromCache, isNewGame);
    if (isLoadingFromCache)
    {
        loader->SetLoadingProgress(5);
        co_await bundles->loader->loading();
        loader->SetLoadingProgress(15);
    }
    else
        co_await ShowBundleDownload();
    if (bundles->loader->successfully())
        UniversalAnalyticsController::instance().FinishBundlesDownloading(isLoadingFromCache, isNewGame);
}

Routine StartSceneGameController::ShowBundleDownload()
{
    // Not awaited, so the old screen leaves while the bundle screen comes in.
    StartCoroutine(loader->Disloading());
    loader->SelectBundleLoading();
    co_await loader->LoadingScreenAppear();
    co_await AssetBundlesManager::instance()->loader->loading();
    co_await Seconds(finishedDownloadSeconds);
    if (!ServerDataManager::instance().GetData().config.disableBundlesScreenDisload)
        StartCoroutine(loader->Disloading());
    loader->SelectSimpleProgressBarLoading();
    co_await loader->LoadingScreenAppear();
}

Routine StartSceneGameController::LoadSettingsFromBundles()
{
    co_await ShowProgress(18);
    BoostersManager::instance().LoadFromBundles();
    ExternalSettingsDefinition::LoadFromBundles();
    co_await ShowProgress(22);
    AtlasManager::instance().LoadFromBundles();
    ServerManager::instance().LoadFromBundles();
    co_await ShowProgress(25);
}

// A new game has no save to fix, and its bar goes straight from 25 to 29. For a resumed one the
// fixes have to stay before EndLoad, so that the load is completed on fixed data.
Routine StartSceneGameController::StartOrResumeGame()
{
    if (isNewGame)
    {
        SetStage(LoadStage::NewGame);
        GameState::NewGame("");
    }
    else
    {
        SetStage(LoadStage::SaveFixBundles);
        SavesFixesManager::instance().LoadFromBundles();
        co_await ShowProgress(26);
        co_await SavesFixesManager::instance().RunCommandsForMoment(RemoteCommandMoment::BeforeLocation);
        co_await ShowProgress(27);
        GameState::EndLoad();
    }
    co_await ShowProgress(29);
}

Routine StartSceneGameController::PrepareForMap()
{
    SetStage(LoadStage::EndLoad);
    loader->SelectMainLoading();
    co_await ShowProgress(30);
    CacheManager::Instantiate();
    // The shop's store starts here, so that a purchase it still holds from an earlier run is paid at this start.
    IAPController::instance();
    co_await ShowProgress(31);

    SetStage(LoadStage::RemoteCommands);
    co_await ShowProgress(32);
    co_await RunRemoteCommands(RemoteCommandMoment::BeforeLocation);
    co_await ShowProgress(33);
    co_await SavesFixesManager::instance().RunCommandsForMoment(RemoteCommandMoment::BeforeLocation);

    SetStage(LoadStage::CheckForCloudSaves);
    co_await ShowProgress(34);
    // When a cloud save already waits for the player's answer, no new check is made, and the bar
    // goes from 34 to 40.
    if (!CloudSaveManager::hasSavesForConfirmation())
    {
        co_await ShowProgress(37);
        co_await CloudSaveManager::CheckForSaves();
    }
    co_await ShowProgress(40);

    UniversalAnalyticsController::instance().StartObjectsCaching();
    co_await PrecacheObjects(40, 45);
    UniversalAnalyticsController::instance().FinishObjectsCaching();
}

// Fills the bar from begin to end in proportion: with 40 and 45, a cache that is half done gives
// 40 + int(2.5) = 42. No stage is set here, so the time counts towards CheckForCloudSaves.
Routine StartSceneGameController::PrecacheObjects(int begin, int end)
{
    const auto cache = CacheManager::instance();
    cache->AddCachedLists({std::make_shared<LocationFirstRunCachedList>(), std::make_shared<SpecialOfferCachedList>(),
                           std::make_shared<SpecialOfferLocaleCachedList>(), std::make_shared<LevelCachedList>(),
                           std::make_shared<LevelLocaleCachedList>(), std::make_shared<LocationCachedList>()});
    const AsyncLoadCache status = cache->PrecacheListsAsync();
    // Ends when the lists are cached or after 15 seconds, whichever comes first. In the second
    // case the boot goes on without waiting for the rest, and the bar still moves to end.
    for (float timeLeft = longestPrecachingSeconds; !status.isDone() && timeLeft > 0.0f; timeLeft -= Time::Delta())
        co_await ShowProgress(begin + static_cast<int>(status.progress() * static_cast<float>(end - begin)));
    loader->SetLoadingProgress(end);
}
}

template class engine::Registered<game::StartSceneGameController>;
