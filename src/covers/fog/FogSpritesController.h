#pragma once

#include "board/components/tiling/SpritesController.h"

namespace game
{
class CoverCellController;

/// Draws a cell's fog, joined to the fog around it wherever no wall stands between.
class FogSpritesController final : public NonDiagonalSpritesController
{
public:
    static void Describe(Description<FogSpritesController>& d);

    std::string bundleName() const override;
    std::string spriteName() const override { return "fog_part_"; }
    Ref<CellController> GetAroundCell(Direction direction) const override;
    bool GetDirectionedLink(Direction direction) const override;

private:
    Ref<CoverCellController> coverCell;
};
}
