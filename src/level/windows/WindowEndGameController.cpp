/*
 * Runs the pause window of a level: appearing sets the pause, MainCoroutine lifts it and hides the
 * window, and the end button hides the window and hands over to LevelWindows::OfferAnotherTry.
 */
#include "level/windows/WindowEndGameController.h"

#include "engine/ui/controls/Button.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "level/windows/LevelWindows.h"
#include "state/GameState.h"

namespace game
{

void WindowManager::LaunchEndGame()
{
    Open<WindowEndGameController>("WindowEndGame");
}

void WindowEndGameController::OnWake()
{
    mainButton = GetButton("Buttons/Continue");
    endButton = GetButton("Buttons/End");
    SetListener(endButton, [this] { EndClick(); });
    WindowController::OnWake();
}

Routine WindowEndGameController::AppearWindow()
{
    // A window that comes back from hiding holds its pause still.
    if (!isReopen)
        SceneController::instance()->status->SetPause(true);
    StartCoroutine(AppearList());
    return WindowController::AppearWindow();
}

Routine WindowEndGameController::MainCoroutine()
{
    if (isDestroyed)
        co_return;
    SceneController::instance()->status->SetPause(false);
    co_await DisappearCoroutine(true);
}

void WindowEndGameController::EndClick()
{
    if (!isDestroyed && IsTop())
        StartCoroutine(EndCoroutine());
}

Routine WindowEndGameController::EndCoroutine()
{
    // Read before the wait below, so the next window is chosen by the lives at the click even if
    // the number changes while this window disappears.
    const int lives = GameState::GetVariable(TypesOfVariable::Heart);
    // The heart timer starts over just when one heart is missing; with two or more missing, or
    // none, it is left as it is.
    if (lives == GameState::maxHearts - 1)
        GameState::ResetHeartTimer();
    // The pause stays: the level is left from the next window.
    co_await DisappearCoroutine(false);
    LevelWindows::OfferAnotherTry(lives, true);
}

}

template class engine::Registered<game::WindowEndGameController>;
