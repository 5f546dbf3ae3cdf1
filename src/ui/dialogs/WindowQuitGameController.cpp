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
    GameState::SaveAsync();
    co_await DisappearCoroutine(false);
    co_await Until(GameState::saved);
    Application::Quit();
}

}

template class engine::Registered<game::WindowQuitGameController>;
