#pragma once

#include "core/frame/CustomSceneBehaviour.h"
#include "level/tutorial/Remark.h"

namespace game
{

class BoardController;
class TutorialArrowController;
struct TutorialMarkerTileMap;

/// Lights one cell or one part of the HUD during one step of a tutorial: its mask cuts a hole into the backlight.
class TutorialHighlightController : public CustomSceneBehaviour
{
public:
    static void Describe(Description<TutorialHighlightController>& d);
    void OnWake() override;

    void Init(const TutorialMarkerTileMap& marker);
    void Init(const TutorialMarkerTileMap& marker, Vec3 localPosition);
    Vec2i coordinates() const { return {column, row}; }
    void SetCoordinates(Vec2i cell, const Ref<BoardController>& cellsBoard);
    /// The board on which it lies, if any.
    Ref<BoardController> GetBoard() const;

    /// Fades its rim and, in the steps that call for it, its arrow.
    virtual Routine Show(bool enable, float time, Remark::ActionType remarkActionType);
    virtual bool CanShowTutorialArrow(Remark::ActionType /*remarkActionType*/) const { return true; }

    /// Goes to its place, which its name decides.
    void UpdatePosition();
    /// These make it a child of the goals, the mortar's button or the limit.
    void LocateBar();
    void LocateMortar();
    void LocateLimit();

    /// The step that it belongs to.
    int serialTag = 0;
    int column = -1;
    int row = -1;
    Ref<BoardController> board;
    /// It is never joined to its neighbours.
    bool isIndependent = false;
    bool isChangeable = false;
    bool isHinted = false;
    bool isNotDoubleClicked = false;
    bool isCrossedHint = false;

private:
    /// Narrows the light to the side of the cell on which a wall stands.
    void CorrectMaskForm(const TutorialMarkerTileMap& marker);
    void UsualPosition();
    void PlaceIn(const Ref<Component>& hudElement, Vec2 scale);

    Ref<TutorialArrowController> arrowController;
    /// The glow round the hole.
    Ref<SpriteRenderer> rim;
};

/// A cell's highlight, which points at the cell when the mortar is to strike it.
class TutorialHighlightAreaController final : public TutorialHighlightController
{
public:
    static void Describe(Description<TutorialHighlightAreaController>& d);
    bool CanShowTutorialArrow(Remark::ActionType action) const override { return action == Remark::ActionType::mortarhit; }
};

/// The mortar's highlight, which points at the button when that is to be pressed.
class TutorialHighlightMortarController final : public TutorialHighlightController
{
public:
    static void Describe(Description<TutorialHighlightMortarController>& d);
    bool CanShowTutorialArrow(Remark::ActionType action) const override { return action == Remark::ActionType::mortarclick; }
};

}
