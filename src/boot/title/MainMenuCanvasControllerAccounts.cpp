// The title's buttons that lead to the player's accounts, and the tester's screen sizes.

#include "boot/resources/LoadManager.h"
#include "boot/title/MainMenuCanvasController.h"
#include "ui/system/WindowManager.h"

namespace game
{

void MainMenuCanvasController::OnWake()
{
    // The social network's button stands where no other sign-in does; with no social network in this build, it would
    // lead nowhere either way.
    if (facebookButtonSceneObject)
        facebookButtonSceneObject->SetActive(false);
    if (saveProgressButtonSceneObject)
        saveProgressButtonSceneObject->SetActive(isAppleSignInSupported() && !IsAnySocialNetworksConnected());
}

void MainMenuCanvasController::SaveProgressButton()
{
    WindowManager::instance()->LaunchSaveProgress(true);
    StartCoroutine(WaitForSaveProgress());
}

Routine MainMenuCanvasController::WaitForSaveProgress()
{
    co_await NextFrame();
    co_await While([] { return WindowManager::instance()->IsOpened(true); });
    if (IsAnySocialNetworksConnected() && saveProgressButtonSceneObject)
        saveProgressButtonSceneObject->SetActive(false);
}

void MainMenuCanvasController::ResolutionButton()
{
    if (!debugResolutionDialogCanvas)
        if (const auto source = LoadManager::instance()->LoadResource<SceneObject>(
                ResourceFolders::GetPath(ResourceFolders::UI::debug(), "DebugResolutionDialog")))
            debugResolutionDialogCanvas = engine::Instantiate(source);
    if (debugResolutionDialogCanvas)
        debugResolutionDialogCanvas->SetActive(true);
}

}
