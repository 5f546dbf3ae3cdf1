#pragma once

#include "covers/base/CoverCellController.h"

namespace game
{

/// The fog that lies on one cell.
class FogController : public CoverCellController
{
public:
    void UpdateOwnAndNeighbourSprites();
};

} // namespace game
