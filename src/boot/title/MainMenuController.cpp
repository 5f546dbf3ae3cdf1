/*
 * Runs the title scene as one coroutine: it waits for the asset bundles, sets up the canvas and
 * the jingle, closes the loading screen and ends with the title music. ShowTitle calls the other
 * methods in a fixed order, and they hand their results on through members. InitCanvas fills
 * `canvas` and PlaySound fills `soundPlaying`, so both must come before LaunchCanvas, which uses
 * the two.
 */
#include "boot/title/MainMenuController.h"

#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/resources/LoadManager.h"
#include "boot/title/MainMenuCanvasController.h"
#include "engine/describe/Description.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"

namespace game
{
bool MainMenuController::needLaunchIntro()
{
    return !NavigationController::onlyMatchBuild() && GameState::isNewGame();
}

Routine MainMenuController::ShowTitle()
{
    loader = GetComponent<LoadingController>();
    loader->LoadingScreenStart();
    co_await AssetBundlesManager::instance()->loader->loading();
    InitCanvas();
    PlaySound();
    co_await Seconds(WaitBeforeMainMenuShowing);

    loader->SetLoadingProgress(100);
    AssetBundlesManager::instance()->phaseManager().StopTimer();
    // Started without being awaited, so the canvas animation begins while the loading screen is
    // still being taken down.
    StartCoroutine(loader->Disloading());
    co_await LaunchCanvas();
}

void MainMenuController::InitCanvas()
{
    const std::string path = ResourceFolders::GetPath(ResourceFolders::UI::title(), "Canvas");
    if (const auto source = LoadManager::instance()->LoadResource<MainMenuCanvasController>(path))
        canvas = Instantiate(source);
}

void MainMenuController::PlaySound()
{
    const auto sound = SoundManager::instance();
    sound->StopSound();
    sound->StopMusic();
    sound->SetParametresFromSaves();
    soundPlaying = sound->PlayLaunch();
}

Routine MainMenuController::LaunchCanvas()
{
    // `canvas` stays empty when its resource doesn't load; the jingle and the music still go
    // ahead.
    if (canvas)
        canvas->LaunchAnimation();
    if (canvas && needLaunchIntro())
        co_await canvas->LaunchIntro();
    co_await soundPlaying;
    // Play may have been pressed during the jingle.
    if (!NavigationController::isInSceneChanging)
        co_await SoundManager::instance()->PlayMusicTitle();
}
}

template class engine::Registered<game::MainMenuController>;
