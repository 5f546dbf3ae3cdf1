#pragma once

#include "board/components/GemComponent.h"

namespace game
{
/// Makes its object take a rectangle of cells. Whoever loads the object sets its size, and then the host's coordinates.
class MultipleCellGemComponent : public GemComponent
{
public:
    using GemComponent::IncludeOnBoard;

    /// Where the object's transform sits in its rectangle.
    enum class TransformPivot
    {
        Middle,
        /// In the top row.
        Top,
        /// In the left column.
        Left
    };

    static void Describe(Description<MultipleCellGemComponent>& d);

    void PreInit(const Ref<GemController>& gemController, const BaseMechanic* gemMechanic) override;
    /// These two take the cells of the coordinates that were set before.
    OverrideStatus AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    OverrideStatus IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) override;
    OverrideStatus SetCoordinates(int columnLeftDown, int rowLeftDown) override;
    OverrideStatus UpdatePosition() override;
    /// Keeps the fade from the components behind it while the object is animated.
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth, StatusHolder status) override;
    OverrideStatus BeforeOnDestroyActions() override;
    Answer<bool> IsInCell() const override { return {true, OneCall}; }
    Answer<Cells> GetTakenCells() const override;
    Answer<Vec3> GetPositionForHighlight() const override;
    Answer<Vec3> GetScaleForHighlight() const override;
    Answer<bool> IsVectorInGem(Vec3 position) const override;

    Vec2i GetSize() const { return size; }
    /// Without `initArray` the object keeps its place, and a smaller size gives up its last columns and rows.
    void SetSize(Vec2i newSize, bool initArray);
    void InitArray();
    /// In any order. The host's own cell is the first of each.
    void SetCoordinates(std::vector<int> newColumns, std::vector<int> newRows);
    /// Column by column.
    std::vector<Vec2i> GetTakenCoordinates() const;

    void ConnectToBoard(const Ref<SceneObject>& container, bool ignoreConnect);
    void TakeCell(std::vector<int> newColumns, std::vector<int> newRows);
    void FreeCells();
    Ref<CellController> FreeCell(int column, int row);

    /// One blast hits the object once, however many of its cells it covers.
    bool oneHitPerBomb = false;
    Vec2i size{2, 2};
    TransformPivot transformPivot = TransformPivot::Middle;
    std::vector<int> columns;
    std::vector<int> rows;

private:
    /// The columns and rows that it has not given up.
    Vec2i TakenSize() const;
};
}
