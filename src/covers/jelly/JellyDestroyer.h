#pragma once

#include "core/Game.h"

namespace game
{
class CellController;
class GemController;

/// Hits the jelly that stands just outside a blast, where the blasted cell beside it holds something that splashes. Called
/// before the blast crushes the cells concerned. The radius of a wrapped blast is that of the ring around it.
class JellyDestroyer
{
public:
    using Cell = Ref<CellController>;

    /// The level has jelly.
    static bool enabled();

    static void DestroyJellyByHorizontalBomb(const Cell& centralCell, const Ref<GemController>& bomb);
    static void DestroyJellyByVerticalBomb(const Cell& centralCell, const Ref<GemController>& bomb);
    static void DestroyJellyByWrappedBomb(const Cell& centralCell, int radius);
    static void DestroyJellyByComboWrappedBomb(const Cell& startCell1, const Cell& startCell2, int radius);
    static void DestroyJellyByDragonflyBombTarget(const Cell& cell);
    static void DestroyJellyByDragonflyBombCrossed(const Cell& cell);
    static void DestroyJellyByComboDragonflyBombCrossed(const Cell& startCell1, const Cell& startCell2);
};
}
