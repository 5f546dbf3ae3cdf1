#pragma once

#include "core/Game.h"

namespace game
{
class CellController;
class GemController;

/// The rules by which matches and specials spread fog.
class FogOnLevelCreator
{
public:
    using Cells = std::vector<Ref<CellController>>;
    using Gems = std::vector<Ref<GemController>>;

    static bool IsCellWithFog(const Ref<CellController>& cell);
    /// Whether a blast that passes the cell picks up fog there: an obstacle that stands on fog seals it.
    static bool CanCatchFogThere(const Ref<CellController>& cell);

    /// Unless it has fog already, holds no gems, or holds an obstacle.
    static void CreateFogForCell(const Ref<CellController>& cell);
    static void CreateFogForCellList(const Cells& cells);
    /// Fog on any of the cells spreads to all of them.
    static void CreateFogForChange(const Cells& cells);
    static void CreateFogForMatch(const Gems& gems);
    /// A special that is swapped with a foggy cell fogs both cells.
    static void CreateFogForBombsIfNeed(const Cells& cells, const Gems& gems);
    /// A special that stands in fog brings it to what it hits.
    static void CreateFogForBomb(const Ref<CellController>& start, const Ref<CellController>& target);
    static void CreateFogForBomb(const Ref<CellController>& start, const Cells& targets);
    static void CreateFogForBomb(const Ref<CellController>& start, const Gems& targets);
};
}
