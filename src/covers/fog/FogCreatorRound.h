#pragma once

#include "core/Game.h"

#include <set>

namespace game
{
class CellController;

/// Spreads fog through a wrapped blast: everywhere for a special that carries fog, else outwards from the fog that it meets.
class FogCreatorRound
{
public:
    FogCreatorRound(const Ref<CellController>& cell, bool fogEnable);

    /// The blast reaches its next ring.
    void CreateFogOnCells(const std::vector<Vec2i>& coords);

private:
    void NoteFog(const std::vector<Vec2i>& coords);
    /// Whether the blast has picked up fog on a neighbour that lies towards its centre.
    bool CanContinueFog(Vec2i place) const;

    Ref<CellController> startCell;
    bool fogEnable;
    std::set<std::pair<int, int>> caught;
};
}
