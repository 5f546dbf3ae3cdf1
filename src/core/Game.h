#pragma once

// What every header of the game starts from: the engine's objects, routines and vectors, seen from namespace game.

#include "engine/Forward.h"
#include "engine/base/Signal.h"
#include "engine/routine/Time.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <optional>

namespace game
{
using namespace engine;
}
