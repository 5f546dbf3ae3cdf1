/*
 * Searches the board for moves and for combinations that already stand. FindMoves tries each gem
 * in four directions, asks FindCombinations what it would complete in the target cell, and falls
 * back to bombs if no colour move exists. Nothing here changes the board, so hints and checks can
 * call it freely. Swaps follow the cells' change links and line searches their match links, which
 * need not agree, while the checks for standing combinations go by plain coordinates.
 */
#include "level/scene/SceneController.h"

#include "board/cells/CellController.h"
#include "board/gems/GemController.h"
#include "board/turn/TurnController.h"

namespace game
{

namespace
{

// Line and square results can share gems, and a gem must be listed and counted once. The order of
// first appearance is kept.
void AppendIfMissing(SceneController::Gems& gems, const Ref<GemController>& gem)
{
    if (std::ranges::find(gems, gem) == gems.end())
        gems.push_back(gem);
}

/// The corners of the two squares that a gem travelling this way can complete.
std::vector<Direction> DiagonalsAhead(Direction direction)
{
    // Only the squares ahead are of use: those behind the target include the cell that the gem is
    // leaving.
    switch (direction)
    {
    case Direction::Up:
        return {Direction::UpLeft, Direction::UpRight};
    case Direction::Right:
        return {Direction::UpRight, Direction::DownRight};
    case Direction::Left:
        return {Direction::DownLeft, Direction::UpLeft};
    case Direction::Down:
        return {Direction::DownLeft, Direction::DownRight};
    default:
        return {};
    }
}

bool IsLive(const Ref<GemController>& gem)
{
    return gem && !gem->destroyed();
}

} // namespace

// Colour moves come first, then a bomb with a partner, then a bomb by itself. The target
// coordinates mean something only if the returned list is not empty, since they can be written on
// the way to an empty result.
SceneController::Gems SceneController::FindMoves(Vec2i& coordsToMove) const
{
    for (const Vec2i& place : Places())
        if (Gems move = FindMoves(place.x, place.y, coordsToMove); !move.empty())
            return move;
    return FindComboBombedMoves(coordsToMove);
}

SceneController::Gems SceneController::FindMoves() const
{
    Vec2i unused{};
    return FindMoves(unused);
}

SceneController::Gems SceneController::FindMoves(int column, int row) const
{
    Vec2i unused{};
    return FindMoves(column, row, unused);
}

SceneController::Gems SceneController::FindMoves(int column, int row, Vec2i& coordsToMove) const
{
    const Vec2i start(column, row);
    const auto gem = GemAt(start);
    if (!AvailabilityOfGem(gem) || gem->isGripped)
        return {};
    const std::string& color = gem->gemColor;
    // Gems with these colours never start a colour move; bombs among them can still be found by
    // the fallback searches.
    if (color.empty() || color == "Any" || color == "Pot")
        return {};

    for (const Direction direction : {Direction::Left, Direction::Right, Direction::Down, Direction::Up})
    {
        const Vec2i target = start + DirectionOffset(direction);
        if (!CanBeChanged(start, target))
            continue;
        // The list holds only the gems waiting around the target. Two of them plus the travelling
        // gem make three, the smallest move returned. The first direction that works wins, even if
        // a later one would match more.
        Gems move = FindCombinations(target.x, target.y, color, direction);
        if (move.size() < 2)
            continue;
        coordsToMove = target;
        AppendIfMissing(move, gem);
        return move.size() < 3 ? Gems() : move;
    }
    return {};
}

SceneController::Gems SceneController::FindCombinations(int column, int row, const std::string& color,
                                                        Direction directionToThatCell) const
{
    const auto leaving = GemAt({column, row});
    // The gem in the target cell has to give way, so one that is held or cannot be changed rules
    // the swap out. Colour bombs are left to FindComboBombedMoves. An empty target cell is no
    // obstacle.
    if (leaving && (leaving->isGripped || leaving->bombType == KindBomb::Colour || !leaving->CanBeChangedNow(false)))
        return {};

    Gems found = FindCombinationMatch3(column, row, color, directionToThatCell);
    for (const auto& gem : FindCombinationQuad(column, row, color, directionToThatCell))
        if (IsLive(gem))
            AppendIfMissing(found, gem);
    return found;
}

// Collects matching gems on each axis through the target, without the travelling gem. For a move
// to the right the left side is skipped, so the row needs two matches on the right, while the
// column can do with one above and one below. If both axes have two, all four gems are returned.
SceneController::Gems SceneController::FindCombinationMatch3(int column, int row, const std::string& color,
                                                             Direction directionToThatCell) const
{
    const auto target = CellAt({column, row});
    if (!target)
        return {};

    Gems found;
    for (const Direction axis : {Direction::Left, Direction::Down})
    {
        Gems line;
        for (const Direction side : {axis, OppositeDirection(axis)})
        {
            // The moving gem comes from that side, and leaves another in its place.
            if (side == OppositeDirection(directionToThatCell))
                continue;
            for (auto cell = target->cellAroundForMatch.GetCellAround(side, 1);
                 cell && CanGemBePartOfCombination(cell->column, cell->row, color);
                 cell = cell->cellAroundForMatch.GetCellAround(side, 1))
                line.push_back(GemAt(cell->coordinates()));
        }
        // Each axis must reach two by itself. One match beside the target and one above it form no
        // line, so such leftovers are dropped.
        if (line.size() >= 2)
            found.insert(found.end(), line.begin(), line.end());
    }
    return found;
}

// The first square ahead that passes is returned, so if both would match, the second is not
// reported.
SceneController::Gems SceneController::FindCombinationQuad(int column, int row, const std::string& color,
                                                           Direction directionToThatCell) const
{
    const auto target = CellAt({column, row});
    if (!target)
        return {};
    for (const Direction diagonal : DiagonalsAhead(directionToThatCell))
    {
        const auto corner = target->cellAroundForMatch.GetCellAround(diagonal, 1);
        if (corner && CanGemBePartOfCombination(corner->column, corner->row, color) &&
            TurnController::CheckQuadForCertainColor(target, corner, color))
            return TurnController::GetNotFullQuad(target, corner);
    }
    return {};
}

// The gem must stand on an existing cell. Bombs and ordinary gems are both returned, with no check
// that the swap itself is allowed; callers that care must ask CanBeChanged.
SceneController::Gems SceneController::SwapNeighbours(const Ref<GemController>& gem) const
{
    Gems neighbours;
    for (const auto& cell : CellAt(gem->coordinates())->cellAroundForChange.GetCellsAroundCrossed())
        if (auto neighbour = GemAt(cell->coordinates()); IsLive(neighbour))
            neighbours.push_back(std::move(neighbour));
    return neighbours;
}

SceneController::Gems SceneController::FindComboBombedMoves(Vec2i& coordsToMove) const
{
    for (const auto& bomb : GemsWhere([](const auto& gem) { return IsGemBomb(gem) && !gem->isGripped; }))
        for (const auto& partner : SwapNeighbours(bomb))
            if (CanGemsCombinedWithBomb(bomb, partner))
            {
                coordsToMove = partner->coordinates();
                // The bomb is first and the partner second, and the target is the partner's cell.
                // ShowMove relies on such a pair having exactly two entries.
                return {bomb, partner};
            }
    return FindBombedMoves(coordsToMove);
}

// A bomb that can be set off where it stands is the last resort, so its own cell is the target.
// Colour bombs do not count here.
SceneController::Gems SceneController::FindBombedMoves(Vec2i& coordsToMove) const
{
    for (const Vec2i& place : Places())
        if (IsGemBombNotColour(place.x, place.y))
        {
            coordsToMove = place;
            return {GemAt(place)};
        }
    return {};
}

// Returns the first bomb that has bombs beside it, followed by all of those neighbours, so the
// group can be larger than a pair. Held bombs and closed swaps are not filtered out.
SceneController::Gems SceneController::FindDoubleBombs() const
{
    for (const auto& bomb : GemsWhere(IsGemBomb))
    {
        Gems group{bomb};
        std::ranges::copy_if(SwapNeighbours(bomb), std::back_inserter(group), IsGemBomb);
        if (group.size() > 1)
            return group;
    }
    return {};
}

// The colour bomb comes first in the list, followed by every live gem next to it; a colour bomb
// with no such neighbour is passed over.
SceneController::Gems SceneController::FindColourBomb() const
{
    for (const auto& bomb : GemsWhere([](const auto& gem) { return IsGemBomb(gem) && gem->bombType == KindBomb::Colour; }))
        if (Gems group = SwapNeighbours(bomb); !group.empty())
        {
            group.insert(group.begin(), bomb);
            return group;
        }
    return {};
}

// The first gem is taken to be a bomb without a check, so callers must make sure of it.
bool SceneController::CanGemsCombinedWithBomb(const Ref<GemController>& mainGem, const Ref<GemController>& pairGem) const
{
    if (!mainGem || !IsLive(pairGem))
        return false;
    const bool combine = IsGemBomb(pairGem) || TurnController::CanGemInteractWithColourBomb(mainGem, pairGem);
    return combine && CanBeChanged(mainGem, pairGem);
}

bool SceneController::IsGemBombNotColour(int column, int row) const
{
    const auto gem = GemAt({column, row});
    return IsGemBomb(gem) && !gem->isGripped && gem->bombType != KindBomb::Colour;
}

bool SceneController::IsGemBomb(const Ref<GemController>& gem)
{
    return IsLive(gem) && gem->Owner().Tag() == "Bomb";
}

// A swap needs consent from both ends, each asked for its own direction: for a move to the right,
// the start is asked about right and the target about left. A cell without a gem has only its own
// rule to satisfy.
bool SceneController::CanBeChanged(Vec2i startCoord, Vec2i targetCoord) const
{
    const auto start = CellAt(startCoord);
    const auto target = CellAt(targetCoord);
    if (!start || !target)
        return false;

    const auto allows = [this](const Ref<CellController>& cell, Direction direction) {
        const auto gem = GemAt(cell->coordinates());
        return cell->CanBeChanged(direction, false) && (!gem || gem->CanBeChangedNow(false));
    };
    const Direction direction = start->cellAroundForChange.GetDirection(target);
    return allows(start, direction) && allows(target, OppositeDirection(direction));
}

bool SceneController::CanBeChanged(const Ref<GemController>& gem1, const Ref<GemController>& gem2) const
{
    return gem1 && CanBeChanged(gem1->coordinates(), gem2);
}

bool SceneController::CanBeChanged(Vec2i coord1, const Ref<GemController>& gem2) const
{
    return gem2 && CanBeChanged(coord1, gem2->coordinates());
}

bool SceneController::AvailabilityOfGem(const Ref<GemController>& gem)
{
    return gem && gem->CanBeMatched();
}

bool SceneController::AvailabilityOfGem(int column, int row) const
{
    return AvailabilityOfGem(GemAt({column, row}));
}

// Judges the gem where it stands now, while FindMoves asks what would happen after a swap.
bool SceneController::IsThereCombination(int column, int row) const
{
    return AvailabilityOfGem(column, row) && (IsThereLineCombination(column, row) || IsThereQuadCombination(column, row));
}

bool SceneController::IsThereLineCombination(int column, int row) const
{
    const auto gem = GemAt({column, row});
    if (!gem || gem->gemColor.empty())
        return false;

    // Counting stops at two on each side, as that already settles the answer. For a gem in column
    // 4 with matches in columns 3 and 5, each side gives one, and the sum of two completes a line
    // of three.
    const auto run = [&](int stepX, int stepY) {
        int length = 0;
        while (length < 2 && CanGemBePartOfCombination(column + stepX * (length + 1), row + stepY * (length + 1), gem->gemColor))
            ++length;
        return length;
    };
    return run(1, 0) + run(-1, 0) >= 2 || run(0, 1) + run(0, -1) >= 2;
}

bool SceneController::IsThereQuadCombination(int column, int row) const
{
    const auto gem = GemAt({column, row});
    if (!gem || gem->gemColor.empty())
        return false;

    const auto matches = [&](int x, int y) { return CanGemBePartOfCombination(x, y, gem->gemColor); };
    for (const int x : {column - 1, column + 1})
        for (const int y : {row - 1, row + 1})
            if (matches(x, row) && matches(x, y) && matches(column, y))
                return true;
    return false;
}

bool SceneController::CanGemBePartOfCombination(int column, int row, const std::string& color) const
{
    const auto gem = GemAt({column, row});
    return gem && gem->gemColor == color && AvailabilityOfGem(gem);
}

bool SceneController::AreThereFrozenGems() const
{
    return !GemsWhere([](const auto& gem) { return gem->frozen() && !gem->destroyed(); }).empty();
}

// Gives one name for each place, in the same order, with an empty string for a place that is next
// to the centre on neither axis. The column is tested first and the row is then ignored: around
// (2,2), both (3,2) and (3,3) give "right", while (2,3) gives "up".
std::vector<std::string> SceneController::GetCrossDirections(const std::vector<Vec2i>& coords, int column, int row)
{
    std::vector<std::string> names;
    for (const Vec2i& place : coords)
    {
        if (std::abs(place.x - column) == 1)
            names.emplace_back(place.x < column ? "left" : "right");
        else if (std::abs(place.y - row) == 1)
            names.emplace_back(place.y < row ? "down" : "up");
        else
            names.emplace_back();
    }
    return names;
}

} // namespace game
