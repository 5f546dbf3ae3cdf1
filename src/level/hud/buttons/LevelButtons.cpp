/*
 * Handlers for the buttons that leave, restart or adjust the running level. Each `ButtonAction`
 * hands the work to `SceneController` or one of its parts and keeps no state in the button; the
 * bar's orientation lives in `NavigationController` and is set before the restart.
 */
#include "level/hud/buttons/LevelButtons.h"

#include "board/goals/LimitationController.h"
#include "boot/loading/NavigationController.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/hud/buttons/ButtonsController.h"
#include "level/scene/SceneController.h"

namespace game
{

void QuitButtonUIController::ButtonAction()
{
    // `ExitFromLevel` may just open a window and stay in the level, so the panel is closed
    // beforehand.
    SceneController::instance()->UIface->buttons()->HideOpened();
    SceneController::instance()->ExitFromLevel();
}

void PauseButtonUIController::ButtonAction()
{
    SceneController::instance()->BackToMenu();
}

void RestartButtonUIController::ButtonAction()
{
    SceneController::instance()->HadnledLevelEnd();
    SceneController::instance()->Restart();
}

void BarOrientationButtonUIController::OnWake()
{
    ButtonController::OnWake();
    // The button is turned here alone: `ButtonAction` flips the flag, and the new value shows when
    // an `OnWake` next reads it.
    if (!NavigationController::isBarVertical)
        Owner().SetEuler({0.0f, 0.0f, 90.0f});
}

void BarOrientationButtonUIController::ButtonAction()
{
    NavigationController::isBarVertical = !NavigationController::isBarVertical;
    NavigationController::ignoreBarRatioForOnce = true;
    SceneController::instance()->HandledRestart();
}

void AddTurnsButtonUIController::ButtonAction()
{
    // Both amounts are passed on without checking which limit the level has.
    constexpr int moves = 100;
    constexpr int seconds = 30;
    SceneController::Panel()->limit()->AddMoves(moves, seconds);
}

} // namespace game

template class engine::Registered<game::QuitButtonUIController>;
template class engine::Registered<game::PauseButtonUIController>;
template class engine::Registered<game::RestartButtonUIController>;
template class engine::Registered<game::BarOrientationButtonUIController>;
template class engine::Registered<game::AddTurnsButtonUIController>;
template class engine::Registered<game::SetBombsButtonUIController>;
template class engine::Registered<game::SetGemsButtonUIController>;
