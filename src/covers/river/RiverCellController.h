#pragma once

#include "board/cells/CellController.h"

#include <array>

namespace game
{

/// A cell through which the river flows.
class RiverCellController : public CellController
{
public:
    /// Its two openings, each as a step in columns and in rows.
    std::array<int, 4> peak{};
    bool isBegin = false;
    bool isEnd = false;
};

} // namespace game
