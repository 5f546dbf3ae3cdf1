/*
 * Tells whether a swap or a usable special is left on the board, and makes a swap possible by
 * recolouring when asked. The check takes one occupied cell after another, both as the place of a
 * special and as the cell a neighbour is swapped into, and changes nothing. The generator looks
 * for two adjacent gems and a third that one swap would bring in line with them, then repaints.
 * Both stop at the first find.
 */
#include "board/field/BoardController.h"

#include "board/cells/CellController.h"
#include "board/gems/GemController.h"
#include "board/turn/TurnController.h"

namespace game
{

// An empty result means that the object can't join a line by its colour, and callers have to test
// for that before they compare colours.
std::string_view BoardController::MoveColorOf(const Ref<GemController>& gem)
{
    if (!gem || !gem->CanBeMatched() || gem->bombType == KindBomb::Colour || gem->color() == "Any" || gem->color() == "Pot")
        return {};
    return gem->color();
}

namespace
{

constexpr int shortestLine = 3;

bool HasUsableSpecial(const BoardController& board, const Ref<CellController>& cell)
{
    // The object is used without a null test, so the caller must know that the cell holds one, as
    // `CheckMoves` does.
    const auto bomb = board.GetGem(cell);
    if (bomb->isGripped || bomb->Owner().Tag() != "Bomb")
        return false;
    // A bomb of another kind is a move by itself, while a colour bomb needs a neighbour to be
    // swapped with.
    return bomb->bombType != KindBomb::Colour ||
           std::ranges::any_of(cell->cellAroundForChange.GetCellsAroundCrossed(), [&](const auto& beside) {
               const auto gem = board.GetGem(beside);
               return gem && board.CanBeChangedNow(bomb->coordinates(), gem->coordinates()) &&
                      TurnController::CanGemInteractWithColourBomb(bomb, gem);
           });
}

/// Whether the object of `source` would make a line or a square in `target`. It looks the way a turn does, so never across a
/// portal.
bool WouldMatchAt(const BoardController& board, const Ref<CellController>& source, const Ref<CellController>& target)
{
    const std::string_view color = BoardController::MoveColorOf(board.GetGem(source));
    // Without this, two objects without a colour would compare equal and count as a line.
    if (color.empty())
        return false;

    const CellAround& around = target->cellAroundForMatch;
    // The target counts as holding the colour, since the object would stand there, and the source
    // doesn't, since it would have left. An absent cell has no colour and so ends a run.
    const auto joins = [&](const Ref<CellController>& cell) {
        return cell == target || (cell != source && BoardController::MoveColorOf(board.GetGem(cell)) == color);
    };
    // Counts the cells beyond the target, which the caller adds as 1: two on the left and none on
    // the right give 2 + 1 + 0 = 3, a line.
    const auto runTowards = [&](Direction direction) {
        int length = 0;
        while (joins(around.GetCellAround(direction, length + 1)))
            ++length;
        return length;
    };
    const auto makesSquare = [&](Direction diagonal) {
        const auto square = around.GetCellQuad(diagonal);
        // `all_of` is true for an empty list, so a quad that doesn't exist has to be ruled out
        // first.
        return !square.empty() && std::ranges::all_of(square, joins);
    };

    using enum Direction;
    return runTowards(Left) + 1 + runTowards(Right) >= shortestLine || runTowards(Down) + 1 + runTowards(Up) >= shortestLine ||
           std::ranges::any_of(std::array{UpLeft, UpRight, DownLeft, DownRight}, makesSquare);
}

bool HasSwapInto(const BoardController& board, const Ref<CellController>& target)
{
    return std::ranges::any_of(target->cellAroundInFact.GetCellsAroundCrossed(), [&](const auto& source) {
        return WouldMatchAt(board, source, target) && board.CanBeChangedUsually(target->coordinates(), source->coordinates());
    });
}

Ref<GemController> GemToRecolour(const BoardController& board, Vec2i at)
{
    const auto gem = board.GetGem(at);
    return gem && !gem->isGripped && gem->Owner().Tag() == "Gem" && gem->CanBeMatched() ? gem : nullptr;
}

/// A gem that one swap would bring in line with the pair at `first` and one step `along` from it.
Ref<GemController> FindThirdForPair(const BoardController& board, Vec2i first, Vec2i along)
{
    const Vec2i across{along.y, along.x};
    // For a pair at (3, 4) and (4, 4) the free ends are (2, 4) and (5, 4). The third gem for (5,
    // 4) may come from (5, 3), (6, 4) or (5, 5).
    for (const auto& [target, outwards] : {std::pair(first - along, -along), std::pair(first + 2 * along, along)})
    {
        const auto cell = board.GetCell(target);
        // Two steps back from the target stands the far gem of the pair. If matching doesn't reach
        // that far, the three would not count as a line.
        if (!cell || !cell->cellAroundForMatch.GetCellAround(DirectionOfOffset(-outwards), 2))
            continue;
        for (const Vec2i& candidate : {target - across, target + outwards, target + across})
            if (const auto gem = GemToRecolour(board, candidate); gem && board.CanBeChangedNow(candidate, target))
                return gem;
    }
    return nullptr;
}

/// With `byTwo` it only completes pairs of one colour; without, any two neighbours become the pair.
bool GenerateMovesByGems(BoardController& board, bool byTwo)
{
    for (const auto& cell : board.AllCells())
        for (const Vec2i& along : {Vec2i(1, 0), Vec2i(0, 1)})
        {
            const auto first = GemToRecolour(board, cell->coordinates());
            const auto second = GemToRecolour(board, cell->coordinates() + along);
            if (!first || !second || (byTwo && first->color() != second->color()))
                continue;
            if (const auto third = FindThirdForPair(board, cell->coordinates(), along))
            {
                // The first gem keeps its colour and the others take it. With `byTwo` the second
                // has it already, so only the third really changes.
                board.ChangeGem(third, first->color());
                board.ChangeGem(second, first->color());
                return true;
            }
        }
    return false;
}

}

bool BoardController::CheckMoves() const
{
    return std::ranges::any_of(AllCells(), [this](const auto& cell) {
        return GetGem(cell) && (HasUsableSpecial(*this, cell) || HasSwapInto(*this, cell));
    });
}

bool BoardController::GenerateMove()
{
    // Completing an existing pair alters one gem, so it is tried before the pass that may alter
    // two. False means that neither pass found a place and no gem was changed.
    return GenerateMovesByGems(*this, true) || GenerateMovesByGems(*this, false);
}

}
