/*
 * Ties an object to one board cell: entering it, giving it back, and answering where the object
 * is. Placing with coordinates goes through EnterCell, while the IncludeOnBoard without them first
 * asks the board where the object belongs. The static FreeCell also serves
 * MultipleCellGemComponent, which calls it for each place it holds.
 */
#include "board/components/SingleCellGemComponent.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "covers/base/CoverController.h"
#include "engine/describe/Description.h"

namespace game
{
// Ignores z. The comparison is strict, so a point exactly half a cell away is outside.
bool SingleCellGemComponent::IsVectorInGem(const Ref<GemController>& gem, Vec3 position)
{
    const Vec3 away = glm::abs(gem->Owner().Position() - position);
    return away.x < Parametres::halfCellSizeUnits.x && away.y < Parametres::halfCellSizeUnits.y;
}

Ref<CellController> SingleCellGemComponent::FreeCell(const Ref<GemController>& gem, int column, int row)
{
    auto cell = gem->board ? gem->board->GetCell(column, row) : nullptr;
    if (!cell)
        return nullptr;
    // Only a different occupant blocks the release. A cell with no occupant still has its flags
    // and partner reset.
    if (const auto occupant = gem->board->GetGem(cell); occupant && occupant != gem)
        return nullptr;
    // The counterpart of the false that MultipleCellGemComponent::TakeCell sets when it fills a
    // cell.
    cell->SetGemmed(true);
    cell->partner = nullptr;
    cell->SetBusy(false, gem);
    cell->SetBlocked(false, gem);
    gem->board->SetGem(cell, nullptr);
    return cell;
}

// Uses the controller's current coordinates, so call it before they change.
Ref<CellController> SingleCellGemComponent::FreeCell()
{
    return FreeCell(gemController(), gemController()->column, gemController()->row);
}

// Checks for the board and the cell before touching anything, so a false answer leaves the
// object's coordinates unchanged. The coordinates are set before Init so that whatever runs there
// already sees the new place.
bool SingleCellGemComponent::EnterCell(Vec2i place, bool initAnyway)
{
    const auto& gem = gemController();
    if (!gem->board || !gem->board->GetCell(place))
        return false;
    gem->SetCoordinates(place.x, place.y);
    gem->Init(initAnyway, true);
    gem->board->SetGem(place.x, place.y, gem, true, false);
    gem->TakeTheCell(place.x, place.y);
    return true;
}

GemComponent::OverrideStatus SingleCellGemComponent::AddToBoard(int column, int row, const Ref<SceneObject>& container,
                                                                bool ignoreConnect)
{
    if (!ignoreConnect)
        gemController()->ConnectToContainer(container);
    if (!EnterCell({column, row}, true))
        Destroy(OwnerRef());
    return None;
}

GemComponent::OverrideStatus SingleCellGemComponent::IncludeOnBoard(int column, int row, const Ref<SceneObject>& container,
                                                                    bool ignoreConnect)
{
    if (!ignoreConnect)
        gemController()->ConnectToContainer(container);
    // Unlike AddToBoard, a missing cell doesn't destroy the object here; it just stays unplaced,
    // and startAnimationOff is not set.
    if (EnterCell({column, row}, false))
        gemController()->startAnimationOff = true;
    return None;
}

GemComponent::OverrideStatus SingleCellGemComponent::IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    const auto& gem = gemController();
    if (!ignoreConnect)
        gem->ConnectToContainer(container);
    if (gem->board)
    {
        const Vec2i place = gem->board->GetCoordinates(OwnerRef());
        gem->IncludeOnBoard(place.x, place.y, container, ignoreConnect);
    }
    return None;
}

GemComponent::OverrideStatus SingleCellGemComponent::SetCoordinates(int column, int row)
{
    gemController()->SetCoordinates(Vec2i(column, row));
    // For a controller that isn't a cover the cast gives null, and only its own coordinates
    // change.
    if (const auto cover = gemController().As<CoverController>())
        cover->UpdateCoordinatesInAbsorbedIfNeed(column, row);
    return None;
}

GemComponent::OverrideStatus SingleCellGemComponent::UpdatePosition()
{
    Owner().SetPosition(gemController()->GetPositionForLocation());
    return None;
}

GemComponent::Answer<bool> SingleCellGemComponent::IsInCell() const
{
    // The qualified call runs GemController's own version, bypassing any override in a derived
    // controller.
    return {gemController()->GemController::IsInCell(), OneCall};
}

// Tolerates a missing controller as well as a missing cell; both give an empty list.
GemComponent::Answer<GemComponent::Cells> SingleCellGemComponent::GetTakenCells() const
{
    const auto cell = gemController() ? gemController()->myCell() : nullptr;
    return {cell ? Cells{cell} : Cells(), OneCall};
}

GemComponent::Answer<Vec3> SingleCellGemComponent::GetPositionForHighlight() const
{
    return {CellPosition(), OneCall};
}
}

template class engine::Registered<game::SingleCellGemComponent>;
