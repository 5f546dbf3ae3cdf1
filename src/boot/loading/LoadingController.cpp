/*
 * Moves the game to another scene in two stages. LoadingCoroutine first runs CoverAndSettle, which
 * puts up the loading screen, waits for bundles and for the save, and then frees memory; after
 * that StartAsyncLoading records the target in NavigationController and starts loading the scene.
 * The screens come from loadingPref, which the Select methods fill from the definitions and
 * CheckTemplate fills when it is empty. The preparation handle is static, so loaders share it and
 * a second request is dropped while the first is being prepared.
 */
#include "boot/loading/LoadingController.h"

#include "board/generation/GenerationController.h"
#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/loading/ClearWhileLoading.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/screens/LoadingTutorialManager.h"
#include "boot/screens/MainLoadingScreen.h"
#include "core/settings/Definitions.h"
#include "engine/describe/Description.h"
#include "engine/scene/Scene.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"

namespace game
{
void LoadingController::OnDestroy()
{
    // The check matters when another loader has already taken over: destroying the old one must
    // not clear the new one's entry.
    if (currentLoader == this)
        currentLoader = nullptr;
}

void LoadingController::Select(Ref<SceneObject> LoadingControllerDefinition::* screen)
{
    // Without definitions the earlier template stays, and it may be empty;
    // InstantiateLoadingScreen then gives no screen and its callers go on without one.
    if (const auto& definitions = Definitions::instance())
        loadingPref = definitions->LoadingController.*screen;
}

void LoadingController::SelectMainLoading()
{
    Select(&LoadingControllerDefinition::MainLoading);
}

void LoadingController::SelectSimpleLoading()
{
    Select(&LoadingControllerDefinition::Loading);
}

void LoadingController::SelectBundleLoading()
{
    Select(&LoadingControllerDefinition::BundleLoading);
}

void LoadingController::SelectSimpleLoadingLocation()
{
    Select(&LoadingControllerDefinition::LoadingLocation);
}

void LoadingController::SelectSimpleProgressBarLoading()
{
    Select(&LoadingControllerDefinition::LoadingWithProgressBar);
}

void LoadingController::SelectGDPRConfirm()
{
    Select(&LoadingControllerDefinition::GDPRConfirm);
}

void LoadingController::SelectDataDeletedScreen()
{
    Select(&LoadingControllerDefinition::DataDeleted);
}

void LoadingController::SelectLoadingSaveRestoring()
{
    Select(&LoadingControllerDefinition::LoadingSaveRestoring);
}

void LoadingController::SelectLoadingSaveUpdating()
{
    Select(&LoadingControllerDefinition::LoadingSaveUpdating);
}

void LoadingController::CheckTemplate()
{
    // A template that has been chosen is kept, so this fills in a default and does not override a
    // Select call.
    if (loadingPref)
        return;
    if (NavigationController::mainLoading())
        SelectMainLoading();
    else
        SelectSimpleLoading();
}

Ref<LoadingScreen> LoadingController::InstantiateLoadingScreen(bool continiousLoading)
{
    CheckTemplate();
    const Ref<LoadingScreen> screen = loadingPref ? Instantiate(loadingPref)->GetComponent<LoadingScreen>() : nullptr;
    if (screen)
        screen->SetAlpha(continiousLoading ? 1.0f : 0.0f);
    return screen;
}

void LoadingController::LoadingScreenStart()
{
    loadingScreen = InstantiateLoadingScreen(true);
}

Routine LoadingController::LoadingScreenAppear()
{
    loadingScreen = InstantiateLoadingScreen(false);
    if (loadingScreen)
        co_await loadingScreen->Appear();
}

Routine LoadingController::Disloading()
{
    if (loadingScreen)
        co_await loadingScreen->Disappear();
}

float LoadingController::GetTimeAppear() const
{
    return loadingScreen ? loadingScreen->GetTimeAppear() : 0.0f;
}

void LoadingController::SetLoadingProgress(int progress) const
{
    NavigationController::SetLoadingProgress(progress, loadingScreen.As<MainLoadingScreen>().Get());
}

RoutineHandle LoadingController::Loading(LevelType levelType, int level, const std::string& sceneName,
                                         const std::string& levelPath, bool continiousLoading, bool useTransitionScreen)
{
    // The coroutine takes its texts by value, because the strings referred to here may be gone by
    // the time it resumes.
    return StartCoroutine(LoadingCoroutine(levelType, level, sceneName, levelPath, continiousLoading, useTransitionScreen));
}

Routine LoadingController::LoadingCoroutine(LevelType levelType, int level, std::string sceneName, std::string levelPath,
                                            bool continiousLoading, bool useTransitionScreen)
{
    // Tested before any state is touched, so a dropped request leaves the flags, the sound and the
    // running level as they were.
    if (loading())
        co_return;
    NavigationController::isInSceneChanging = true;
    if (const auto& running = SceneController::instance(); running && running->status)
        running->status->SetEnd(true);
    DisableCanvasButtonIfThereIs();
    ClearGenerationControllerMemory();
    if (!continiousLoading && useTransitionScreen)
        SoundManager::instance()->FadeOut();

    // Level 0 is a level too, hence the test for 0 and above. A path or the level scene's own name
    // also counts.
    const bool isLevelLoading = level >= 0 || !levelPath.empty() || sceneName == SceneNames::level;
    LoadingTutorialManager::SetTutorOn(level >= LoadingTutorialManager::minimalLevel);
    // Replaces whatever template was selected before, so it has to run before CoverAndSettle makes
    // the screen.
    if (isLevelLoading)
        SelectSimpleLoading();
    // The handle covers the preparation and not the scene load below, so loading() turns false
    // once the screen is up, the bundles and the save are settled and the memory request is made.
    preparation = StartCoroutine(CoverAndSettle(sceneName, continiousLoading));
    co_await preparation;

    ClearWhileLoading::StartsLoading(isLevelLoading, sceneName == SceneNames::map);
    const auto load = StartAsyncLoading(levelType, level, sceneName, levelPath);
    if (const auto screen = loadingScreen.As<MainLoadingScreen>(); screen && NavigationController::mainLoading())
        screen->StartTrackingProgress(load);
    NavigationController::isInMatch3 = isLevelLoading;
    co_await load;
}

Routine LoadingController::CoverAndSettle(std::string sceneName, bool continiousLoading)
{
    loadingScreen = InstantiateLoadingScreen(continiousLoading);
    // A continued screen is opaque from the start, so there is no fade to wait for.
    if (loadingScreen && !continiousLoading)
        co_await loadingScreen->Appear();
    if (AssetBundlesManager::isInstantiated())
        co_await AssetBundlesManager::instance()->loader->loading();
    co_await Until(GameState::saved);
    // The map is switched and memory is freed last, when the screen already hides the scene.
    ClearMemoryOnLoading(sceneName);
}

void LoadingController::ClearMemoryOnLoading(const std::string& locationName)
{
    // The kept map is on for the map scene alone; for other targets it is put to rest before they
    // load.
    EnableMapBuffer(locationName == SceneNames::map);
    ClearWhileLoading::AskToClear();
}

void LoadingController::EnableMapBuffer(bool enabled)
{
    Controllers::SetBufferedMap(enabled);
}

void LoadingController::DisableCanvasButtonIfThereIs()
{
    if (const auto buttons = FindObject("CanvasButton"))
        buttons->SetActive(false);
}

void LoadingController::ClearGenerationControllerMemory()
{
    if (const auto& running = SceneController::instance(); running && running->generationController)
        running->generationController->ClearMemory();
}

std::shared_ptr<SceneLoad> LoadingController::StartAsyncLoading(LevelType levelType, int level, const std::string& sceneName,
                                                                const std::string& levelPath)
{
    // The old targets go first; a reset after one of the GetAsyncLoading methods would wipe the
    // target it has just set.
    NavigationController::ResetTargetLinks();
    if (!levelPath.empty())
        return GetAsyncLoadingByPath(levelPath);
    // A path wins over a name, and a name over a number.
    return sceneName.empty() ? GetAsyncLoadingByLevelNumber(levelType, level) : GetAsyncLoadingBySceneName(sceneName);
}

std::shared_ptr<SceneLoad> LoadingController::GetAsyncLoadingByPath(const std::string& levelPath)
{
    NavigationController::targetLevelPath = levelPath;
    return Scenes::LoadAsync(SceneNames::level);
}

std::shared_ptr<SceneLoad> LoadingController::GetAsyncLoadingBySceneName(const std::string& sceneName)
{
    NavigationController::targetSceneName = sceneName;
    return Scenes::LoadAsync(sceneName);
}

std::shared_ptr<SceneLoad> LoadingController::GetAsyncLoadingByLevelNumber(LevelType levelType, int level)
{
    // With lastLevel 12, level -1 targets 12 and level 0 stays 0; LevelType::None likewise falls
    // back to lastLevelType.
    NavigationController::targetLevel = level < 0 ? NavigationController::lastLevel : level;
    NavigationController::targetLevelType = levelType == LevelType::None ? NavigationController::lastLevelType : levelType;
    return Scenes::LoadAsync(SceneNames::level);
}
}

template class engine::Registered<game::LoadingController>;
