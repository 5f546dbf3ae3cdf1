/*
 * Records once, on construction, which cells the board's listed covers restrict, and answers
 * lookups from those three lists; later changes to a cover do not show.
 */
#include "covers/base/CoversList.h"

#include "board/field/BoardController.h"
#include "covers/base/CoverController.h"

namespace game
{

CoversList::CoversList(const BoardController& board)
{
    for (const auto& object : board.covers())
    {
        const auto cover = object->GetComponent<CoverController>();
        if (!cover)
            continue;
        // A cover of several cells restricts each of them. A cell may be listed twice, which is
        // harmless as lookups only compare the count with zero.
        for (const Vec2i& taken : board.GetMultipleCellCoordinates(object))
        {
            // A cover whose gem shows does not forbid generation.
            if (cover->includeAfterAll && !cover->visibleAbsorbedGem())
                withoutGem.push_back(taken);
            if (!cover->isCanMoveDown)
                cantMoveDown.push_back(taken);
            if (!cover->isCanMoveSide)
                cantMoveSide.push_back(taken);
        }
    }
}

bool CoversList::CanGenerateGemOnCell(Vec2i coordinate) const
{
    return std::ranges::count(withoutGem, coordinate) == 0;
}

bool CoversList::ContainsWhoCantMoveDown(Vec2i coordinate) const
{
    return std::ranges::count(cantMoveDown, coordinate) > 0;
}

bool CoversList::ContainsWhoCantMoveSide(Vec2i coordinate) const
{
    return std::ranges::count(cantMoveSide, coordinate) > 0;
}

}
