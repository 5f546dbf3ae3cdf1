/*
 * Opens the banner that shows a level's goals and fills its slots. LaunchTaskBar plays the
 * starting sound and opens the window; Launch then fills the slots before it hands over to the
 * base class. The goals are read from SceneController, so they must be set up by then.
 */
#include "level/hud/TaskbarController.h"

#include "board/gems/NameBase.h"
#include "board/goals/CounterController.h"
#include "board/goals/ScoreController.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/scene/SceneController.h"
#include "sound/SoundManager.h"

namespace game
{

void WindowManager::LaunchTaskBar()
{
    SoundManager::instance()->PlayLevelStart();
    Open<TaskbarController>("Taskbar");
}

void TaskbarController::Describe(Description<TaskbarController>& d)
{
    d.Inherit<EndBarController>();
    d.Field("tasks", &TaskbarController::tasks);
}

void TaskbarController::Launch()
{
    SetTasks();
    EndBarController::Launch();
}

void TaskbarController::SetTasks()
{
    const auto& goals = SceneController::Goals()->counters();
    for (std::size_t i = 0; i < tasks.size(); ++i)
    {
        // Slots without a goal are switched off, and goals beyond the second are not shown.
        tasks[i]->Owner().SetActive(i < goals.size());
        if (i >= goals.size())
            continue;
        const auto icon = tasks[i]->GetComponentInChildren<Image>();
        icon->sprite = NameBase::GetImage(goals[i]->key());
        // Follows the change of sprite, because the native size is that of the sprite now in
        // place.
        icon->SetNativeSize();
        tasks[i]->GetComponentInChildren<Text>()->text = std::to_string(goals[i]->max);
    }
    // A lone goal moves onto its anchor point, having no second one to stand beside.
    if (goals.size() == 1)
        tasks[0]->SetAnchoredPosition(Vec2(0.0f));
}

} // namespace game

template class engine::Registered<game::TaskbarController>;
