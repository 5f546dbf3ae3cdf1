/*
 * Follows the chain from the current scene controller to the generator or the score at each call,
 * and gives null as soon as one link is absent.
 */
#include "board/field/RunningLevel.h"

#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"

namespace game
{

Ref<GenerationController> RunningLevel::Generator()
{
    const auto& level = SceneController::instance();
    return level ? level->generationController : nullptr;
}

Ref<ScoreController> RunningLevel::Score()
{
    const auto& level = SceneController::instance();
    const auto bar = level && level->UIface ? level->UIface->bar() : nullptr;
    return bar ? bar->score() : nullptr;
}

}
