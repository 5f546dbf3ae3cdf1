/*
 * Refills the board from its generating cells and works out which results a cell should avoid so
 * that it doesn't complete a match. GenerateNewBlocks walks listOfGenerateCell, and GenerateGem
 * picks the source for each free cell. FindGemExceptions is a separate query that tests the
 * neighbouring gems through CheckAllExistAndSameColored.
 */
#include "board/field/BoardController.h"

#include "board/cells/CellController.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "level/scene/SceneController.h"
#include "sound/SoundManager.h"

namespace game
{

bool BoardController::GenerateNewBlocks()
{
    bool generated = false;
    for (const auto& cell : listOfGenerateCell)
    {
        if (!cell || !cell->generating() || !cell->canGet() || IsThereGem(cell))
            continue;
        if (const auto gem = GenerateGem(cell))
        {
            gem->StartDropAppearance();
            generated = true;
        }
    }
    // Sound and movement mark come once per pass, however many gems have appeared.
    if (generated)
    {
        SoundManager::instance()->PlayGemDrop();
        SceneController::MarkBoardMoving();
    }
    return generated;
}

Ref<GemController> BoardController::GenerateGem(const Ref<CellController>& cell)
{
    const auto generator = SceneController::Generation();
    // The sources have a fixed priority: gems waiting from another board, then gems requested by
    // name, then a new one. The first two are popped, so each entry is used once.
    if (cell->gemFromOtherBoard())
        return SetGem(cell, TakeGemFromOtherBoard(cell));
    if (!cell->gemToInstantiate().empty())
        return SetGem(cell, generator->GenerateSpecificGem(cell->column, cell->row, cell->PopGemToInstantiate(), this, true));
    return SetGem(cell, generator->GenerateNewGem(cell, this));
}

Ref<GemController> BoardController::TakeGemFromOtherBoard(const Ref<CellController>& cell)
{
    auto gem = cell->PopGemFromGemListFromOtherBoard();
    gem->PrepareForTransitionToOtherBoard();
    // A cloned gem serves only as the template for a new one; otherwise the popped object itself
    // moves to this board.
    if (gem->cloneOnOtherBoard)
        return SceneController::Generation()->GenerateSpecificGem(cell->column, cell->row, gem->OwnerRef(), this);
    gem->Owner().SetActive(true);
    gem->AddToBoard(cell->column, cell->row, gemsContainer(), false);
    return gem;
}

ExceptionsData BoardController::FindGemExceptions(int column, int row) const
{
    ExceptionsData exceptions;
    const auto cell = GetCell(column, row);
    if (!cell)
        return exceptions;

    const auto at = [&](Direction direction, int steps = 1) {
        return GetGem(cell->cellAroundForMatch.GetCellAround(direction, steps));
    };
    const auto exclude = [&](std::initializer_list<Ref<GemController>> group) {
        // The group shares one colour, so the exceptions of its first gem stand for all.
        if (CheckAllExistAndSameColored(group))
            exceptions.AddRange((*group.begin())->GetExceptionsForAutoMatch());
    };

    using enum Direction;
    for (const Direction ahead : {Up, Right})
    {
        // Each axis has three ways to complete a line of three: two gems ahead, two behind, or one
        // on either side.
        const Direction behind = OppositeDirection(ahead);
        exclude({at(ahead), at(ahead, 2)});
        exclude({at(behind), at(behind, 2)});
        exclude({at(ahead), at(behind)});
    }
    // The other three corners of each 2 by 2 square that contains this cell.
    exclude({at(Right), at(Down), at(DownRight)});
    exclude({at(Left), at(Down), at(DownLeft)});
    exclude({at(Right), at(Up), at(UpRight)});
    exclude({at(Left), at(Up), at(UpLeft)});
    return exceptions;
}

bool BoardController::CheckAllExistAndSameColored(std::span<const Ref<GemController>> group)
{
    // Gems with an empty colour never match, not even each other. An empty group would pass, so
    // callers must supply at least one entry.
    return std::ranges::all_of(
        group, [&](const auto& gem) { return gem && !gem->color().empty() && gem->color() == group.front()->color(); });
}

}
