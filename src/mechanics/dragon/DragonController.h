#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

/// A dragon that lies under the grass of several cells.
class DragonController final : public CustomSceneBehaviour
{
public:
    void SetSizeInCell(Vec2i size);
};

}
