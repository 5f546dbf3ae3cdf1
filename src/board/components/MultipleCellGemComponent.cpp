/*
 * Makes an object occupy the cells where its listed columns and rows cross. The two lists are the
 * shared state: SetCoordinates fills them, TakeCell writes the object into the cells they name,
 * FreeCells gives those cells back, and the taken cells and highlight are worked out from them.
 * Coordinates have to be set before AddToBoard or IncludeOnBoard, because both reuse the stored
 * lists and ignore any column and row passed in.
 */
#include "board/components/MultipleCellGemComponent.h"

#include "board/cells/CellController.h"
#include "board/components/SingleCellGemComponent.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "board/gems/GemController.h"
#include "engine/describe/Description.h"

#include <numeric>

namespace game
{
namespace
{
// CountUp(3, 2) gives {3, 4}. The clamp matters because a negative count would turn into a huge
// vector size.
std::vector<int> CountUp(int first, int count)
{
    std::vector<int> numbers(std::max(0, count));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}
}

void MultipleCellGemComponent::Describe(Description<MultipleCellGemComponent>& d)
{
    d.Inherit<GemComponent>();
    d.Field("oneHitPerBomb", &MultipleCellGemComponent::oneHitPerBomb);
    d.Field("size", &MultipleCellGemComponent::size);
    d.Field("transformPivot", &MultipleCellGemComponent::transformPivot);
    // For a copy of a live object, whose position doesn't tell its cells.
    d.Field("columns", &MultipleCellGemComponent::columns);
    d.Field("rows", &MultipleCellGemComponent::rows);
}

void MultipleCellGemComponent::PreInit(const Ref<GemController>& gemController, const BaseMechanic* gemMechanic)
{
    GemComponent::PreInit(gemController, gemMechanic);
    // Filled lists, as in a copy, are kept and handed on to the controller. If either one is
    // empty, both start again from zeros.
    if (columns.empty() || rows.empty())
        InitArray();
    else
        SetCoordinates(columns, rows);
}

// Until real coordinates arrive every entry is zero, so a 2 by 2 object names the place (0, 0)
// four times.
void MultipleCellGemComponent::InitArray()
{
    columns.assign(std::max(0, size.x), 0);
    rows.assign(std::max(0, size.y), 0);
}

// Growing without `initArray` adds no cells, since TakenSize is capped by the length of the lists.
void MultipleCellGemComponent::SetSize(Vec2i newSize, bool initArray)
{
    size = newSize;
    if (initArray)
        InitArray();
}

GemComponent::OverrideStatus MultipleCellGemComponent::SetCoordinates(int columnLeftDown, int rowLeftDown)
{
    // With size 2 by 2, the place (3, 5) gives columns {3, 4} and rows {5, 6}.
    SetCoordinates(CountUp(columnLeftDown, size.x), CountUp(rowLeftDown, size.y));
    return None;
}

void MultipleCellGemComponent::SetCoordinates(std::vector<int> newColumns, std::vector<int> newRows)
{
    columns = std::move(newColumns);
    rows = std::move(newRows);
    // With either list empty there is no first cell to hand over, so the controller keeps its
    // earlier coordinates.
    if (!columns.empty() && !rows.empty())
        gemController()->SetCoordinates(Vec2i(columns.front(), rows.front()));
}

Vec2i MultipleCellGemComponent::TakenSize() const
{
    // Taking the smaller value on each axis keeps the indexing in GetTakenCoordinates within both
    // lists. Size 1 by 2 with two columns and two rows gives 1 by 2, which leaves out the last
    // column.
    return glm::min(size, Vec2i(std::ssize(columns), std::ssize(rows)));
}

std::vector<Vec2i> MultipleCellGemComponent::GetTakenCoordinates() const
{
    const Vec2i count = TakenSize();
    std::vector<Vec2i> taken;
    for (int i = 0; i < count.x; ++i)
        for (int j = 0; j < count.y; ++j)
            taken.emplace_back(columns[i], rows[j]);
    return taken;
}

// Places where the board has no cell are skipped, so there may be fewer cells than coordinates.
// Without a board the answer is empty.
GemComponent::Answer<GemComponent::Cells> MultipleCellGemComponent::GetTakenCells() const
{
    Cells cells;
    if (const auto& board = gemController()->board)
        for (const Vec2i& place : GetTakenCoordinates())
            if (const auto cell = board->GetCell(place))
                cells.push_back(cell);
    return {std::move(cells), OneCall};
}

GemComponent::OverrideStatus MultipleCellGemComponent::AddToBoard(int /*column*/, int /*row*/, const Ref<SceneObject>& container,
                                                                  bool ignoreConnect)
{
    ConnectToBoard(container, ignoreConnect);
    return None;
}

GemComponent::OverrideStatus MultipleCellGemComponent::IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    ConnectToBoard(container, ignoreConnect);
    return None;
}

