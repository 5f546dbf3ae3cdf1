// The player's hands on the map camera: drags with their swipe and spring-back, the pinch, the wheel and the keys.
#include "map/MouseCameraController.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "services/statistics/LocationStatistic.h"
#include "ui/system/WindowManager.h"

#include <cmath>

namespace game
{
namespace
{
constexpr float swipeSeconds = 0.5f;
// In pixels; a floor for the drag's length, so that SwipeCamera never divides by zero.
constexpr float shortestSwipe = 0.1f;
constexpr float returnSeconds = 0.6f;
/// The size units a second at which the view settles back after the wheel pushed it past a bound.
constexpr float wheelSettleRate = 0.1f;
/// The size units of a pinch's settling, divided by its duration.
constexpr float pinchSettleSizes = 0.75f;

bool Ended(const Touch& touch)
{
    // A cancelled touch was taken away by the system and gets no Ended phase, so a pinch has to
    // finish on it too.
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}
}

void MouseCameraController::OnUpdate()
{
    if (!isActive || isBlocked || !main)
        return;
    // Exactly two fingers make a pinch. HandleMove still runs in that frame but returns at once,
    // and the isDoubleTouch flag set here makes it start a fresh drag when one finger is left.
    if (Input::touchCount() == 2)
        HandleTouch();
    else
        HandleWheel();
    HandleKeys();
    HandleMove();
}

void MouseCameraController::HandleTouch()
{
    isDoubleTouch = true;
    isSwipe = false;
    isReturnMove = false;
    const Touch& first = Input::GetTouch(0);
    const Touch& second = Input::GetTouch(1);
    // The earlier distance is rebuilt from this frame's deltas. Fingers that close from 300 to 280
    // pixels apart give an offset of 20, and a positive offset opens the view out.
    const float before = glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    const float offset = before - glm::distance(first.position, second.position);

    // The start of a pinch fixes what ZoomStep steers by: the camera's place, the world point
    // midway between the fingers and the size. It must come before the ZoomStep at the end of this
    // method.
    if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began)
    {
        firstTime = lastTime = Time::Now();
        const Touch& beginning = first.phase == TouchPhase::Began ? first : second;
        firstPoint = lastPoint = currentPoint = Vec3(beginning.position, 0.0f);
        zoomStartPosition = Position();
        zoomTargetPosition = Vec3(ScreenToWorld((first.position + second.position) / 2.0f), cameraZ);
        currentZoom = Size();
    }
    if (Ended(first) || Ended(second))
    {
        lastTime = Time::Now();
        deltaTime = lastTime - firstTime;
        // A pinch of no time settles at once.
        const float rate = deltaTime > 0.0f ? pinchSettleSizes / deltaTime : INFINITY;
        // A positive rate shrinks the size and a negative one enlarges it. A pinch of half a
        // second settles at 0.75 / 0.5 = 1.5 size units a second.
        if (Size() > maxZoom)
            StartCoroutine(SmartZoomCamera(maxZoom, rate));
        else if (Size() < mouseCameraSettings->minZoom)
            StartCoroutine(SmartZoomCamera(mouseCameraSettings->minZoom, -rate));
        // The drag points move to the remaining finger, so that no delta is measured from one
        // finger to the other.
        const Touch& staying = Ended(first) ? second : first;
        firstPoint = lastPoint = currentPoint = Vec3(staying.position, 0.0f);
        if (const auto statistic = Statistic())
        {
            // Judged by this frame's offset alone; an offset of 0 counts as closing in.
            if (offset > 0.0f)
                statistic->AddZoomOut();
            else
                statistic->AddZoomIn();
        }
    }
    ZoomStep(offset, mouseCameraSettings->zoomSpeedTouch, true);
}

void MouseCameraController::HandleWheel()
{
    const float notches = Input::mouseScrollDelta().y;
    if (notches != 0.0f)
    {
        // Away from the player closes in.
        ZoomStep(-notches, mouseCameraSettings->zoomSpeedMouse, false);
        // No settling is started while the wheel turns, as it would pull against the player.
        return;
    }
    // Every quiet frame adds a glide, so that the view settles ever faster until it is back in range.
    if (Size() > maxZoom)
        StartCoroutine(SmartZoomCamera(maxZoom, wheelSettleRate));
    else if (Size() < mouseCameraSettings->minZoom)
        StartCoroutine(SmartZoomCamera(mouseCameraSettings->minZoom, -wheelSettleRate));
}

