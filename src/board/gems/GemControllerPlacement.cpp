/*
 * Puts a gem on the board and works out where it belongs in space. ConnectToContainer finds the
 * board from the new parent, EnterCell sets the gem up and registers it, and TakeTheCell claims
 * the cell and moves the gem onto it. The board has to be known before a cell can be entered, so
 * with ignoreConnect the gem must already have one. The rest turns coordinates into positions and
 * back.
 */
#include "board/gems/GemController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"

namespace game
{
// The board is the one found above the container in the hierarchy. A null container clears it.
void GemController::ConnectToContainer(const Ref<SceneObject>& container)
{
    myTransform = OwnerRef();
    Owner().SetParent(container);
    SetBoard(container ? container->GetComponentInParent<BoardController>() : nullptr);
}

bool GemController::EnterCell(int column, int row, bool initAnyway)
{
    if (!board || !board->GetCell(column, row))
        return false;
    Init(initAnyway, true);
    board->SetGem(column, row, this);
    TakeTheCell(column, row);
    return true;
}

// Sets the gem up afresh even if it was before, and destroys the object if there is no such cell.
// IncludeOnBoard keeps an earlier set-up and leaves the object alive on failure.
void GemController::AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (!ignoreConnect)
        ConnectToContainer(container);
    if (!EnterCell(column, row, true))
        Destroy(OwnerRef());
}

void GemController::IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (!ignoreConnect)
        ConnectToContainer(container);
    if (EnterCell(column, row, false))
        startAnimationOff = true;
}

void GemController::IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (!ignoreConnect)
        ConnectToContainer(container);
    if (!board)
        return;
    const Vec2i place = board->GetCoordinates(OwnerRef());
    IncludeOnBoard(place.x, place.y, container, ignoreConnect);
}

// Only records the coordinates and places the object: it does not run Init, register the gem with
// the board or mark the cell busy.
void GemController::LoadOnBoard(int column, int row, const Ref<SceneObject>& container, Vec3 localPosition, bool ignoreConnect)
{
    if (!ignoreConnect)
        ConnectToContainer(container);
    SetCoordinates(column, row);
    Owner().SetLocalPosition(localPosition);
}

// An absorbed gem has contraction off, so EndMoving looks for no matches after it lands.
void GemController::SetAbsorbed(bool absorbed)
{
    isAbsorbed = absorbed;
    SetContraction(!absorbed);
}

void GemController::SetCoordinates(int newColumn, int newRow)
{
    SetCoordinates(Vec2i(newColumn, newRow));
}

void GemController::SetCoordinates(Vec2i newCoordinates)
{
    column = newCoordinates.x;
    row = newCoordinates.y;
}

// The cell is checked before anything changes, so a refusal leaves gem and board as they were.
// Coordinates are set before UpdatePosition, which places the gem by them.
bool GemController::TakeTheCell(int column, int row)
{
    const auto cell = board ? board->GetCell(column, row) : nullptr;
    if (!cell || !cell->isGemmed)
        return false;
    board->SetGem(cell, this);
    cell->SetBusy(true, this);
    cell->SetBlocked(blockCell, this);
    SetCoordinates(column, row);
    UpdatePosition();
    return true;
}

void GemController::UpdatePosition()
{
    Owner().SetPosition(GetPositionForLocation());
}

Vec3 GemController::GetPositionForLocation(int column, int row) const
{
    return GetPositionForLocation(board ? board->gemsContainer() : nullptr, column, row);
}

Vec3 GemController::GetPositionForLocation(const Ref<SceneObject>& container, int column, int row) const
{
    return GetPositionForLocation(board, column, row, container);
}

// Takes x and y from the cell and z from the row. A missing board, container or cell gives the
// zero vector.
Vec3 GemController::GetPositionForLocation(const Ref<BoardController>& board, int column, int row,
                                           const Ref<SceneObject>& container)
{
    const auto cell = board && container ? board->GetCell(column, row) : nullptr;
    return cell ? Vec3(Vec2(cell->Owner().Position()), GetZPosition(board, row, container)) : Vec3(0.0f);
}

// Each row has its own depth, counted from the last one: with 9 rows, row 8 lies at the
// container's z and row 0 eight steps below it. The container must not be null.
float GemController::GetZPosition(const Ref<BoardController>& board, int row, const Ref<SceneObject>& container)
{
    return container->Position().z - MinimumPositionZStep * static_cast<float>(board->rows - 1 - row);
}

// Measures a square, not a circle: with a radius of 0.5 an offset of (0.4, 0.4) is inside, though
// its length is about 0.57.
bool GemController::IsInRadiusOfCell(float radius) const
{
    const auto cell = myCell();
    if (!cell)
        return false;
    const Vec3 offset = glm::abs(cell->Owner().Position() - Owner().Position());
    return offset.x <= radius && offset.y <= radius;
}

// Ignores depth. Zero means either exactly on the centre or no cell at all.
float GemController::GetDistance() const
{
    const auto cell = myCell();
    return cell ? glm::distance(Vec2(cell->Owner().Position()), Vec2(Owner().Position())) : 0.0f;
}

Vec2i GemController::GetCurrentCoordinates() const
{
    if (!board)
        return Vec2i(0);
    const Vec3 position = Owner().Position();
    // Searches one axis at a time, along the gem's recorded row or column, and skips gaps without
    // a cell. The lowest index wins a tie: with centres at 0, 1 and 2 and a half size of 0.5, a
    // gem at 1.5 gets 1. No match gives 0.
    const auto indexAlong = [&](int axis, int count) {
        Vec2i place = coordinates();
        for (place[axis] = 0; place[axis] < count; ++place[axis])
        {
            const auto cell = board->GetCell(place);
            if (cell && std::abs(cell->Owner().Position()[axis] - position[axis]) <= Parametres::halfCellSizeUnits[axis])
                return place[axis];
        }
        return 0;
    };
    return {indexAlong(0, board->columns), indexAlong(1, board->rows)};
}
}
