#pragma once

#include "board/cells/Direction.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class CellController;

/// Rolls the fog of a broken bottle along its row and its column, and then removes itself.
class FogSpreaderController final : public CustomSceneBehaviour
{
public:
    void Launch(const Ref<CellController>& startCell);

private:
    Routine SpreadAndDestroy(Ref<CellController> startCell);
    static Routine SpreadToDirection(Ref<CellController> startCell, Direction direction);
};
}
