/*
 * Reaches the parts of the current level through `SceneController::instance()`. The getters pass a
 * missing level on as null, so callers check just the final answer; the two requests then do
 * nothing.
 */
#include "board/gems/RunningLevel.h"

#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

namespace game::RunningLevel
{
namespace
{
// Taking a pointer to member lets one null check serve fields of different types.
template <class T>
Ref<T> PartOfLevel(Ref<T> SceneController::* part)
{
    const auto& level = SceneController::instance();
    return level ? (*level).*part : nullptr;
}
}

Ref<SceneStatusController> Status()
{
    return PartOfLevel(&SceneController::status);
}

Ref<GenerationController> Generation()
{
    return PartOfLevel(&SceneController::generationController);
}

Ref<TurnController> Turn()
{
    return PartOfLevel(&SceneController::turnController);
}

Ref<SceneAdditionComponents> AddOns()
{
    return PartOfLevel(&SceneController::additionComponents);
}

Ref<LevelPanelController> Panel()
{
    // The panel hangs on the HUD, which may itself be missing.
    const auto hud = PartOfLevel(&SceneController::UIface);
    return hud ? hud->bar() : nullptr;
}

Ref<ScoreController> Goals()
{
    const auto panel = Panel();
    return panel ? panel->score() : nullptr;
}

bool IsReady()
{
    // A missing status counts as not ready.
    const auto status = Status();
    return status && status->isReady();
}

void MarkBoardMoving()
{
    if (const auto status = Status())
        status->SetStaticArea(false);
}

void RequestMatchSearch()
{
    if (const auto& level = SceneController::instance())
        level->needCheckForCombinations = true;
}
}
