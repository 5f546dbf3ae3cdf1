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

    bool IsCellWithFog(const Ref<CellController>& cell) const;
    void CreateFogForCellList(const Cells& cells);
    /// Fog under any object of the match spreads under all of them.
    void CreateFogForMatch(const Gems& gems);
    /// A special that stands in fog carries it to what it hits.
    void CreateFogForBomb(const Ref<CellController>& bombCell, const Gems& targets);
    void CreateFogForBomb(const Ref<CellController>& bombCell, const Ref<CellController>& target);
    /// A special that is swapped with a foggy cell fogs both cells.
    void CreateFogForBombsIfNeed(const Cells& cells, const Gems& gems);
};
}
