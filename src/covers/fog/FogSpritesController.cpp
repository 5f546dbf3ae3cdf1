/*
 * Supplies the tiling base with the fog's bundle and tells it on which sides a tile joins the next
 * one. Only the neighbour one step away is asked, and a side without a cell or without fog has no
 * link.
 */
#include "covers/fog/FogSpritesController.h"

#include "board/cells/CellController.h"
#include "boot/bundles/Bundles.h"
#include "covers/fog/FogController.h"
#include "engine/describe/Description.h"

namespace game
{
void FogSpritesController::Describe(Description<FogSpritesController>& d)
{
    d.Inherit<SpritesController>();
    d.Field("coverCell", &FogSpritesController::coverCell);
}

std::string FogSpritesController::bundleName() const
{
    return Bundles::Match3::Mechanics::fog();
}

Ref<CellController> FogSpritesController::GetAroundCell(Direction direction) const
{
    const auto cell = coverCell ? coverCell->myCell() : nullptr;
    return cell ? cell->cellAroundForChange.GetCellAroundOneStepped(direction) : nullptr;
}

bool FogSpritesController::GetDirectionedLink(Direction direction) const
{
    // Fog that does not count as a neighbour leaves this side unjoined too.
    const auto fog = FogOn(GetAroundCell(direction));
    return fog && fog->CanBeCountedAsNeighbour(false);
}
}

template class engine::Registered<game::FogSpritesController>;
