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
    /// Gives a cell back to the board. Answers nothing when there is no such cell or another object stands in it.
    static Ref<CellController> FreeCell(const Ref<GemController>& gem, int column, int row);
    Ref<CellController> FreeCell();

    /// Destroys the object when the board has no cell there.
    OverrideStatus AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    OverrideStatus IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    OverrideStatus IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) override;
    OverrideStatus SetCoordinates(int column, int row) override;
    OverrideStatus UpdatePosition() override;
    Answer<bool> IsInCell() const override;
    Answer<Cells> GetTakenCells() const override;
    Answer<Vec3> GetPositionForHighlight() const override;
    Answer<Vec3> GetScaleForHighlight() const override { return {Vec3(1.0f), OneCall}; }
    Answer<bool> IsVectorInGem(Vec3 position) const override { return {IsVectorInGem(gemController(), position), OneCall}; }

private:
    bool EnterCell(Vec2i place, bool initAnyway);
};
}
