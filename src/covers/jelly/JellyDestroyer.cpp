/*
 * Finds the jelly bordering a blast and crushes it with the Bomb type. Line blasts and dragonfly
 * targets use SplashFrom, which looks at the direct neighbours of one blasted cell. Wrapped,
 * combined and crossed blasts use SplashRing, which walks the ring of cells around the blast and
 * asks whether a cell on the inner side splashes. Both do nothing in a level without jelly, and
 * both end in DestroyJellyByBomb.
 */
#include "covers/jelly/JellyDestroyer.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/turn/TurnController.h"
#include "covers/jelly/JellyController.h"
#include "covers/jelly/JellyOnLevelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"

namespace game
{
namespace
{
using BlastCells = std::vector<Ref<CellController>>;

constexpr int ringOfDragonflyCross = 2;
/// A blast leaves out its corners, so the sides of the ring around it are this much shorter at each end.
constexpr int ringCornerOffset = 2;

/// A rectangle of cells, both corners included.
struct BlastRect
{
    Vec2i low;
    Vec2i high;

    // Grown by 1, the rectangle (3,3) to (4,3) becomes (2,2) to (5,4).
    BlastRect Grown(int cells) const { return {low - cells, high + cells}; }
};

bool ConditionForGem(const Ref<CellController>& cell, const Ref<GemController>& bomb = nullptr)
{
    const auto gem = cell ? cell->board->GetGem(cell) : nullptr;
    // The bomb itself splashes even if it is already destroyed; another gem must be intact and
    // able to damage jelly. With no bomb given, only the second rule applies.
    return gem && (gem == bomb || (!gem->destroyed() && gem->canDamageNeighbourJelly));
}

void DestroyJellyByBomb(const Ref<CellController>& cell)
{
    if (!cell || !cell->isGemmed)
        return;
    // Anything but jelly gives null here, and a jelly already destroyed is not crushed again.
    if (const auto jelly = cell->board->GetGem(cell).As<JellyController>(); jelly && !jelly->destroyed())
        jelly->Crush(DestroyType::Bomb);
}

void SplashFrom(const Ref<CellController>& cell, const Ref<GemController>& bomb, std::initializer_list<Direction> sides)
{
    if (JellyDestroyer::enabled() && ConditionForGem(cell, bomb))
        for (const Direction side : sides)
            DestroyJellyByBomb(cell->cellAroundForChange.GetCellAround(side));
}

BlastCells GetCellsForFrameExplode(const BlastRect& centre, int radius, const Ref<BoardController>& board)
{
    // Around a single cell (4,4) with radius 2, outer spans 2 to 6 and inner 3 to 5. Shortened by
    // 2 at each end, the outer sides keep only (4,2), (4,6), (2,4) and (6,4). The inner corners,
    // (3,3) and its like, are cells the blast leaves out, so they complete the ring.
    const BlastRect outer = centre.Grown(radius);
    const BlastRect inner = centre.Grown(radius - 1);
    BlastCells ring =
        TurnController::GetCellFrameOfRect(outer.low.x, outer.high.x, outer.low.y, outer.high.y, ringCornerOffset, board);
    for (const auto& corner :
         TurnController::GetCornerCellsOfRect(inner.low.x, inner.high.x, inner.low.y, inner.high.y, 0, board))
        if (std::ranges::find(ring, corner) == ring.end())
            ring.push_back(corner);
    return ring;
}

/// Whether a neighbour on the way to the rectangle splashes.
bool CheckCellCanBeDamagedInFrame(const Ref<CellController>& cell, const BlastRect& core)
{
    const CellAround& around = cell->cellAroundForChange;
    // Only neighbours towards the core are asked; those along the ring lie outside the blast. With
    // the core spanning 3 to 5, cell (4,1) asks only the one above, while corner (2,2) asks above
    // and right, and one that splashes is enough.
    return (cell->row < core.low.y && ConditionForGem(around.up())) ||
           (cell->row > core.high.y && ConditionForGem(around.down())) ||
           (cell->column > core.high.x && ConditionForGem(around.left())) ||
           (cell->column < core.low.x && ConditionForGem(around.right()));
}

void SplashRing(const Ref<CellController>& first, const Ref<CellController>& second, int radius)
{
    if (!first || !second || !JellyDestroyer::enabled())
        return;
    // Taking the minimum and maximum makes the order of the two cells irrelevant; the same cell
    // twice gives a rectangle of one cell.
    const BlastRect centre{glm::min(first->coordinates(), second->coordinates()),
                           glm::max(first->coordinates(), second->coordinates())};
    // The core is two cells smaller than the ring on each side, so for radius 2 it is the centre
    // itself. Cells missing from the board are skipped.
    for (const auto& cell : GetCellsForFrameExplode(centre, radius, first->board))
        if (cell && CheckCellCanBeDamagedInFrame(cell, centre.Grown(radius - ringCornerOffset)))
            DestroyJellyByBomb(cell);
}
}

bool JellyDestroyer::enabled()
{
    const auto addOns = SceneController::AddOns();
    return addOns && addOns->IsEnabled<JellyOnLevelController>();
}

void JellyDestroyer::DestroyJellyByHorizontalBomb(const Cell& centralCell, const Ref<GemController>& bomb)
{
    // A blast along a row has its bordering jelly above and below each cell.
    SplashFrom(centralCell, bomb, {Direction::Up, Direction::Down});
}

void JellyDestroyer::DestroyJellyByVerticalBomb(const Cell& centralCell, const Ref<GemController>& bomb)
{
    SplashFrom(centralCell, bomb, {Direction::Left, Direction::Right});
}

void JellyDestroyer::DestroyJellyByWrappedBomb(const Cell& centralCell, int radius)
{
    SplashRing(centralCell, centralCell, radius);
}

void JellyDestroyer::DestroyJellyByComboWrappedBomb(const Cell& startCell1, const Cell& startCell2, int radius)
{
    SplashRing(startCell1, startCell2, radius);
}

void JellyDestroyer::DestroyJellyByDragonflyBombTarget(const Cell& cell)
{
    // Without a bomb, the gem in the target cell itself has to be one that splashes.
    SplashFrom(cell, nullptr, {Direction::Up, Direction::Down, Direction::Left, Direction::Right});
}

void JellyDestroyer::DestroyJellyByDragonflyBombCrossed(const Cell& cell)
{
    SplashRing(cell, cell, ringOfDragonflyCross);
}

void JellyDestroyer::DestroyJellyByComboDragonflyBombCrossed(const Cell& startCell1, const Cell& startCell2)
{
    SplashRing(startCell1, startCell2, ringOfDragonflyCross);
}
}
