/*
 * Lays fog along a row or a column, with a separate state for each of the two directions, so one
 * side can carry fog while the other doesn't yet.
 */
#include "covers/fog/FogCreatorLine.h"

#include "covers/fog/FogOnLevelCreator.h"

namespace game
{
FogCreatorLine::FogCreatorLine(const Ref<CellController>& startCell, KindBomb type, bool fogEnable)
{
    const Direction forward = type == KindBomb::Horizontal ? Direction::Left : Direction::Up;
    const bool startsFoggy = fogEnable || FogOnLevelCreator::CanCatchFogThere(startCell);
    sides = {Side{forward, startsFoggy}, Side{OppositeDirection(forward), startsFoggy}};
}

void FogCreatorLine::CreateFogOnCell(const Ref<CellController>& cell, Direction direction)
{
    for (Side& side : sides)
    {
        if (direction != Direction::None && direction != side.direction)
            continue;
        // On a side without fog, a clean cell, a foggy one and a clean one give this: the first
        // stays clean, the second switches the side on, and the third gets fog.
        if (side.fogEnable)
            FogOnLevelCreator::CreateFogForCell(cell);
        else
            side.fogEnable = FogOnLevelCreator::CanCatchFogThere(cell);
    }
}
}
