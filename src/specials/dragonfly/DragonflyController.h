#pragma once

#include "specials/base/BombCrushController.h"

namespace game
{
/// The special that flies off to a target of its own choosing.
class DragonflyController final : public BombCrushController
{
public:
    /// The flight of an extra dragonfly of a pair.
    Routine ActionsForPairDragonfly(float angleRad, float acceleration, int count);
};
}
