/*
 * Decides by which sides objects may pass through a cell and which of two diagonals is tried
 * first. The constructor picks the starting side, SetTrigger and Switch change it within the
 * allowed pair, and SetFixedDirection narrows the pair to one side.
 */
#include "board/cells/CellTrigger.h"

#include "board/cells/CellController.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"

namespace game
{

void CellFallDirection::Describe(Description<CellFallDirection>& d)
{
    d.Field("availableDirections", &CellFallDirection::availableDirections);
}

bool CellFallDirection::ContainsDirection(Direction direction) const
{
    return availableDirections.empty() || std::ranges::count(availableDirections, direction) > 0;
}

CellTrigger::CellTrigger(std::array<Direction, 2> sides, const CellAround* pathway) : availableDirections(sides)
{
    const auto isDeadEnd = [pathway](Direction side) {
        const auto neighbour = pathway->GetCellAroundOneStepped(side);
        return !neighbour || !neighbour->isGemmed;
    };
    // Only the first dead end is forbidden. If both sides are dead ends, the second still becomes
    // current.
    if (const auto deadEnd = pathway ? std::ranges::find_if(sides, isDeadEnd) : sides.end(); deadEnd != sides.end())
    {
        forbidden = *deadEnd;
        current = OppositeDirection(forbidden);
    }
    else
        current = sides[Random::Play().Index(sides.size())];
}

Direction CellTrigger::OppositeDirection(Direction side) const
{
    // The other side of the pair, not the reverse direction: DownLeft gives DownRight here, not
    // UpRight.
    const auto [first, second] = availableDirections;
    if (side == first)
        return second;
    return side == second ? first : Direction::None;
}

void CellTrigger::SetTrigger(Direction side)
{
    // With a forbidden side, Switch therefore leaves the current one in place.
    if (side != forbidden && std::ranges::count(availableDirections, side) > 0)
        current = side;
}

void CellTrigger::SetFixedDirection(Direction side)
{
    if (std::ranges::count(availableDirections, side) == 0)
        return;
    // Filling both slots makes Switch return to the same side.
    availableDirections = {side, side};
    forbidden = Direction::None;
    current = side;
}

}
