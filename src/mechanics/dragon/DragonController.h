#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

/// A dragon that lies under the grass of several cells.
class DragonController final : public CustomSceneBehaviour
{
public:
    void SetSizeInCell(Vec2i size);
    /// The cells that it lies under.
    std::vector<Vec2i> GetEmployedCoordinates() const;
};

}
