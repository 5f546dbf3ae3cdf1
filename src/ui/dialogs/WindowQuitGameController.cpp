#include "ui/dialogs/WindowQuitGameController.h"

#include "engine/platform/Application.h"
#include "engine/ui/controls/Button.h"
#include "state/GameState.h"

namespace game
{

void WindowManager::LaunchQuitGame()
{
    Open<WindowQuitGameController>("WindowQuitGame");
}

void WindowQuitGameController::OnWake()
{
    mainButton = GetButton("Buttons/No");
    endButton = GetButton("Buttons/Yes");
    SetListener(endButton, [this] { EndClick(); });
    WindowController::OnWake();
}

void WindowQuitGameController::EndClick()
{
    if (!isDestroyed)
        StartCoroutine(EndClickCoroutine());
}

Routine WindowQuitGameController::EndClickCoroutine()
{
    // A player who says Yes expects the window to go at once: a save under way is let finish, the game is saved as it
    // stands, and only then does it close, with no farewell animation in between.
    co_await Until(GameState::saved);
    GameState::SaveSync();
    Application::Quit();
}

}

template class engine::Registered<game::WindowQuitGameController>;
