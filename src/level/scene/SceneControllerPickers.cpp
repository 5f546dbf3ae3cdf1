/*
 * Looks along the path gems fall on and draws random landing cells for feathers, red gems and
 * phoenixes. The path questions share FallPath and differ in which cells they let through and what
 * they look for on the way. The pickers collect open cells through CellsOpenTo, in board order,
 * and then draw from Random::Play(). CheckCollectableCell stands apart: it marks cells on the
 * board while the goals still report books.
 */
#include "level/scene/SceneController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/goals/ScoreController.h"
#include "engine/math/Random.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"

namespace game
{

namespace
{

/// The feathers that land bottom row first; any further ones follow as they were drawn.
constexpr int sortedFeathers = 3;

bool IsOpenCell(const Ref<CellController>& cell)
{
    return cell->isGemmed && !cell->blocked();
}

/// The cells along or against gravity from a cell, for as long as they are passable. Portals can make a path a ring.
SceneController::Cells FallPath(const Ref<CellController>& start, Direction direction,
                                const std::function<bool(const Ref<CellController>&)>& isPassable)
{
    SceneController::Cells path;
    for (auto cell = start; cell;)
    {
        cell = direction == Direction::Up ? cell->cellAroundPathway.up() : cell->cellAroundPathway.down();
        // The walk ends at the board's edge, at a closed cell, back at the start, or at a cell
        // already listed. The last test catches a ring that leaves the start out: if A leads to B,
        // B to C and C back to B, the path from A is B, C. The start is not part of the path.
        if (!cell || cell == start || !isPassable(cell) || std::ranges::find(path, cell) != path.end())
            break;
        path.push_back(cell);
    }
    return path;
}

} // namespace

bool SceneController::IsFallingGemUp(int column, int row) const
{
    // The nearest gem that cannot move down settles the answer as false, since nothing above it
    // gets past. Cells without a gem, or with a destroyed one, are looked through.
    for (const auto& cell : FallPath(CellAt({column, row}), Direction::Up, [](const auto& cell) { return cell->CanPostDown(); }))
    {
        const auto gem = GemAt(cell->coordinates());
        if (!gem || gem->destroyed())
            continue;
        if (!gem->isCanMoveDown)
            return false;
        if (cell->busy())
            return true;
    }
    return false;
}

// The path ends at the first cell that is blocked or not gemmed, so a destroyed gem beneath such a
// cell does not count.
bool SceneController::IsDestroyedDown(int column, int row) const
{
    return std::ranges::any_of(FallPath(CellAt({column, row}), Direction::Down, IsOpenCell), [this](const auto& cell) {
        const auto gem = GemAt(cell->coordinates());
        return gem && gem->destroyed();
    });
}

bool SceneController::IsFreeDown(int column, int row) const
{
    return std::ranges::any_of(FallPath(CellAt({column, row}), Direction::Down, IsOpenCell),
                               [](const auto& cell) { return !cell->busy(); });
}

bool SceneController::IsBookUp(int column, int row) const
{
    return IsBookUpRefund(column, row) != nullptr;
}

// Gives the nearest book above whose cell is busy, or null. IsBookUp is the same search reduced to
// yes or no.
Ref<GemController> SceneController::IsBookUpRefund(int column, int row) const
{
    for (const auto& cell : FallPath(CellAt({column, row}), Direction::Up, IsOpenCell))
        if (auto gem = GemAt(cell->coordinates()); cell->busy() && gem && !gem->destroyed() && gem->Owner().Tag() == "Book")
            return gem;
    return nullptr;
}

// Null cells are dropped, so the result can be shorter than the input and its indexes need not
// match.
std::vector<Vec2i> SceneController::GetListOfCoords(const Cells& cells)
{
    std::vector<Vec2i> coords;
    for (const auto& cell : cells)
        if (cell)
            coords.push_back(cell->coordinates());
    return coords;
}

SceneController::Cells SceneController::CellsOpenTo(const std::string& objectName) const
{
    return CellsWhere([&](const auto& cell) {
        const auto gem = GemAt(cell->coordinates());
        // An empty place gives way, and so does a plain gem at rest that is not red. The cell
        // still has the last word through CanHaveGem.
        const bool givesWay =
            !gem || (!gem->destroyed() && !gem->isMove && gem->Owner().Tag() == "Gem" && gem->gemColor != "Red");
        return givesWay && cell->CanHaveGem(objectName);
    });
}

SceneController::Cells SceneController::GetCellListForRedgem() const
{
    return CellsOpenTo("redgem");
}

SceneController::Cells SceneController::GetCellListForPhoenix() const
{
    return CellsOpenTo("phoenix");
}

// The list is taken by value, so erasing drawn cells leaves the caller's list alone and no entry
// is drawn twice. When the cells run out, fewer than numberOfFeathers come back.
SceneController::Cells SceneController::SelectRandomCellsForPhoenix(Cells cellList, int numberOfFeathers)
{
    Cells picked;
    for (int pick = 0; pick < numberOfFeathers; ++pick)
    {
        if (const int count = static_cast<int>(cellList.size()); count > 0)
        {
            // The lower bound is capped at the last index: at pick 4 with two cells left it is 1,
            // not 4.
            const auto chosen = cellList.begin() + Random::Play().Range(std::min(pick, count - 1), count);
            picked.push_back(*chosen);
            cellList.erase(chosen);
        }
        // This runs once, after the third pick, even if the cells ran out before it. With two
        // feathers the order stays as drawn.
        if (pick + 1 == sortedFeathers)
            std::ranges::stable_sort(picked, {}, [](const auto& cell) { return cell ? cell->row : 0; });
    }
    return picked;
}

Ref<CellController> SceneController::SelectRandomCellForPhoenix(const Cells& cellList)
{
    return cellList.empty() ? nullptr : cellList[Random::Play().Index(cellList.size())];
}

SceneController::Cells SceneController::GetCellsForFeather(int numberOfFeathers) const
{
    return SelectRandomCellsForPhoenix(GetCellListForRedgem(), numberOfFeathers);
}

Ref<CellController> SceneController::GetCellForFeather() const
{
    return SelectRandomCellForPhoenix(GetCellListForRedgem());
}

// With no open cell on the board, the cell at the given place is used instead.
Ref<CellController> SceneController::GetCellForNewPhoenix(int x, int y) const
{
    const auto cell = SelectRandomCellForPhoenix(GetCellListForPhoenix());
    return cell ? cell : CellAt({x, y});
}

Vec2i SceneController::GetCoordinates(const Ref<SceneObject>& obj, const Ref<BoardController>& board)
{
    return board->GetCoordinates(obj);
}

void SceneController::CheckCollectableCell()
{
    if (!UIface->bar()->score()->areThereBooks())
        return;

    Cells collecting = CellsWhere([](const auto& cell) { return cell->collecting(); });
    // Cells that are already collecting are kept. Otherwise CellsWhere goes column by column with
    // rows rising, so comparing with the last pick is enough to take one cell per column: with
    // gemmed rows 1, 2 and 3, row 1 is taken.
    if (collecting.empty())
        for (const auto& cell : CellsWhere([](const auto& cell) { return cell->isGemmed; }))
            if (collecting.empty() || collecting.back()->column != cell->column)
            {
                cell->SetIsCollectable(true);
                collecting.push_back(cell);
            }
    for (const auto& cell : collecting)
        cell->SetCollectMarker();
}

} // namespace game
