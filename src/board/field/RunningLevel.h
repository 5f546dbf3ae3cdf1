#pragma once

#include "core/Game.h"

namespace game
{

class GenerationController;
class ScoreController;

/// What a board needs of the level around it. Each is empty for a board that stands outside a level.
namespace RunningLevel
{
Ref<GenerationController> Generator();
Ref<ScoreController> Score();
}

}
