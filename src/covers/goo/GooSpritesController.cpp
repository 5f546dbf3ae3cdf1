/*
 * Picks the bundle and sprite names for a goo layer and decides which surrounding cells it joins
 * to.
 */
#include "covers/goo/GooSpritesController.h"

#include "board/cells/CellController.h"
#include "boot/bundles/Bundles.h"
#include "covers/goo/GooController.h"
#include "engine/describe/Description.h"

#include <fmt/format.h>

namespace game
{
void GooSpritesController::Describe(Description<GooSpritesController>& d)
{
    d.Inherit<SpritesController>();
    d.Field("lives", &GooSpritesController::lives);
}

std::string GooSpritesController::bundleName() const
{
    return Bundles::Match3::Mechanics::goo();
}

std::string GooSpritesController::spriteName() const
{
    // With lives at 2 the prefix is goo2_part_.
    return fmt::format("goo{}_part_", lives);
}

Ref<CellController> GooSpritesController::GetAroundCell(Direction direction) const
{
    // Without a gem controller or a cell there is no neighbour to report, so the result is null.
    const auto cell = gemController ? gemController->myCell() : nullptr;
    return cell ? cell->cellAroundForMatch.GetCellAroundOneStepped(direction) : nullptr;
}

// The test works one way: a layer at 1 joins goo at 3, but a layer at 3 ignores goo at 1.
bool GooSpritesController::CheckIfGemIsNeighbour(const Ref<GemController>& gem) const
{
    // Goo that is spreading counts too: a neighbour redrawn meanwhile would tear away from it.
    return GooController::IsGemSuitableGoo(gem) && gem->lives >= lives;
}
}

template class engine::Registered<game::GooSpritesController>;
