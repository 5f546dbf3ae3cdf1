#pragma once

#include "board/cells/Direction.h"
#include "board/turn/KindBomb.h"
#include "core/Game.h"

#include <array>

namespace game
{
class CellController;

/// Spreads fog along a line blast: all the way for a special that carries fog, else onwards from the first fog on each side.
class FogCreatorLine
{
public:
    FogCreatorLine(const Ref<CellController>& startCell, KindBomb type, bool fogEnable);

    /// The blast reaches a cell, travelling that way; `None` at its start.
    void CreateFogOnCell(const Ref<CellController>& cell, Direction direction);

private:
    struct Side
    {
        Direction direction;
        bool fogEnable;
    };

    std::array<Side, 2> sides;
};
}
