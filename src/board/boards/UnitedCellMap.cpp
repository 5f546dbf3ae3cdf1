/*
 * Merges the cells of a group of boards into one grid, stored row by row, and uses it for what
 * crosses the seams: the chequer and the links between cells of different boards. The constructor
 * derives columns and rows from the cells' positions, so the boards must already be snapped
 * together.
 */
#include "board/boards/UnitedCellMap.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/field/CoordinatesOnBoardCalculator.h"

namespace game
{

UnitedCellMap::UnitedCellMap(const std::vector<Ref<BoardController>>& group)
{
    using namespace CoordinatesOnBoardCalculator;
    std::vector<Ref<SceneObject>> objects;
    for (const auto& board : group)
        std::ranges::copy(board->cells(), std::back_inserter(objects));

    const std::vector<float> xs = GenerateListOfXCoordinates(objects);
    const std::vector<float> ys = GenerateListOfYCoordinates(objects);
    size = Vec2i(xs.size(), ys.size());
    slots.resize(xs.size() * ys.size());
    for (const auto& object : objects)
    {
        auto& slot = slots[FindIndexInCoords(object->Position().y, ys) * size.x + FindIndexInCoords(object->Position().x, xs)];
        // Where cells of two boards share a place, a gemmed one stays; otherwise the later one
        // replaces it.
        if (!slot || !slot->isGemmed)
            slot = object->GetComponent<CellController>();
    }
}

std::vector<Vec2i> UnitedCellMap::Places() const
{
    std::vector<Vec2i> places;
    for (int row = 0; row < size.y; ++row)
        for (int column = 0; column < size.x; ++column)
            places.emplace_back(column, row);
    return places;
}

Ref<CellController> UnitedCellMap::GetCell(Vec2i at) const
{
    return at.x >= 0 && at.x < size.x && at.y >= 0 && at.y < size.y ? slots[at.y * size.x + at.x] : nullptr;
}

Ref<CellController> UnitedCellMap::GetSolidCell(Vec2i at) const
{
    const auto cell = GetCell(at);
    return cell && !cell->isEmpty ? cell : nullptr;
}

void UnitedCellMap::UpdateCellSprites() const
{
    // Counted over the whole group, so the pattern runs on across seams: (0, 0) gets 1, (1, 0)
    // gets 2.
    for (const Vec2i& at : Places())
        if (const auto cell = GetSolidCell(at))
            cell->SetSprite(1 + (at.x + at.y) % 2);
}

void UnitedCellMap::DistributeNeighbourCells() const
{
    // Uses `GetCell`, so holes are linked too.
    for (const Vec2i& at : Places())
        if (const auto lower = GetCell(at), upper = GetCell(at + Vec2i(0, 1)); lower && upper && lower->board != upper->board)
            lower->neighbourCellFromOtherBoard = upper;
}

}