void MouseCameraController::HandleKeys()
{
    Vec2 pan{0.0f};
    if (Input::GetKey(KeyCode::LeftArrow))
        pan.x -= 1.0f;
    if (Input::GetKey(KeyCode::RightArrow))
        pan.x += 1.0f;
    if (Input::GetKey(KeyCode::DownArrow))
        pan.y -= 1.0f;
    if (Input::GetKey(KeyCode::UpArrow))
        pan.y += 1.0f;
    // Opposite keys cancel out, and a zero vector must not reach normalize. Normalising keeps a
    // diagonal pan as fast as a straight one, and at half the size the view moves half as far in
    // the world.
    if (pan != Vec2{0.0f})
    {
        isSwipe = false;
        isReturnMove = false;
        // As fast across the screen at every size.
        MoveBy(glm::normalize(pan) * keyPanSpeed * Size() / std::max(maxZoom, 1.0f) * Time::Delta());
        CheckScreenOut(true);
    }
    // The keys may push the size past a bound as the wheel does; the quiet frames of HandleWheel
    // bring it back.
    if (Input::GetKeyRepeated(KeyCode::Equals))
        ZoomStep(-keyZoomSteps, mouseCameraSettings->zoomSpeedMouse, false);
    if (Input::GetKeyRepeated(KeyCode::Minus))
        ZoomStep(keyZoomSteps, mouseCameraSettings->zoomSpeedMouse, false);
}

void MouseCameraController::HandleMove()
{
    if (!IsTouchSingle())
        return;
    const auto& windows = WindowManager::existing();
    const bool overInterface = windows && windows->isTouchInsideUI;
    const bool held = Input::GetMouseButton();
    const Vec3 pointer{PointerPosition(), 0.0f};

    // A drag starts on a new press, on a held press not yet taken, such as one that has left the
    // interface, or after a pinch. In the last case the button may already be up, and the
    // IsTouchNone test at the end then clears isClicked again.
    if (!overInterface && ((held && !isClicked) || Input::GetMouseButtonDown() || isDoubleTouch))
    {
        lastPoint = firstPoint = currentPoint = pointer;
        firstTime = lastTime = Time::Now();
        isSwipe = false;
        isReturnMove = false;
        isDoubleTouch = false;
        isClicked = true;
    }
    if (Input::GetMouseButtonUp())
    {
        if (isClicked)
            Release();
        // Cleared on every release, even one that was not the map's, so that the next press is
        // judged anew.
        if (windows)
            windows->SetIsTouchInsideUI(false, {});
    }
    // While a step is still running currentPoint stays put, so the next step covers the whole
    // distance the pointer has gone since and no movement is lost.
    if (held && isClicked && pointer != currentPoint && !moveCamera.IsRunning())
    {
        lastPoint = currentPoint;
        currentPoint = pointer;
        moveCamera.Stop();
        moveCamera = StartCoroutine(MoveStep());
    }
    if (IsTouchNone())
        isClicked = false;
}

void MouseCameraController::Release()
{
    currentPoint = Vec3(PointerPosition(), 0.0f);
    // Measured from the last step's start, not from the start of the drag, so a long drag that
    // ends at rest does not turn into a swipe.
    const Vec3 delta = currentPoint - lastPoint;
    if (!isSwipe)
    {
        // The spring-back goes before the swipe: near the zone's edge the view returns instead of
        // gliding on.
        if (CheckReturnMove())
        {
            moveCamera.Stop();
            StartReturnMove();
        }
        else if (const float length = glm::length(delta); CheckMagnitude(length) && length > minDragDistance)
        {
            moveCamera.Stop();
            StartCoroutine(SwipeCamera(delta, speedMouse / static_cast<float>(framePerUpdate)));
        }
    }
    isClicked = false;
    lastPoint = firstPoint = Vec3(PointerPosition(), 0.0f);
    // Counts each release the map took, drags and swipes included.
    if (const auto statistic = Statistic())
        statistic->AddClick();
}