void MultipleCellGemComponent::ConnectToBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (!ignoreConnect)
        gemController()->ConnectToContainer(container);
    gemController()->Init(true, true);
    TakeCell(columns, rows);
}

// Replaces the lists without calling FreeCells. From then on FreeCells works on the new places, so
// the old cells have to be freed before this call.
void MultipleCellGemComponent::TakeCell(std::vector<int> newColumns, std::vector<int> newRows)
{
    SetCoordinates(std::move(newColumns), std::move(newRows));
    for (const auto& cell : GetTakenCells().value)
    {
        cell->SetGemmed(false);
        gemController()->board->SetGem(cell, gemController(), false, false);
    }
    // Comes after the lists are replaced, because the position is the average of the cells they
    // name.
    gemController()->UpdatePosition();
}

void MultipleCellGemComponent::FreeCells()
{
    for (const Vec2i& place : GetTakenCoordinates())
        FreeCell(place.x, place.y);
}

Ref<CellController> MultipleCellGemComponent::FreeCell(int column, int row)
{
    return SingleCellGemComponent::FreeCell(gemController(), column, row);
}

// An object that is inactive in the hierarchy leaves its cells as they are.
GemComponent::OverrideStatus MultipleCellGemComponent::BeforeOnDestroyActions()
{
    if (gemController() && Owner().ActiveInHierarchy())
        FreeCells();
    return None;
}

GemComponent::OverrideStatus MultipleCellGemComponent::UpdatePosition()
{
    // The qualified call skips virtual dispatch, so a subclass that highlights another spot
    // doesn't move the object with it. Only x and y come from the cells; z is the controller's.
    const Vec2 centre(MultipleCellGemComponent::GetPositionForHighlight().value);
    Owner().SetPosition(Vec3(centre, gemController()->GetPositionForLocation().z));
    return OneCall;
}

Routine MultipleCellGemComponent::FadingCoroutine(float /*time*/, float /*startAlpha*/, float /*targetAlpha*/, bool /*smooth*/,
                                                  StatusHolder status)
{
    *status = gemController()->animated() ? OneCall : None;
    co_return;
}

// Averages the cells that exist: two cells at x 0 and 1 give 0.5. The early return for no cells
// also prevents a division by zero.
GemComponent::Answer<Vec3> MultipleCellGemComponent::GetPositionForHighlight() const
{
    const Cells cells = GetTakenCells().value;
    if (cells.empty())
        return {CellPosition(), OneCall};
    Vec3 sum(0.0f);
    for (const auto& cell : cells)
        sum += cell->Owner().Position();
    return {sum / static_cast<float>(cells.size()), OneCall};
}

GemComponent::Answer<Vec3> MultipleCellGemComponent::GetScaleForHighlight() const
{
    return {Vec3(Vec2(TakenSize()), 1.0f), OneCall};
}

GemComponent::Answer<bool> MultipleCellGemComponent::IsVectorInGem(Vec3 position) const
{
    const Vec2 away(position - Owner().Position());
    const Vec2 halfCell = Parametres::halfCellSizeUnits;
    const Vec2 halfSize = halfCell * Vec2(size);
    const auto isCentred = [&](int axis) { return std::abs(away[axis]) < halfSize[axis]; };
    const auto isAlong = [&](int axis, float distance) {
        return distance >= -halfCell[axis] && distance <= 2.0f * halfSize[axis] - halfCell[axis];
    };
    const bool inX = transformPivot == TransformPivot::Left ? isAlong(0, away.x) : isCentred(0);
    // Rows run downwards from a top pivot, so y is negated to make the distance grow into the
    // object.
    const bool inY = transformPivot == TransformPivot::Top ? isAlong(1, -away.y) : isCentred(1);
    return {inX && inY, OneCall};
}
}

template class engine::Registered<game::MultipleCellGemComponent>;
