/*
 * Works out rings, frames and stripes of cells around a point, and pushes gems away from a blast.
 * Points and cells outside the board are left out, so shapes near an edge come back shorter. The
 * waves start one coroutine for each gem that they push, with a strength that falls off by ring or
 * by distance from the stripe.
 */
#include "board/turn/CurrentLevel.h"
#include "board/turn/TurnController.h"
#include "core/services/Presentation.h"

namespace game
{
using namespace turn;

namespace
{
/// By ring; the last holds for all farther rings.
constexpr std::array ringStrengths{2.0f, 0.5f, 0.3f};
/// By distance from the stripe.
constexpr std::array bigStripeFactors{5.0f, 1.5f, 0.8f};
constexpr std::array stripeFactors{7.0f, 2.0f, 1.0f};
// Multiplies both factor tables: a normal stripe pushes with 5.6, 1.6 and 0.8, a big one with 4,
// 1.2 and 0.64.
constexpr float stripeStrength = 0.8f;
constexpr float waveOutSeconds = 0.2f;
constexpr float ringBackSeconds = 0.3f;
constexpr float stripeBackSeconds = 0.2f;

void AddIfOnBoard(TurnController::Coords& coords, Vec2i coord)
{
    if (TurnController::IsCoordsSuitableForMap(coord))
        coords.push_back(coord);
}

/// Column by column, and upwards in each.
TurnController::Cells CellsOfRect(Vec2i min, Vec2i max, const Ref<BoardController>& board)
{
    // Both ends are included. If a minimum is above its maximum, the list stays empty.
    TurnController::Cells cells;
    for (int column = min.x; column <= max.x; ++column)
        for (int row = min.y; row <= max.y; ++row)
            if (const auto cell = board->GetCell(column, row))
                cells.push_back(cell);
    return cells;
}
}

bool TurnController::IsCoordsSuitableForMap(Vec2i coord)
{
    const Vec2i size = Level().boardSize();
    // The size itself is outside: nine columns allow 0 to 8.
    return coord.x >= 0 && coord.y >= 0 && coord.x < size.x && coord.y < size.y;
}

TurnController::Coords TurnController::GetCrossCircleLineOfGems(int column, int row, int radius)
{
    Coords ring;
    for (int i = -radius; i <= radius; ++i)
    {
        // The ring is a diamond, and reach is its half width in this row. Radius 2 gives reaches
        // 0, 1, 2, 1, 0 and so 8 points. At the tips both sides fall on one point, which is added
        // only once.
        const int reach = radius - std::abs(i);
        AddIfOnBoard(ring, {column - reach, row + i});
        if (reach > 0)
            AddIfOnBoard(ring, {column + reach, row + i});
    }
    return ring;
}

std::optional<TurnController::Coords> TurnController::GetHalfDoubleCrossCircleLineOfGems(Vec2i c1, Vec2i c2, int radius,
                                                                                         Direction direction)
{
    // The shape is only defined around two adjacent cells, and no value tells the caller so. An
    // empty list would mean that all points are off the board.
    if (!AreCoordsNeighbours(c1, c2))
        return std::nullopt;

    const Vec2i outwards = DirectionOffset(direction);
    const Vec2i across(std::abs(outwards.y), std::abs(outwards.x));
    // The half starts from whichever cell of the pair lies farther in the given direction, so the
    // order of c1 and c2 does not matter. For (3,3) and (4,3) to the right with radius 2, the
    // origin is (4,3) and the points are (4,1), (5,2), (6,3), (5,4) and (4,5).
    const Vec2i farEnd = outwards.x + outwards.y > 0 ? glm::max(c1, c2) : glm::min(c1, c2);
    const Vec2i origin = outwards.x == 0 ? Vec2i(c1.x, farEnd.y) : Vec2i(farEnd.x, c1.y);
    Coords half;
    for (int i = -radius; i <= radius; ++i)
        AddIfOnBoard(half, origin + across * i + outwards * (radius - std::abs(i)));
    return half;
}

std::optional<TurnController::Coords> TurnController::GetHalfDoubleCrossCircleLineOfGems(Vec2i c1, Vec2i c2, int radius, int part)
{
    // The direction follows the axis of the pair: part 0 or less is the lower or left half, part 1
    // or more the upper or right one.
    const Direction upper = c1.x == c2.x ? Direction::Up : Direction::Right;
    return GetHalfDoubleCrossCircleLineOfGems(c1, c2, radius, part < 1 ? OppositeDirection(upper) : upper);
}

std::optional<TurnController::Coords> TurnController::GetDoubleCrossCircleLineOfGems(Vec2i c1, Vec2i c2, int radius)
{
    // The halves start from different cells of the pair, so they share no points. Radius 2 gives
    // 10 in all, less those off the board.
    auto ring = GetHalfDoubleCrossCircleLineOfGems(c1, c2, radius, 1);
    if (!ring)
        return ring;
    if (const auto lower = GetHalfDoubleCrossCircleLineOfGems(c1, c2, radius, 0))
        ring->insert(ring->end(), lower->begin(), lower->end());
    return ring;
}

TurnController::Cells TurnController::GetHorizontalLineOfCells(int startColumn, int endColumn, int row,
                                                               const Ref<BoardController>& board)
{
    return CellsOfRect({startColumn, row}, {endColumn, row}, board);
}

TurnController::Cells TurnController::GetVerticalLineOfCells(int startRow, int endRow, int column,
                                                             const Ref<BoardController>& board)
{
    return CellsOfRect({column, startRow}, {column, endRow}, board);
}

TurnController::Cells TurnController::GetCellFrameOfRect(int xMin, int xMax, int yMin, int yMax, int cornerOffset,
                                                         const Ref<BoardController>& board)
{
    Cells frame;
    // An offset of 1 leaves the corners out: a frame from 0 to 4 then has three cells on each
    // side, 12 in all. With offset 0 a corner lies on both a row and a column, which is why the
    // lines are joined with Unite.
    for (const int row : {yMin, yMax})
        Unite(frame, GetHorizontalLineOfCells(xMin + cornerOffset, xMax - cornerOffset, row, board));
    for (const int column : {xMin, xMax})
        Unite(frame, GetVerticalLineOfCells(yMin + cornerOffset, yMax - cornerOffset, column, board));
    return frame;
}

TurnController::Cells TurnController::GetCornerCellsOfRect(int xMin, int xMax, int yMin, int yMax, int cornerOffset,
                                                           const Ref<BoardController>& board)
{
    Cells corners;
    // Together with the vertical stretches below, an offset of 1 gives an L of three cells at each
    // corner. For corner (0,0) these are (0,0), (1,0) and (0,1).
    for (const int startColumn : {xMin, xMax - cornerOffset})
        for (const int row : {yMax, yMin})
            Unite(corners, GetHorizontalLineOfCells(startColumn, startColumn + cornerOffset, row, board));
    for (const int startRow : {yMin, yMax - cornerOffset})
        for (const int column : {xMax, xMin})
            Unite(corners, GetVerticalLineOfCells(startRow, startRow + cornerOffset, column, board));
    return corners;
}

TurnController::Cells TurnController::GetCircleLineOfGems(const Ref<CellController>& startCell, int currentRadius,
                                                          int commonRadius, const Ref<BoardController>& board)
{
    // A single centre is a pair whose two cells are the same.
    return GetDoubleCircleLineOfGems(startCell, startCell, currentRadius, commonRadius, board);
}

TurnController::Cells TurnController::GetDoubleCircleLineOfGems(const Ref<CellController>& startCell1,
                                                                const Ref<CellController>& startCell2, int currentRadius,
                                                                int commonRadius, const Ref<BoardController>& board)
{
    if (!startCell1 || !startCell2)
        return {};
    const Vec2i min = glm::min(startCell1->coordinates(), startCell2->coordinates()) - currentRadius;
    const Vec2i max = glm::max(startCell1->coordinates(), startCell2->coordinates()) + currentRadius;
    // The last ring loses its corners, which rounds off the blast. With a common radius of 2
    // around one cell, ring 1 has all 8 cells and ring 2 has 12 of its 16.
    return GetCellFrameOfRect(min.x, max.x, min.y, max.y, currentRadius >= commonRadius ? 1 : 0, board);
}

std::array<Vec2i, 6> TurnController::GetCoordinatesForStrippedWave(Vec2i coordinates, bool isVertical, bool isBig)
{
    const Vec2i firstSide = DirectionOffset(isVertical ? Direction::Left : Direction::Up);
    const int nearest = isBig ? 2 : 1;
    std::array<Vec2i, 6> pushed{};
    // The sides alternate and the distance grows after each pair. A vertical stripe at (4,4) gives
    // columns 3, 5, 2, 6, 1, 7 in row 4; a big one starts two cells away with 2, 6, 1, 7, 0, 8.
    // CreateStripeWave relies on this pairing, and the coordinates are not checked against the
    // board.
    for (int k = 0; k < std::ssize(pushed); ++k)
        pushed[k] = coordinates + (k % 2 == 0 ? firstSide : -firstSide) * (nearest + k / 2);
    return pushed;
}

void TurnController::CreateWrappedWave(Vec2i coordinates, bool isVibrated, float multiplicator, float firstMultiplicator,
                                       int radius)
{
    const auto centre = CellAt(coordinates);
    if (!centre)
        return;

    for (int ring = 1; ring <= radius; ++ring)
    {
        // Rings 1, 2 and 3 take 2.0, 0.5 and 0.3, and ring 4 takes 0.3 again. The index is capped
        // before 1 is subtracted, so ring must start at 1. firstMultiplicator changes the
        // innermost ring only.
        const float strength = ringStrengths[std::min<std::size_t>(ring, ringStrengths.size()) - 1] * multiplicator *
                               (ring == 1 ? firstMultiplicator : 1.0f);
        // Each ring pushes everything inside it too, so the nearest objects are pushed most often.
        for (const auto& cell : CellsOfRect(coordinates - ring, coordinates + ring, &Board()))
            if (const auto gem = GemIn(cell); gem && !gem->destroyed())
            {
                // The push grows with the distance from the centre, and a gem in the centre cell
                // gets a zero vector. With radius 2, a gem next to the centre is pushed by both
                // rings.
                const Vec3 away = cell->Owner().Position() - centre->Owner().Position();
                StartCoroutine(gem->DoWave(away * strength, isVibrated, waveOutSeconds, ringBackSeconds));
            }
    }
}

void TurnController::CreateCrossedWave(Vec2i coordinates, bool isVibrated, float multiplicator, float firstMultiplicator,
                                       int radius)
{
    // Silent play skips the wave here; CreateWrappedWave makes no such check itself.
    if (!Presentation::silent())
        CreateWrappedWave(coordinates, isVibrated, multiplicator, firstMultiplicator, radius);
}

void TurnController::CreateStripeWave(Vec2i coordinates, bool isVertical, bool isBig)
{
    const auto centre = CellAt(coordinates);
    if (!centre)
        return;

    const auto& factors = isBig ? bigStripeFactors : stripeFactors;
    const auto pushed = GetCoordinatesForStrippedWave(coordinates, isVertical, isBig);
    for (std::size_t k = 0; k < pushed.size(); ++k)
        if (const auto gem = GemAt(pushed[k]))
        {
            // Measured from the gem's own position, not from its cell as in CreateWrappedWave, so
            // a gem that is already displaced is pushed along its present offset.
            const Vec3 away = gem->Owner().Position() - centre->Owner().Position();
            // k / 2 gives both gems of a pair the same factor, as entries 0 and 1 lie equally far
            // on opposite sides.
            StartCoroutine(gem->DoWave(away * factors[k / 2] * stripeStrength, false, waveOutSeconds, stripeBackSeconds));
        }
}
}
