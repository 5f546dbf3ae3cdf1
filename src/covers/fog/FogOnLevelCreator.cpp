/*
 * Decides where fog may be made, and makes it. The spreading rules all come down to
 * CreateFogForCell, which tests each cell by itself, so a list may hold foggy or blocked cells.
 * The rules differ in what sets them off: fog among the cells of a change, or fog under the
 * special that strikes.
 */
#include "covers/fog/FogOnLevelCreator.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "covers/fog/FogController.h"
#include "effects/pooled/EffectPool.h"
#include "specials/base/BombCrushController.h"

namespace game
{
namespace
{
FogOnLevelCreator::Cells CellsUnder(const FogOnLevelCreator::Gems& gems)
{
    FogOnLevelCreator::Cells cells;
    for (const auto& gem : gems)
        if (gem)
            cells.push_back(gem->myCell());
    return cells;
}

// A gripped occupant bars new fog even if it can be matched, whereas CanCatchFogThere lets fog be
// picked up from under such a one.
bool CanCreateFogHere(const Ref<CellController>& cell)
{
    if (!cell || !cell->isGemmed)
        return false;
    const auto occupant = cell->board->GetGem(cell);
    return !occupant || !occupant->isGripped;
}
}

bool FogOnLevelCreator::IsCellWithFog(const Ref<CellController>& cell)
{
    return static_cast<bool>(FogOn(cell));
}

bool FogOnLevelCreator::CanCatchFogThere(const Ref<CellController>& cell)
{
    if (!IsCellWithFog(cell) || !cell->isGemmed)
        return false;
    const auto occupant = cell->board->GetGem(cell);
    return !occupant || !occupant->isGripped || occupant->isCanMatch;
}

void FogOnLevelCreator::CreateFogForCell(const Ref<CellController>& cell)
{
    if (IsCellWithFog(cell) || !CanCreateFogHere(cell))
        return;
    const auto object = EffectPool::Make(FogController::effects, "Fog", Vec3(0.0f));
    if (const auto fog = object ? object->GetComponent<FogController>() : nullptr)
    {
        fog->IncludeOnBoard(cell->column, cell->row, cell->board->cellCoversContainer(), false);
        fog->Appear();
    }
}

void FogOnLevelCreator::CreateFogForCellList(const Cells& cells)
{
    for (const auto& cell : cells)
        CreateFogForCell(cell);
}

void FogOnLevelCreator::CreateFogForChange(const Cells& cells)
{
    // The whole list is tested before any fog is made, so order does not matter: with fog on the
    // last of three cells only, the first two still get it.
    if (std::ranges::any_of(cells, IsCellWithFog))
        CreateFogForCellList(cells);
}

void FogOnLevelCreator::CreateFogForMatch(const Gems& gems)
{
    CreateFogForChange(CellsUnder(gems));
}

void FogOnLevelCreator::CreateFogForBombsIfNeed(const Cells& cells, const Gems& gems)
{
    // Acts for a special on a bare cell whose partner's cell is foggy. One that stands in fog
    // itself is passed over here.
    for (const auto& gem : gems)
        if (gem.Is<BombCrushController>() && !IsCellWithFog(gem->myCell()))
            CreateFogForChange(cells);
}

void FogOnLevelCreator::CreateFogForBomb(const Ref<CellController>& start, const Ref<CellController>& target)
{
    CreateFogForBomb(start, Cells{target});
}

void FogOnLevelCreator::CreateFogForBomb(const Ref<CellController>& start, const Cells& targets)
{
    if (IsCellWithFog(start))
        CreateFogForCellList(targets);
}

void FogOnLevelCreator::CreateFogForBomb(const Ref<CellController>& start, const Gems& targets)
{
    CreateFogForBomb(start, CellsUnder(targets));
}
}
