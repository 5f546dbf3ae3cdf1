/*
 * Holds one highlight's step, cell and flags, taken from a level's marker, and puts the highlight
 * in its place on the board or the HUD. It wakes unseen, and Show fades its rim and arrow in and
 * out. A cell's highlight needs SetCoordinates before UpdatePosition, because its column and row
 * start at -1. HUD highlights are either moved under a panel element by the Locate methods or
 * shifted within their present parent according to their name.
 */
#include "level/tutorial/TutorialHighlightController.h"

#include "board/boosters/MortarButtonController.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "boot/loading/NavigationController.h"
#include "engine/animation/Tween.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/tutorial/TutorialArrowController.h"
#include "level/tutorial/TutorialMarkerTileMap.h"

namespace game
{

namespace
{

Ref<LevelPanelController> HighlightedPanel()
{
    return SceneController::instance()->UIface->bar();
}

}

void TutorialHighlightController::Describe(Description<TutorialHighlightController>& d)
{
    d.Field("serialTag", &TutorialHighlightController::serialTag);
    d.Field("arrowController", &TutorialHighlightController::arrowController);
    d.Field("rim", &TutorialHighlightController::rim);
}

void TutorialHighlightAreaController::Describe(Description<TutorialHighlightAreaController>& d)
{
    d.Inherit<TutorialHighlightController>();
}

void TutorialHighlightMortarController::Describe(Description<TutorialHighlightMortarController>& d)
{
    d.Inherit<TutorialHighlightController>();
}

void TutorialHighlightController::OnWake()
{
    if (const auto preview = GetComponent<SpriteRenderer>())
        preview->SetEnabled(false);
    if (arrowController)
        arrowController->SetArrowVisibility(false);
    if (rim)
        rim->color.a = 0.0f;
}

void TutorialHighlightController::Init(const TutorialMarkerTileMap& marker)
{
    serialTag = marker.tag;
    isIndependent = marker.GetIndependent();
    isChangeable = marker.isChangeable;
    isHinted = marker.isHinted;
    isNotDoubleClicked = marker.isNotDoubleClicked;
    isCrossedHint = marker.isCrossedHint;
    if (marker.type == TutorialMarkerTileMap::Type::Barrier)
        CorrectMaskForm(marker);
}

void TutorialHighlightController::Init(const TutorialMarkerTileMap& marker, Vec3 localPosition)
{
    Init(marker);
    Owner().SetLocalPosition(localPosition);
}

void TutorialHighlightController::CorrectMaskForm(const TutorialMarkerTileMap& marker)
{
    // By quarter turns: below, to the right, above, to the left.
    constexpr Vec2 sides[] = {{0.0f, -0.7f}, {0.75f, 0.0f}, {0.0f, 0.7f}, {-0.75f, 0.0f}};
    // Relies on the mask's form being the first child.
    const auto form = Owner().Child(0);
    // At 0 and 180 degrees the light is a flat strip along the lower or upper side, at 90 and 270
    // a tall one at the right or left.
    form->SetLocalScale(marker.rotation % 180 == 0 ? Vec3(1.0f, 0.25f, 1.0f) : Vec3(0.3f, 0.9f, 1.0f));
    // The rotation has to lie from 0 to 359 to stay within the table; 90 gives index 1, the right
    // side.
    form->SetLocalPosition(Vec3(sides[marker.rotation / 90], 0.0f));
}

void TutorialHighlightController::SetCoordinates(Vec2i cell, const Ref<BoardController>& cellsBoard)
{
    column = cell.x;
    row = cell.y;
    board = cellsBoard;
}

Ref<BoardController> TutorialHighlightController::GetBoard() const
{
    // Asks the hierarchy rather than the `board` field, which UsualPosition may have filled with
    // the scene's current board.
    return GetComponentInParent<BoardController>();
}

Routine TutorialHighlightController::Show(bool enable, float time, Remark::ActionType remarkActionType)
{
    // Not awaited: without an arrow to wait for, Show ends while the rim is still fading.
    if (rim)
        Tween::Fade(rim, enable ? 1.0f : 0.0f, time);
    // The test applies to hiding as well. An area highlight shown for mortarhit has to be hidden
    // with mortarhit, or its arrow stays.
    if (arrowController && CanShowTutorialArrow(remarkActionType))
        co_await arrowController->SetArrowVisibilityWithAnim(enable, time);
}

void TutorialHighlightController::UpdatePosition()
{
    const std::string& name = Owner().Name();
    // These words may stand anywhere in the name, while the names below must match exactly. A
    // renamed object falls through to its parent's origin.
    if (name.find("Area") != std::string::npos || name.find("Event") != std::string::npos)
        UsualPosition();
    else if (name == "HighlightPotionTask")
        Owner().SetLocalPosition({0.0f, 0.55f, -0.1f});
    else if (name == "HighlightPotionDesk")
        Owner().SetLocalPosition({0.0f, -0.96f, -0.1f});
    else
        Owner().SetLocalPosition(Vec3(0.0f));
}

void TutorialHighlightController::UsualPosition()
{
    // The fallback is kept, so later calls stay on the same board.
    if (!board)
        board = SceneController::instance()->currentBoard();
    // Uses the world position, as the highlight need not be a child of the cell. Without a cell at
    // these coordinates it stays where it was.
    if (const auto cell = board->GetCell(column, row))
        Owner().SetPosition(cell->Owner().Position());
}

void TutorialHighlightController::LocateBar()
{
    PlaceIn(HighlightedPanel()->score(), Vec2(100.0f));
}

void TutorialHighlightController::LocateMortar()
{
    PlaceIn(HighlightedPanel()->mortarButton(), Vec2(94.0f));
    Owner().SetAsFirstSibling();
}

void TutorialHighlightController::LocateLimit()
{
    // Only the width depends on the bar: 120 by 50 when it is vertical, otherwise 110 by 50.
    PlaceIn(HighlightedPanel()->limit(), {NavigationController::isBarVertical ? 120.0f : 110.0f, 50.0f});
}

void TutorialHighlightController::PlaceIn(const Ref<Component>& hudElement, Vec2 scale)
{
    // Without the HUD element the highlight keeps its parent and place.
    if (!hudElement)
        return;
    // The parent changes first, since the scale and position set next are relative to it.
    Owner().SetParent(hudElement->OwnerRef(), SceneObject::Keep::Local);
    Owner().SetLocalScale(Vec3(scale, 1.0f));
    Owner().SetLocalPosition(Vec3(0.0f));
}

}

template class engine::Registered<game::TutorialHighlightController>;
template class engine::Registered<game::TutorialHighlightAreaController>;
template class engine::Registered<game::TutorialHighlightMortarController>;