void MouseCameraController::ZoomStep(float offset, float speed, bool towardsPinch)
{
    isSwipe = false;
    isReturnMove = false;
    SetSize(Size() + offset * speed);
    // Needed even when the pinch part below is skipped, since it bounds the new size and keeps the
    // view in the zone.
    CheckZoom();
    if (!towardsPinch)
        return;
    // Closing in pulls the view towards the pinch; opening out keeps it where the pinch began.
    const float share = currentZoom > 0.0f ? Clamp01(Size() / currentZoom) : 1.0f;
    const float fromLength = glm::length(zoomTargetPosition);
    const float toLength = glm::length(zoomStartPosition);
    Vec3 direction = Lerp(zoomTargetPosition, zoomStartPosition, share);
    // Turns from one position vector to the other while blending their lengths. Starting at size 4
    // and now at 3, the share is 0.75: three quarters of the way stays with the start. Zero or
    // nearly parallel vectors keep the plain Lerp, as the sine would be a divisor near zero.
    if (fromLength > 0.0f && toLength > 0.0f)
    {
        const Vec3 from = zoomTargetPosition / fromLength;
        const Vec3 to = zoomStartPosition / toLength;
        // Rounding can push the dot product just past 1, where acos gives NaN.
        const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
        const float sine = std::sin(angle);
        if (sine > 1e-5f)
            direction = (from * std::sin((1.0f - share) * angle) + to * std::sin(share * angle)) / sine *
                        Lerp(fromLength, toLength, share);
    }
    SetPosition(direction);
    // The position has just been set outright, which undid the first check's correction.
    CheckZoom();
}

Routine MouseCameraController::SmartZoomCamera(float bound, float rate)
{
    if (std::isinf(rate))
    {
        SetSize(bound);
        CheckZoom();
        co_return;
    }
    // The sign of the rate must fit the side of the bound, or the loop ends at once. A size of 5.3
    // with bound 5 and rate 1.5 takes about 0.2 seconds.
    while ((Size() < bound && rate < 0.0f) || (Size() > bound && rate > 0.0f))
    {
        SetSize(Size() - rate * Time::Delta());
        CheckZoom();
        co_await NextFrame();
    }
}

Routine MouseCameraController::MoveStep()
{
    // Copied at the start, so that new pointer positions do not alter a step under way. A delta of
    // 30 pixels over 3 frames moves 10 pixels' worth a frame, and a part that leaves the zone is
    // put back.
    const Vec3 delta = currentPoint - lastPoint;
    const auto parts = static_cast<float>(std::max(1, framePerUpdate));
    for (int part = 0; part < framePerUpdate; ++part)
    {
        if (part > 0)
            co_await NextFrame();
        // The map moves with the pointer, so the camera moves against it.
        MoveBy(-Vec2(delta) / parts * speedMouse * multiplierResolution);
        isSwipe = false;
        isReturnMove = false;
        CheckScreenOut(true);
    }
    moveCamera = {};
}

Routine MouseCameraController::SwipeCamera(Vec3 delta, float speed)
{
    const float length = std::max(glm::length(delta), shortestSwipe);
    const Vec2 direction = -Vec2(delta) / length;
    const float startSpeed = speed * length * multiplierResolution;
    // Tested before the flag is set, so a swipe that follows on a running one is not counted
    // again.
    if (!isSwipe)
        if (const auto statistic = Statistic())
            statistic->AddSwipe();
    isSwipe = true;
    isReturnMove = false;
    for (float t = 0.0f; t < swipeSeconds && isSwipe && !isReturnMove; t += Time::Delta())
    {
        // The fading is squared, so halfway through, at 0.25 seconds, a quarter of the starting
        // speed is left.
        const float fading = 1.0f - t / swipeSeconds;
        MoveBy(direction * startSpeed * fading * fading);
        CheckScreenOut(true);
        if (CheckReturnMove())
        {
            // Must be cleared first, for ReturnMoveCamera runs only while no swipe is on.
            isSwipe = false;
            StartReturnMove();
            co_return;
        }
        co_await NextFrame();
    }
    if (isSwipe && !isReturnMove)
    {
        isSwipe = false;
        if (CheckReturnMove())
            StartReturnMove();
    }
}

// Uses the vector left by the last CheckReturnMove, so call it only right after that has returned
// true.
void MouseCameraController::StartReturnMove()
{
    StartCoroutine(ReturnMoveCamera(smartMoveVector));
}

Routine MouseCameraController::ReturnMoveCamera(Vec3 step)
{
    isReturnMove = true;
    // The target is fixed once, while each frame blends from the current place with a growing
    // share. The share reaches 1 in the last frame, so an undisturbed return ends exactly on the
    // target.
    const Vec3 target = Position() - step;
    for (float t = 0.0f; t < returnSeconds && isReturnMove && !isSwipe;)
    {
        t += Time::Delta();
        SetPosition(Lerp(Position(), target, Clamp01(t / returnSeconds)));
        co_await NextFrame();
    }
    isReturnMove = false;
}

}
