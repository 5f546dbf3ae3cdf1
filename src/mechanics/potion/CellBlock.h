#pragma once

#include "core/Game.h"

namespace game
{
class BoardController;
class CellController;

/// The two by two cells of a potion or a hatch, named by the bottom left one.
namespace CellBlock
{
/// Without those that lie off the board.
std::vector<Ref<CellController>> Cells(const Ref<BoardController>& board, Vec2i corner);
/// Puts the object where the four cells meet, at this depth in its container.
void Centre(SceneObject& object, const Ref<BoardController>& board, Vec2i corner, float depth);
}
}
