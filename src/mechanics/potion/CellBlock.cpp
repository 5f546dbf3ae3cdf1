/*
 * Collects the cells of a two by two block from its corner, and uses them to place an object at
 * the block's middle.
 */
#include "mechanics/potion/CellBlock.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"

namespace game
{
std::vector<Ref<CellController>> CellBlock::Cells(const Ref<BoardController>& board, Vec2i corner)
{
    std::vector<Ref<CellController>> cells;
    // The order matters to Centre: the corner comes first and the cell diagonal to it last.
    for (const Vec2i& offset : {Vec2i(0, 0), Vec2i(0, 1), Vec2i(1, 0), Vec2i(1, 1)})
        if (const auto cell = board ? board->GetCell(corner + offset) : nullptr)
            cells.push_back(cell);
    return cells;
}

void CellBlock::Centre(SceneObject& object, const Ref<BoardController>& board, Vec2i corner, float depth)
{
    const auto cells = Cells(board, corner);
    if (cells.empty())
        return;
    // For cells at (0, 0) and (1, 1) this gives (0.5, 0.5).
    object.SetPosition((cells.front()->Owner().Position() + cells.back()->Owner().Position()) / 2.0f);
    object.SetLocalPosition(Vec3(Vec2(object.LocalPosition()), depth));
}
}
