/*
 * Carries fog outwards through a blast that comes in ring by ring. Each call handles one ring:
 * cells that have catchable fog are noted in a set, and the next ring reads that set to see which
 * of its cells the fog reaches. The rings must therefore come from the centre outwards.
 */
#include "covers/fog/FogCreatorRound.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "covers/fog/FogOnLevelCreator.h"

namespace game
{
FogCreatorRound::FogCreatorRound(const Ref<CellController>& cell, bool fogEnable)
    : startCell(cell), fogEnable(fogEnable || FogOnLevelCreator::CanCatchFogThere(cell))
{
}

void FogCreatorRound::CreateFogOnCells(const std::vector<Vec2i>& coords)
{
    if (!startCell)
        return;
    NoteFog(coords);
    for (const Vec2i& place : coords)
        if (fogEnable || CanContinueFog(place))
            FogOnLevelCreator::CreateFogForCell(startCell->board->GetCell(place));
    // What was just made passes to the next ring, but not along this one.
    NoteFog(coords);
}

void FogCreatorRound::NoteFog(const std::vector<Vec2i>& coords)
{
    for (const Vec2i& place : coords)
        if (FogOnLevelCreator::CanCatchFogThere(startCell->board->GetCell(place)))
            caught.emplace(place.x, place.y);
}

bool FogCreatorRound::CanContinueFog(Vec2i place) const
{
    // For a centre at (4, 4), place (6, 5) has inner (5, 4), so (5, 4), (5, 5) and (6, 4) are
    // looked up.
    const Vec2i inner = place + glm::sign(startCell->coordinates() - place);
    return caught.contains({inner.x, inner.y}) || caught.contains({inner.x, place.y}) || caught.contains({place.x, inner.y});
}
}
