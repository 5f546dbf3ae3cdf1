#include "maphud/TaskButtonInterfaceController.h"

#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "map/LocationMapController.h"
#include "maphud/PlayButtonInterfaceController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

namespace game
{

void TaskButtonInterfaceController::Describe(Description<TaskButtonInterfaceController>& d)
{
    d.Inherit<LocationMapInterfaceController>();
    d.Field("newTask", &TaskButtonInterfaceController::newTask);
}

void TaskButtonInterfaceController::OnStart()
{
    FitBackground();
    if (newTask)
        newTask->SetEnabled(GameState::NewTaskAvailable());
}

Routine TaskButtonInterfaceController::Appear(float time)
{
    if (visible || !Owner().ActiveInHierarchy())
        co_return;
    co_await LocationMapInterfaceController::Appear(time, startPosition);
    if (newTask)
        newTask->SetEnabled(GameState::NewTaskAvailable());
}

Routine TaskButtonInterfaceController::Disappear(float time)
{
    if (!visible || !Owner().ActiveInHierarchy())
        co_return;
    // The badge goes first, so that it never floats where the button has left.
    if (newTask)
        newTask->SetEnabled(false);
    co_await LocationMapInterfaceController::Disappear(time, targetPosition);
}

void TaskButtonInterfaceController::OnClick() {}

void TaskButtonInterfaceController::AddValueOnDebugMode()
{
    auto& progress = PlayingData::instance();
    progress.AddCrystals(1, true);
    progress.SetCurrentLevel(progress.currentLevel() + 1, true);
    if (mapController)
        if (const auto play = mapController->playButton.As<PlayButtonInterfaceController>())
            play->SetText();
}

}

template class engine::Registered<game::TaskButtonInterfaceController>;
