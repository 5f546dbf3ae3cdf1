/*
 * Finds groups of one colour around a cell and decides which special a group earns. A search looks
 * along both axes and at the four squares that touch the cell, then joins the results. It has
 * three answers: a filled list is a match, an empty list is none, and no value means that a
 * fitting gem is still on its way and the caller should wait. The starting gem comes first in a
 * line match, and the choice of special relies on that.
 */
#include "board/turn/CurrentLevel.h"
#include "board/turn/TurnController.h"

namespace game
{
using namespace turn;

namespace
{
using Gems = TurnController::Gems;

constexpr std::array diagonals{Direction::UpLeft, Direction::UpRight, Direction::DownLeft, Direction::DownRight};
constexpr std::array<std::array<Direction, 2>, 2> axes{{{Direction::Left, Direction::Right}, {Direction::Down, Direction::Up}}};
constexpr int colourBombLine = 5;

/// The states in which an object would not match, and that a search overlooks.
struct Overlooked
{
    bool move = false;
    bool change = false;
};

bool IsMatchable(const Ref<GemController>& gem, Overlooked overlooked = {})
{
    return gem && gem->CanBeMatched(overlooked.move, overlooked.change, false, false, false);
}

bool FitsSquare(const Ref<GemController>& gem, const std::string& color)
{
    // Objects with no colour or with "Any" never count towards a square, even beside their own
    // kind.
    return gem && gem->gemColor == color && !color.empty() && color != "Any";
}

/// What lies on one axis through a cell, the cell itself left out.
struct AxisRun
{
    Gems resting;
    bool isAwaited = false;
};

void ExtendRun(AxisRun& run, const Ref<CellController>& mainCell, Direction direction, const std::string& color)
{
    // The run ends at the edge of the board or at a cell that is not gemmed.
    for (Ref<CellController> cell = mainCell->cellAroundForMatch.GetCellAround(direction); cell && cell->isGemmed;
         cell = cell->cellAroundForMatch.GetCellAround(direction))
    {
        // An empty cell does not end the run if a gem of the right colour is falling into it. For
        // red, gap, red with a red gem above the gap, the far red is added and the run is marked
        // as awaited.
        if (!cell->busy())
        {
            if (TurnController::GetNameFallingFromUp(cell) != color)
                return;
            run.isAwaited = true;
            continue;
        }

        const auto gem = GemIn(cell);
        if (!gem || gem->gemColor != color || IsColourBomb(gem))
            return;
        // A gem that is moving or not yet in position is only noted as awaited. It never joins the
        // resting gems, so an unfinished line cannot be destroyed early.
        if (gem->isMove || (!gem->ComparePosition() && IsMatchable(gem, {.move = true})))
            run.isAwaited = true;
        else if (IsMatchable(gem))
            Unite(run.resting, {gem});
        else
            return;
    }
}

bool IsThere5Line(const Gems& match)
{
    std::map<int, int> inColumn;
    std::map<int, int> inRow;
    // Gems are counted per column and per row, and the fifth in any one of them ends the search.
    // Five gems in row 2 bring inRow[2] to 5.
    return std::ranges::any_of(match, [&](const auto& gem) {
        return gem && !gem->destroyed() && (++inColumn[gem->column] == colourBombLine || ++inRow[gem->row] == colourBombLine);
    });
}

bool IsPartOfMatch(const Gems& match, const Ref<GemController>& gem, const std::string& color)
{
    return IsActive(gem) && gem->gemColor == color && Contains(match, gem);
}

bool IsThereQuad(const Gems& match)
{
    // Each gem is tried as a corner, because the square need not touch the first one.
    for (const auto& gem : match)
    {
        const Ref<CellController> cell = gem ? CellAt(gem->coordinates()) : nullptr;
        if (!cell)
            continue;
        const auto belongs = [&](const auto& other) { return IsPartOfMatch(match, other, gem->gemColor); };
        for (const Direction diagonal : diagonals)
        {
            const Gems square = TurnController::GetQuad(cell, cell->cellAroundForMatch.GetCellAround(diagonal));
            // At the edge of the board the square is empty, and all_of would accept an empty list.
            if (!square.empty() && std::ranges::all_of(square, belongs))
                return true;
        }
    }
    return false;
}

/// Two arms of two objects leave the first object, or one such arm does and a bar crosses it there.
bool IsThereCornerOrT(const Gems& match)
{
    const auto& mainGem = match.front();
    const auto holds = [&](Vec2i offset) {
        return IsPartOfMatch(match, GemAt(mainGem->coordinates() + offset), mainGem->gemColor);
    };
    int fullArms = 0;
    for (const Vec2i& step : {Vec2i(-1, 0), Vec2i(1, 0), Vec2i(0, -1), Vec2i(0, 1)})
    {
        // Left and up arms of two gems each make a corner. One such arm with a gem on both sides
        // of the first object makes a T. A straight five searched from its middle also has two
        // full arms, but KindOfBomb has already answered for that case.
        if (!holds(step) || !holds(step * 2))
            continue;
        // Swapping x and y turns the step by a quarter, so a step to the left is crossed by the
        // cells above and below.
        const Vec2i across(step.y, step.x);
        if (++fullArms == 2 || (holds(across) && holds(-across)))
            return true;
    }
    return false;
}
}

TurnController::Match TurnController::FindSameColoredBlocks(int column, int row, bool isAnyway)
{
    const auto gem = GemAt({column, row});
    return gem ? FindSameColoredGemsMatch(column, row, gem->gemColor, isAnyway) : Gems();
}

TurnController::Match TurnController::FindSameColoredGemsMatch(int column, int row, const std::string& color, bool isAnyway)
{
    const auto gem = GemAt({column, row});
    // The starting gem may still be moving or changing places, since the question is what it
    // completes there. A colour bomb never starts a match.
    if (!IsMatchable(gem, {.move = true, .change = true}) || gem->gemColor.empty() || IsColourBomb(gem))
        return Gems();

    Match runs = SameColoredMatch3(column, row, color, isAnyway);
    const Match square = SameColoredQuadMatch(column, row, color);
    // Either search can ask to wait. isAnyway is not passed to the square search, so a moving
    // square still gives no value.
    if (!runs || !square)
        return std::nullopt;
    Unite(*runs, *square);
    return runs;
}

TurnController::Match TurnController::SameColoredMatch3(int column, int row, const std::string& color, bool isAnyway)
{
    const auto cell = CellAt({column, row});
    if (!GemIn(cell))
        return Gems();

    Gems match{GemIn(cell)};
    for (const auto& axis : axes)
    {
        AxisRun run;
        for (const Direction direction : axis)
            ExtendRun(run, cell, direction, color);
        // The 1 is the starting gem: with a shortest match of three, two resting gems on the axis
        // are enough. Shorter runs are dropped, so one gem to the left and one above do not add up
        // to a match.
        if (isAnyway || run.resting.size() + 1 >= shortestMatch)
            Unite(match, run.resting);
        // Waits even if the resting gems already make a match, because the arriving gem could make
        // it longer. An awaited gem with no resting one on the axis does not hold things up.
        if (run.isAwaited && !run.resting.empty())
            return isAnyway ? Match(match) : std::nullopt;
    }
    return isAnyway || match.size() >= shortestMatch ? match : Gems();
}

std::string TurnController::GetNameFallingFromUp(const Ref<CellController>& cell)
{
    // Bends and portals can close the way up into a loop.
    Ref<CellController> above = cell->cellAroundPathway.up();
    // Bounded by the number of cells, so a 9 by 9 board gives up after 81 steps.
    for (int stepsLeft = Board().columns * Board().rows; stepsLeft > 0; --stepsLeft)
    {
        if (!above || above == cell || !above->isGemmed || above->blocked())
            break;
        // The first object on the way up decides. If it is at rest or cannot match, nothing behind
        // it can fall past, and the answer is an empty name.
        if (const auto gem = GemIn(above))
            return gem->isMove && IsMatchable(gem, {.move = true}) ? gem->gemColor : "";
        above = above->cellAroundPathway.up();
    }
    return "";
}

TurnController::Match TurnController::SameColoredQuadMatch(int column, int row, const std::string& color)
{
    const auto cell = CellAt({column, row});
    if (!cell)
        return Gems();

    const auto mainGem = GemIn(cell);
    // All four may be moving at this point, but only the starting gem may be changing places.
    const auto fits = [&](const auto& gem) {
        return FitsSquare(gem, color) && IsMatchable(gem, {.move = true, .change = gem == mainGem});
    };
    for (const Direction diagonal : diagonals)
    {
        Gems square = GetQuad(cell, cell->cellAroundForMatch.GetCellAround(diagonal));
        if (square.empty() || !std::ranges::all_of(square, fits))
            continue;
        // The first diagonal that fits settles the answer, so a moving gem here means waiting even
        // if another diagonal would hold a resting square.
        if (std::ranges::any_of(square, [](const auto& gem) { return gem->isMove; }))
            return std::nullopt;
        return square;
    }
    return Gems();
}

TurnController::Gems TurnController::GetQuad(const Ref<CellController>& mainCell, const Ref<CellController>& neabyCell)
{
    // Cells without an object leave null entries, which callers have to check for. A missing
    // neighbour gives an empty list.
    Gems square;
    if (mainCell && neabyCell)
        for (const auto& cell : mainCell->cellAroundForMatch.GetCellQuad(mainCell->cellAroundForMatch.GetDirection(neabyCell)))
            square.push_back(GemIn(cell));
    return square;
}

TurnController::Gems TurnController::GetNotFullQuad(const Ref<CellController>& mainCell, const Ref<CellController>& neabyCell)
{
    Gems square = GetQuad(mainCell, neabyCell);
    // The first entry is left out of the test; if any of the others is null or unavailable, the
    // result is empty.
    if (!square.empty())
        square.erase(square.begin());
    const auto isAvailable = [](const auto& gem) { return gem && Level().AvailabilityOfGem(gem->column, gem->row); };
    return std::ranges::all_of(square, isAvailable) ? square : Gems();
}

bool TurnController::CheckQuadForSameColor(const Ref<CellController>& mainCell, const Ref<CellController>& neabyCell)
{
    const Gems square = GetQuad(mainCell, neabyCell);
    return !square.empty() && square.front() &&
           std::ranges::all_of(square, [&](const auto& gem) { return FitsSquare(gem, square.front()->gemColor); });
}

bool TurnController::CheckQuadForCertainColor(const Ref<CellController>& mainCell, const Ref<CellController>& neabyCell,
                                              const std::string& color)
{
    // The gem in the main cell itself is not tested. For main (2,3) and neighbour (3,4), the
    // colour must be at (3,4), (2,4) and (3,3).
    return mainCell && neabyCell && FitsSquare(GemIn(neabyCell), color) &&
           FitsSquare(GemAt({mainCell->column, neabyCell->row}), color) &&
           FitsSquare(GemAt({neabyCell->column, mainCell->row}), color);
}

KindBomb TurnController::KindOfBomb(const Gems& match)
{
    if (match.size() <= shortestMatch)
        return KindBomb::None;
    if (match.size() == 4)
    {
        if (IsThereQuad(match))
            return KindBomb::Dragonfly;
        // A line special fires across the line that made it.
        return match[0]->column == match[1]->column ? KindBomb::Horizontal : KindBomb::Vertical;
    }
    if (IsThere5Line(match))
        return KindBomb::Colour;
    // Five or six gems with a square but no corner or T give a dragonfly, such as a row of three
    // with a square on one end. Everything else of this size, and any match of seven or more
    // without a line of five, gives a wrapped special.
    return match.size() < 7 && !IsThereCornerOrT(match) && IsThereQuad(match) ? KindBomb::Dragonfly : KindBomb::Wrapped;
}

Ref<GemController> TurnController::GetMainElementInList(const Gems& match)
{
    // As the searched gem comes first in a line match, the special appears there unless that gem
    // is gripped. If all are gripped the first is used anyway.
    const auto free = std::ranges::find_if(match, [](const auto& gem) { return gem && !gem->isGripped; });
    if (free != match.end())
        return *free;
    return match.empty() ? nullptr : match.front();
}

bool TurnController::AllInLine(const Gems& gems)
{
    // An empty list counts as in line, and front() is then never reached. The entries must not be
    // null.
    return std::ranges::all_of(gems, [&](const auto& gem) { return gem->column == gems.front()->column; }) ||
           std::ranges::all_of(gems, [&](const auto& gem) { return gem->row == gems.front()->row; });
}

int TurnController::CountNonGrippedGems(const Gems& gems)
{
    return static_cast<int>(std::ranges::count_if(gems, [](const auto& gem) { return IsActive(gem) && !gem->isGripped; }));
}
}
