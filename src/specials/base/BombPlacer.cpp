/*
 * Reserves a cell for a special that is to appear after a blast: BlockCell holds it, UnblockCell
 * lets it go and CreateTargetBomb fills it.
 */
#include "specials/base/BombCrushController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/generation/GenerationController.h"
#include "level/scene/SceneController.h"

namespace game
{
void BombCrushController::BombPlacer::BlockCell(const Ref<Component>& sender)
{
    const auto cell = canBeUsed() ? board->GetCell(position) : nullptr;
    if (!cell || cell->blocked())
        return;
    // Remembers that the block is this placer's own; UnblockCell leaves a cell alone that someone
    // else had blocked.
    blockCell = true;
    cell->SetBlocked(true, sender);
}

void BombCrushController::BombPlacer::UnblockCell(const Ref<Component>& sender) const
{
    if (canBeUsed() && blockCell)
        board->GetCell(position)->SetBlocked(false, sender);
}

void BombCrushController::BombPlacer::CreateTargetBomb() const
{
    if (!canBeUsed())
        return;
    if (const auto special = SceneController::Generation()->GenerateBomb(position.x, position.y, kind, board, false))
        board->SetGem(position, special);
}

void BombCrushController::BombPlacer::Copy(const BombPlacer& other)
{
    position = other.position;
    kind = other.kind;
    // A board that is already set stays; position and kind are always taken over.
    if (!board)
        board = other.board;
}
}
