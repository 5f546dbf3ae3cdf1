#pragma once

#include "board/cells/CellController.h"

namespace game
{

/// A cell through which the river flows.
class RiverCellController : public CellController
{
};

} // namespace game
