/*
 * Decides where resting or just landed objects fall next. A whole pass and a single check both end
 * up in `CheckAndPostForCell`, which tries straight down first and a diagonal when that fails.
 * Diagonals go through `CheckPermission`, which holds back while the target can still be filled
 * from above or by the neighbour whose turn it is. The cells' triggers keep the turns between
 * calls; the launcher itself holds nothing but the board.
 */
#include "board/turn/BoardFallsLauncher.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"

namespace game
{
namespace
{
/// The upper neighbour whose turn it is to slide an object into the cell.
Ref<CellController> FavouredSource(const Ref<CellController>& cell)
{
    const auto& trigger = cell->getTrigger;
    return trigger ? cell->cellAroundPathway.GetCellAround(trigger->direction()) : Ref<CellController>();
}
}

void BoardFallsLauncher::Launch()
{
    for (int row = 0; row < board->rows; ++row)
        for (int column = 0; column < board->columns; ++column)
            if (const auto cell = board->GetCell(column, row); cell && cell->canPost())
                CheckAndPostForCellNotMoving(cell);
}

bool BoardFallsLauncher::CheckAndPostForCellNotMoving(const Ref<CellController>& cell)
{
    const auto gem = board->GetGem(cell, false);
    return gem && !gem->isMove && CheckAndPostForCell(cell);
}

bool BoardFallsLauncher::CheckAndPostForCell(const Ref<CellController>& cell)
{
    const auto gem = board->GetGem(cell, false);
    return gem && gem->CanGoNow() && (TryPostDown(cell, gem) || TryPostSide(cell, gem));
}

bool BoardFallsLauncher::TryPostDown(const Ref<CellController>& cell, const Ref<GemController>& gem)
{
    const auto below = cell->cellAroundPathway.down();
    // `GoDown` stands last because it starts the move, so the checks before it must have passed.
    return cell->CanPostDown() && below && below->canGet() && gem->GoDown();
}

bool BoardFallsLauncher::TryPostSide(const Ref<CellController>& cell, const Ref<GemController>& gem)
{
    auto& trigger = cell->postTrigger;
    if (!trigger)
        return false;
    // Both are read before a switch can change them. Up to four tries follow: with Left preferred,
    // Left and Right as the target's favoured source, then Left and Right again without that
    // demand.
    const Direction preferred = trigger->direction();
    const Direction other = trigger->oppositeDirection();

    // A cell that is waiting for this one comes before a cell that merely has nobody else.
    for (const bool mustBeFavoured : {true, false})
        for (const Direction direction : {preferred, other})
        {
            const Ref<CellController> target = cell->cellAroundPathway.GetCellAround(direction);
            if (!CheckPermission(cell, target) || (mustBeFavoured && FavouredSource(target) != cell))
                continue;
            if (!cell->CanPostTo(direction) || !gem->GoSide(direction, true))
                continue;
            // The turn passes on when the preferred side was used; after a move to the other side,
            // the skipped one stays first in line.
            if (direction == preferred)
                trigger->Switch();
            if (auto& favoured = target->getTrigger; mustBeFavoured && favoured)
                favoured->Switch();
            return true;
        }
    return false;
}

bool BoardFallsLauncher::CheckPermission(const Ref<CellController>& postCell, const Ref<CellController>& getCell) const
{
    if (!getCell || !getCell->canGet() || board->GetGem(getCell, false))
        return false;
    if (!IsBookPosting(postCell) && CanGetFromUpInPerspective(getCell))
        return false;
    // A neighbour that isn't the favoured one gets in when the favoured one has nothing it can
    // send.
    return FavouredSource(getCell) == postCell || !CanGetFromGetTriggerSide(getCell);
}

bool BoardFallsLauncher::IsBookPosting(const Ref<CellController>& cell) const
{
    const auto gem = board->GetGem(cell, false);
    const auto below = cell->cellAroundPathway.down();
    return gem && (!below || !below->isGemmed) && gem->namebaseName() == "Book";
}

bool BoardFallsLauncher::CanGetFromGetTriggerSide(const Ref<CellController>& cell) const
{
    const auto source = FavouredSource(cell);
    const auto gem = board->GetGem(source, false);
    return gem && gem->CanGoSideways() && source->canPost() && source->busy();
}

bool BoardFallsLauncher::CanGetFromUpInPerspective(const Ref<CellController>& cell) const
{
    if (cell->generating())
        return true;

    // Bends and portals can lead the way up into a loop, even one that doesn't come back to the cell.
    Ref<CellController> above = cell->cellAroundPathway.up();
    // The step count bounds the walk, to 81 steps on a board of 9 by 9. Coming back to the
    // starting cell ends it too.
    for (int stepsLeft = board->columns * board->rows; above && above != cell && stepsLeft > 0; --stepsLeft)
    {
        const auto gem = board->GetGem(above, false);
        // The block is tested before the find, so a generator or an object that can't send
        // anything down is no source. An empty cell is passed through.
        if (!above->CanPostDown() || (gem && !gem->isCanMoveDown))
            return false;
        if (above->generating() || (gem && !gem->destroyed()))
            return true;
        above = above->cellAroundPathway.up();
    }
    return false;
}
}
