#pragma once

#include "board/field/IIncludeOrder.h"
#include "board/gems/GemController.h"
#include "covers/base/GemAbsorber.h"

namespace game
{

/// Stands on a cell in the place of a gem, and holds that gem, frozen, as its child.
/// A kind's crush releases the gem before `AfterCrushActions` and `Destruct`.
class CoverController : public GemController, public GemAbsorber, public IIncludeOrder
{
public:
    using GemController::IncludeOnBoard;
    using GemController::SetCoordinates;

    static void Describe(Description<CoverController>& d);

    /// Unless it holds one already, it takes the object of that cell, or a new gem.
    void IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) override;
    void SetBoard(const Ref<BoardController>& newBoard) override;
    void SetCoordinates(int newColumn, int newRow) override;
    void PrepareForTransitionToOtherBoard() override;
    Routine FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth) override;

    Ref<GemController> absorbedGem() const final { return heldGem ? heldGem : nullptr; }
    Ref<GemController> visibleAbsorbedGem() const final { return IsAbsorbedVisible ? absorbedGem() : nullptr; }
    bool absorbed() const final { return static_cast<bool>(heldGem); }
    void AbsorbGem(const Ref<GemController>& gem) override;
    /// An empty cover just gives up its cell.
    void ReleaseAbsorbedGemToBoard() final;
    void StartReleaseOfAbsorbedGem() override;
    void FinishReleaseOfAbsorbedGem() final;
    int GetOrder() const final { return coverSortingOrder; }
    void UpdateCoordinatesInAbsorbedIfNeed(int column, int row);

    int coverSortingOrder = 0;
    bool IsAbsorbedVisible = false;
    /// It hides its gem, and yet is included only after the board's first filling.
    bool includeAfterAll = false;

protected:
    /// The given gem, or else a new random one in its cell.
    virtual Ref<GemController> GetAbsorbingGemOrCreate(const Ref<GemController>& gem);

private:
    friend class CoverGemComponent;

    // The steps that it shares with CoverGemComponent.
    static void AbsorbGemStatic(const Ref<CoverController>& cover, bool isMultipleCell, bool resetPosition,
                                const Ref<SceneObject>& container, Vec2i newCoordinates, const Ref<GemController>& gem);
    void JoinBoard(const Ref<SceneObject>& container, bool ignoreConnect);
    /// A copy of a cover brings a copy of its gem along, which has yet to be set up and held.
    void HoldCopiedGem(const Ref<GemController>& gem, bool isMultipleCell, Vec2i place);
    Ref<GemController> CreateGem(Vec2i place) const;
    void PutBack(const Ref<GemController>& gem, Vec2i place);
    void LetGo(const Ref<GemController>& gem);
    void LeaveCell();

    Ref<GemController> heldGem;
};

}
