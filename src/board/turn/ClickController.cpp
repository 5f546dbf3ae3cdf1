/*
 * Runs a small state machine over the pointer, once a frame. `OnUpdate` asks `CanUpdate`, feeds
 * the mouse or the touches to `InputHandler`, and then clears what the frame has used up. A press
 * is kept in `press`; leaving its cell ends it as a swipe, and a release in the same cell makes it
 * a tap. Both lead to the turn controller, which holds the selection, or to a bump of the gem.
 * `currentFingerID`, `isClicking` and `isSwiped` are shared by these steps, so their order
 * matters.
 */
#include "board/turn/ClickController.h"

#include "board/goals/LimitationController.h"
#include "board/turn/CurrentLevel.h"
#include "board/turn/TurnController.h"
#include "debug/DebugMode.h"
#include "debug/widgets/AddGemTools.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "level/status/SceneStatusController.h"

namespace game
{
using namespace turn;

namespace
{
constexpr int mouseFinger = 1;
constexpr int framesSkippedAfterSwipe = 3;
/// A tap off the board this near the selected gem bumps it.
constexpr float bumpDistanceSquared = 5.1f;
}

void ClickController::Describe(Description<ClickController>& d)
{
    d.Field("secondsToLongTap", &ClickController::secondsToLongTap);
}

void ClickController::OnUpdate()
{
    if (!CanUpdate())
        return;

    if (Input::touches().empty())
        InputHandler({.fingerId = mouseFinger,
                      .screenPosition = Input::mousePosition(),
                      .began = Input::GetMouseButtonDown(),
                      .moved = Input::GetMouseButton(),
                      .ended = Input::GetMouseButtonUp()});
    for (const Touch& touch : Input::touches())
        if (CanHandleTouch(touch.fingerId))
            InputHandler({.fingerId = touch.fingerId,
                          .screenPosition = touch.position,
                          .began = touch.phase == TouchPhase::Began,
                          .moved = touch.phase == TouchPhase::Moved,
                          .ended = touch.phase == TouchPhase::Ended});
    AutoResetAfterHandle();
}

// Has a side effect, so it is to be called once a frame: it counts down the skipped frames, even
// while the level is blocked. A value of 3 makes three calls fail, and the fourth goes on to the
// other checks.
bool ClickController::CanUpdate()
{
    if (countAfterChange > 0)
    {
        --countAfterChange;
        return false;
    }
    if (!SceneController::instance())
        return false;
    const auto& status = Level().status;
    return status->isReady() && !status->isPause() && !status->isStopped() && !status->isFrozen() && !status->isBlocked() &&
           !LimitationController::isOver && !DebugMode::GetIgnoreGameplayInput();
}

bool ClickController::CanHandleTouch(int fingerId) const
{
    // Another finger is let in while the current press lies off the board, so a stray touch there
    // doesn't lock the input.
    return currentFingerID == noFinger || currentFingerID == fingerId || (isClicking && !press.cell);
}

bool ClickController::CanStartPress() const
{
    return !isSwiped && (!isClicking || !press.cell);
}

void ClickController::InputHandler(const Pointer& pointer)
{
    // The old press is closed before a new one opens in the same frame. A mouse button just
    // pressed counts as moved too, and at this point finds no new press to swipe yet.
    if (pointer.moved)
        InputSwipeHandler(pointer);
    if (pointer.ended)
        InputEndedHandler(pointer);
    if (pointer.began && CanStartPress())
        InputBeganHandler(pointer);
    if (DebugMode::enabled() && Input::GetMouseButtonDown(MouseButton::Right) && CanStartPress())
        ClickDebug(SpotAt(Input::mousePosition()));
}

void ClickController::InputBeganHandler(const Pointer& pointer)
{
    const Spot spot = SpotAt(pointer.screenPosition);
    // A press off the board is good only for dropping a selection.
    if (!spot.cell && !Level().turnController->wasClickDone())
        return;

    press = spot;
    isClicking = true;
    currentFingerID = pointer.fingerId;
    if (press.gem && !press.gem->isMove && !press.gem->change() && !press.gem->destroyed())
        press.gem->Click();

    StopWaitForLongTap();
    if (DebugMode::enabled())
        longTapWait = StartCoroutine(WaitForLongTap());
}

void ClickController::InputSwipeHandler(const Pointer& pointer)
{
    if (isSwiped || !isClicking || !press.cell)
        return;
    const Spot spot = SpotAt(pointer.screenPosition);
    if (press.cell->ContainsPoint(spot.point))
        return;
    // Ending the press first makes the rest of the gesture count for nothing, so one press yields
    // one swipe at most. `press` itself keeps its spot for `SwipeHandler`.
    EndPress();
    SwipeHandler(spot);
}

void ClickController::InputEndedHandler(const Pointer& pointer)
{
    StopWaitForLongTap();
    if (isSwiped || !isClicking)
        return;
    EndPress();
    ClickHandler(SpotAt(pointer.screenPosition));
}

void ClickController::EndPress()
{
    StopWaitForLongTap();
    isClicking = false;
    currentFingerID = noFinger;
}

void ClickController::SwipeHandler(const Spot& end)
{
    isSwiped = true;
    const auto& turns = Level().turnController;
    const Vec2i start = press.cell->coordinates();
    // An end without a cell is accepted, as a swipe may leave the board; a fast pointer that lands
    // on a cell that is no neighbour is not.
    if (press.gem && press.gem->CanBeChangedNow(false) &&
        (!end.cell || TurnController::AreCoordsNeighbours(start, end.cell->coordinates())))
    {
        const Direction direction = GetDirection(press.point, end.point);
        if (end.gem && end.gem->isGripped)
            StartCoroutine(press.gem->Burst(direction));
        else
        {
            turns->MoveBySwipe(start, direction);
            countAfterChange = framesSkippedAfterSwipe;
        }
    }
    turns->ClearChangeableList();
}

void ClickController::ClickHandler(const Spot& end)
{
    // Two missing cells are equal, so a press and release off the board go on to the bump and the
    // clearing below.
    if (end.cell != press.cell)
        return;

    const auto& turns = Level().turnController;
    if (end.cell && end.cell->isGemmed)
    {
        turns->AddToChangeableList(end.cell->coordinates(), true);
        return;
    }
    if (const auto selected = turns->wasClickDone() ? GemAt(turns->changeCoords().front()) : nullptr)
    {
        const Vec2 position = selected->Owner().Position();
        const Vec2 reach = end.point - position;
        // With the gem at (1, 1), a tap at (3, 2) gives 4 + 1 = 5 and bumps it to the right; one
        // at (3, 3) gives 8 and just drops the selection.
        if (glm::dot(reach, reach) < bumpDistanceSquared)
            StartCoroutine(selected->Burst(GetDirection(position, end.point)));
    }
    turns->ClearChangeableList();
}

void ClickController::AutoResetAfterHandle()
{
    // A swipe has already freed the finger in `EndPress`, so its mark lasts until here and bars
    // another finger from starting a press in the same frame.
    if (currentFingerID == noFinger)
        isSwiped = false;
    // A press whose release fell into skipped frames is dropped here once nothing is held.
    if (Input::touches().empty() && !Input::GetMouseButton())
        currentFingerID = noFinger;
    if (!isSwiped && currentFingerID == noFinger)
        isClicking = false;
}

Direction ClickController::GetDirection(Vec2 start, Vec2 end)
{
    const Vec2 way = end - start;
    if (std::abs(way.x) > std::abs(way.y))
        return way.x > 0 ? Direction::Right : Direction::Left;
    return way.y > 0 ? Direction::Up : Direction::Down;
}

ClickController::Spot ClickController::SpotAt(Vec2 screenPosition)
{
    const Vec2 point = Camera::main()->ScreenToWorldPoint(Vec3(screenPosition, 0.0f));
    const Ref<CellController> cell = Level().FindCellByCoordinates(point.x, point.y);
    return {point, cell, GemIn(cell)};
}

void ClickController::StopWaitForLongTap()
{
    StopCoroutine(std::exchange(longTapWait, {}));
}

Routine ClickController::WaitForLongTap()
{
    co_await Seconds(secondsToLongTap);
    // The press may have ended or debugging been switched off during the wait, so the state is
    // checked anew.
    if (!isClicking || isSwiped || !DebugMode::enabled())
        co_return;
    const Spot spot = SpotAt(Input::mousePosition());
    if (spot.cell && (!press.cell || press.cell == spot.cell))
    {
        // The release that follows is no tap.
        isClicking = false;
        ClickDebug(spot);
    }
}

void ClickController::ClickDebug(const Spot& spot)
{
    if (spot.cell || Level().turnController->wasClickDone())
        AddGemTools::Show(spot.cell, spot.gem);
}
}

template class engine::Registered<game::ClickController>;
