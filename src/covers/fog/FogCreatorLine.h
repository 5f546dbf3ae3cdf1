#pragma once

#include "board/cells/Direction.h"
#include "board/turn/KindBomb.h"
#include "core/Game.h"

namespace game
{
class CellController;

/// Spreads fog along a line blast.
class FogCreatorLine
{
public:
    FogCreatorLine(const Ref<CellController>& startCell, KindBomb type, bool fogEnable);

    /// The blast reaches a cell, travelling that way; `None` at its start.
    void CreateFogOnCell(const Ref<CellController>& cell, Direction direction);
};
}
