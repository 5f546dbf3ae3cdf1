#pragma once

#include "core/Game.h"

namespace game
{
class CellController;

/// Spreads fog through a wrapped blast.
class FogCreatorRound
{
public:
    FogCreatorRound(const Ref<CellController>& cell, bool fogEnable);

    /// The blast reaches its next ring.
    void CreateFogOnCells(const std::vector<Vec2i>& coords);
};
}
