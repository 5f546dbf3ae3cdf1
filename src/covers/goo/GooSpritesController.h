#pragma once

#include "board/components/tiling/SpritesController.h"

namespace game
{
/// Draws one layer of a cell's goo, joined, over walls too, to all goo around it that is at least as thick.
class GooSpritesController final : public DiagonalSpritesController
{
public:
    static void Describe(Description<GooSpritesController>& d);

    std::string bundleName() const override;
    std::string spriteName() const override;
    int framesForTimer() const override { return 1; }
    Ref<CellController> GetAroundCell(Direction direction) const override;
    bool CheckIfGemIsNeighbour(const Ref<GemController>& gem) const override;

private:
    int lives = 1;
};
}
