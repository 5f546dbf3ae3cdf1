/*
 * Slides the task button in and out and keeps its badge in step. The badge goes before the slide
 * out begins, and is set from GameState again once the slide in has ended. While the button's
 * object is inactive, neither slide starts.
 */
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
    LocationMapInterfaceController::OnStart();
    if (newTask)
        newTask->Owner().SetActive(GameState::NewTaskAvailable());
}

Routine TaskButtonInterfaceController::Appear(float time)
{
    // visible changes at the start of a slide, so a second call for the same direction does not
    // restart it, and does not wait for it either.
    if (visible || !Owner().ActiveInHierarchy())
        co_return;
    co_await LocationMapInterfaceController::Appear(time);
    if (newTask)
        newTask->Owner().SetActive(GameState::NewTaskAvailable());
}

Routine TaskButtonInterfaceController::Disappear(float time)
{
    if (!visible || !Owner().ActiveInHierarchy())
        co_return;
    if (newTask)
        newTask->Owner().SetActive(false);
    co_await LocationMapInterfaceController::Disappear(time);
}

// The map answers the tap itself.
void TaskButtonInterfaceController::OnClick() {}

void TaskButtonInterfaceController::AddValueOnDebugMode()
{
    // One step of a held press gives a crystal and moves on one level. The play button has to be
    // told, as it reads the level only when its SetText() is called.
    auto& playing = PlayingData::instance();
    playing.AddCrystals(1, true);
    playing.SetCurrentLevel(playing.currentLevel() + 1, true);
    if (mapController && mapController->playButton)
        if (const auto play = mapController->playButton.As<PlayButtonInterfaceController>())
            play->SetText();
}

}

template class engine::Registered<game::TaskButtonInterfaceController>;
