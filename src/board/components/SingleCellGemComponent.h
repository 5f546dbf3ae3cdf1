#pragma once

#include "board/components/GemComponent.h"

namespace game
{
/// Makes its object take one cell.
class SingleCellGemComponent : public GemComponent
{
public:
    /// Whether a point of the world lies within half a cell of the object.
    static bool IsVectorInGem(const Ref<GemController>& gem, Vec3 position);
};
}
