/*
 * Looks up and places the objects of a board by cell, and answers questions about falling and
 * swapping. `cellMap` and `gemMap` share one column and row scheme, and lookups outside them give
 * null, so callers can probe neighbours freely. An object's entry in `gemMap` can run ahead of its
 * place on the screen, which is why some queries compare world positions instead. The last methods
 * hand objects from the fall path of one board to the generating cells of another.
 */
#include "board/field/BoardController.h"

#include "board/cells/CellController.h"
#include "board/files/Parametres.h"
#include "board/gems/GemController.h"
#include "specials/base/BombCrushController.h"

namespace game
{

namespace
{

/// An object less than this many cells from a cell's centre has not left it yet.
constexpr float inCellReach = 0.2f;

/// The map's own size counts, for it is empty until `Init`.
template <class T>
Ref<T> EntryOf(const std::vector<std::vector<Ref<T>>>& map, int column, int row)
{
    // The column is tested before `map[column]` is read, so the order of these conditions matters.
    const bool isInside = column >= 0 && column < std::ssize(map) && row >= 0 && row < std::ssize(map[column]);
    return isInside ? map[column][row] : nullptr;
}

}

Ref<CellController> BoardController::GetCell(int column, int row) const
{
    return EntryOf(cellMap, column, row);
}

Ref<CellController> BoardController::GetCell(const Ref<GemController>& gem) const
{
    // This follows the coordinates stored in the object, not where it is drawn.
    return gem ? GetCell(gem->column, gem->row) : nullptr;
}

BoardController::Cells BoardController::AllCells() const
{
    Cells all;
    for (const Cells& column : cellMap)
        all.insert(all.end(), column.begin(), column.end());
    return all;
}

Ref<GemController> BoardController::GetGem(int column, int row, bool onlySelfActive) const
{
    auto gem = EntryOf(gemMap, column, row);
    // An inactive object counts as none even while the map still holds it. With `onlySelfActive`
    // an inactive parent is ignored, so objects of a deactivated board can still be found.
    if (!gem || !(onlySelfActive ? gem->Owner().ActiveSelf() : gem->Owner().ActiveInHierarchy()))
        return nullptr;
    return gem;
}

Ref<GemController> BoardController::GetGem(const Ref<CellController>& cell, bool onlySelfActive) const
{
    return cell ? GetGem(cell->column, cell->row, onlySelfActive) : nullptr;
}

Ref<GemController> BoardController::SetGem(int column, int row, Ref<GemController> gem, bool setNullToPreviousPosition,
                                           bool setCoordinates)
{
    // A null object is accepted and empties the cell. The result is then null as well, so null
    // alone doesn't tell a refusal from a clearing. The later write into `gemMap` relies on this
    // cell check, so both maps must have the same size.
    if (!GetCell(column, row) || (gem && !gem->Owner().ActiveInHierarchy()))
        return nullptr;

    if (gem)
    {
        // The old entry is cleared only while it still holds this object, since another may have
        // moved in. This has to come before `SetCoordinates`, because the old column and row are
        // read from the object.
        if (setNullToPreviousPosition && GetGem(gem->column, gem->row) == gem)
            gemMap[gem->column][gem->row] = nullptr;
        if (setCoordinates)
            gem->SetCoordinates(column, row);
        // What arrives on a hidden board stays hidden.
        if (visibilityState == BoardVisibilityState::FadingOut || visibilityState == BoardVisibilityState::Invisible)
        {
            gem->startAnimationOff = true;
            gem->StartFadingOut(0.0f, false);
        }
    }
    gemMap[column][row] = gem;
    return gem;
}

Ref<GemController> BoardController::SetGem(Vec2i at, const Ref<GemController>& gem, bool setNullToPreviousPosition)
{
    return SetGem(at.x, at.y, gem, setNullToPreviousPosition);
}

Ref<GemController> BoardController::SetGem(const Ref<CellController>& cell, const Ref<GemController>& gem,
                                           bool setNullToPreviousPosition, bool setCoordinates)
{
    return cell ? SetGem(cell->column, cell->row, gem, setNullToPreviousPosition, setCoordinates) : nullptr;
}

void BoardController::ChangeGem(const Ref<GemController>& gem, const std::string& color)
{
    gem->SetGemColor(color);
    gem->Owner().SetName(color + "Gem");
    // `SetSprite` is given no colour, so it comes after the new one has been set.
    gem->SetSprite();
}

bool BoardController::IsGemInCell(const Ref<GemController>& gem, const Ref<CellController>& cell)
{
    if (!gem || !cell || !gem->Owner().ActiveInHierarchy())
        return false;
    // The distance is measured in cells on each axis separately: 0.15 across and 0.2 up is still
    // inside, 0.3 across is not.
    const Vec2 away = glm::abs(Vec2(gem->Owner().Position() - cell->Owner().Position())) / Parametres::cellSizeUnits;
    return away.x <= inCellReach && away.y <= inCellReach;
}

bool BoardController::IsThereGemFromDown(const Ref<CellController>& cell) const
{
    // An object already assigned to a cell below may still be drawn in this one, and then this
    // cell isn't free yet.
    const auto lingersFrom = [&](const Ref<CellController>& below) { return IsGemInCell(GetGem(below), cell); };
    return cell && (lingersFrom(cell->cellAroundPathway.down()) || lingersFrom(cell->cellAroundPathway.downLeft()) ||
                    lingersFrom(cell->cellAroundPathway.downRight()));
}

bool BoardController::IsThereGem(const Ref<CellController>& cell) const
{
    // The cell's own object counts only once it has arrived; one still on its way in doesn't.
    return IsGemInCell(GetGem(cell), cell) || IsThereGemFromDown(cell);
}

bool BoardController::CanBeChangedNow(Vec2i first, Vec2i second) const
{
    return CanBeChangedOptionally(first, second, [](GemController& gem) { return gem.CanBeChangedNow(false); });
}

bool BoardController::CanBeChangedUsually(Vec2i first, Vec2i second) const
{
    return CanBeChangedOptionally(first, second, &GemController::CanBeChangedUsually);
}

bool BoardController::CanBeChangedOptionally(Vec2i first, Vec2i second,
                                             const std::function<bool(GemController&)>& canBeChanged) const
{
    const auto from = GetCell(first);
    const auto to = GetCell(second);
    // The first cell is asked about the direction of the swap, the second only whether it takes
    // part at all.
    if (!from || !to || !from->CanBeChanged(from->cellAroundForChange.GetDirection(to), false) || !to->CanBeChanged(false))
        return false;
    // An empty cell has no objection, so an object can be swapped with an empty place.
    const auto agrees = [&](const Ref<GemController>& gem) { return !gem || canBeChanged(*gem); };
    return agrees(GetGem(from)) && agrees(GetGem(to));
}

Ref<CellController> BoardController::GetNearestDownCollectOrLastGemmedCell(const Ref<CellController>& start) const
{
    // Walks down the fall path to a collecting cell, or to the last cell before the path ends,
    // returns to the start or reaches a cell that isn't gemmed. A null start gives null.
    Ref<CellController> cell = start;
    // Bounded, since a path can also run into a loop that doesn't lead back to its start.
    for (int steps = 0; cell && !cell->collecting() && steps < columns * rows; ++steps)
    {
        if (!cell->gemmed())
        {
            const auto above = cell->cellAroundPathway.up();
            // For cells A, B, C from the top with only C not gemmed, the answer is B. The start
            // itself is returned when it is the one not gemmed.
            return cell != start && above ? above : cell;
        }
        const auto next = cell->cellAroundPathway.down();
        if (!next || next == start)
            break;
        cell = next;
    }
    return cell;
}

void BoardController::EnableCollectMarkers()
{
    for (const auto& cell : listOfCollectCell)
        if (cell && cell->collecting())
            cell->PlayCollectMarker();
}

void BoardController::DisableCollectMarkers(float time)
{
    for (const auto& cell : listOfCollectCell)
        if (cell && cell->collecting())
            cell->HideCollectMarker(time);
}

void BoardController::DistributeGemsFromOtherBoard()
{
    for (const auto& cell : listOfGenerateCell)
        if (const auto& above = cell->neighbourCellFromOtherBoard; above && above->board)
            cell->AddGemsToGemListFromOtherBoard(above->board->CreateListOfFallingGemsOnOtherBoard(above));
}

BoardController::Gems BoardController::CreateListOfFallingGemsOnOtherBoard(const Ref<CellController>& exit)
{
    Gems falling;
    // An exit of another board gives an empty list, because its coordinates mean nothing in this
    // board's maps.
    if (!exit || !exit->board || exit->board->id != id)
        return falling;

    Cells passed;
    // Climbs the fall path from the exit, so the list runs from the lowest object upwards. The
    // cells passed are remembered to end the walk if the path closes into a loop.
    for (auto cell = exit; cell && std::ranges::count(passed, cell) == 0;)
    {
        passed.push_back(cell);
        // This board is normally deactivated by now.
        const auto gem = GetGem(cell, true);
        if (gem)
            falling.push_back(gem);
        if (gem && gem->Owner().Tag() == "Bomb")
            gem.As<BombCrushController>()->dropAppearance = true;

        cell = cell->cellAroundPathway.up();
        // An object that can't move down is already in the list, but nothing above it follows. A
        // next cell that can't post down ends the walk before its own object is taken. Empty cells
        // don't stop it.
        if ((gem && !gem->isCanMoveDown) || (cell && !cell->CanPostDown()))
            break;
    }
    return falling;
}

}
