// The camera's moves that the story, the cutscenes and the menus ask for: zooms, glides, following and the way back.
#include "map/MouseCameraController.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace game
{
namespace
{
// Both gliding moves hold still this long at the end before their routine finishes, so whoever
// awaits them waits for it too.
constexpr float restAfterMoveSeconds = 0.25f;
/// How fast a followed target pulls the view: the share of the gap closed a second.
constexpr float followPull = 3.5f;
constexpr float percent = 100.0f;

/// Slow at both ends, quickest in the middle; it reaches a little past 0 and 1, which the smooth step cuts off.
float Ease(float t, float duration)
{
    // The arctangent's argument runs from -pi/2 to pi/2, so t = 0 gives about -0.002, half of the
    // duration gives 0.5 and the full duration about 1.002. The duration must not be zero; the
    // loops that call this do not run at all then.
    return 0.5f + 0.5f * std::atan(pi * t / duration - pi / 2.0f);
}

float SmoothStep(float from, float to, float t)
{
    // The cut keeps the cubic inside its range: past 0 or 1 it would turn back from the end value.
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

Vec3 SmoothStep(Vec3 from, Vec3 to, float t)
{
    return {SmoothStep(from.x, to.x, t), SmoothStep(from.y, to.y, t), SmoothStep(from.z, to.z, t)};
}
}

Routine MouseCameraController::ZoomTo(float time, float value)
{
    // The value is a percentage of maxZoom, but never less than minZoom: with a maxZoom of 20 and
    // a minZoom of 5, a value of 10 would give 2 and is raised to 5.
    const float target = std::max(mouseCameraSettings->minZoom, maxZoom * value / percent);
    const float start = Size();
    for (float t = 0.0f; t < time; t += Time::Delta())
    {
        SetSize(SmoothStep(start, target, Ease(t, time)));
        CheckZoom();
        co_await NextFrame();
    }
}

void MouseCameraController::SetZoom(int value)
{
    StartCoroutine(ZoomTo(menuZoomSeconds, static_cast<float>(value)));
}

Routine MouseCameraController::MoveToPoint(float time, Vec3 position)
{
    const Vec3 start = Position();
    // The depth stays the camera's own; a script's point only chooses the place on the map.
    const Vec3 target{position.x, position.y, start.z};
    // The view is saved before the first step, because BackCamera later glides to previousPosition
    // and previousZoom.
    inBoundsPosition = start;
    previousPosition = start;
    previousZoom = Size();
    for (float t = 0.0f; t < time; t += Time::Delta())
    {
        SetPosition(SmoothStep(start, target, Ease(t, time)));
        // When the screen check reports true, the glide is given up where it stands, and the
        // handle is emptied so that MoveTo takes the next request.
        if (CheckScreenOut(true))
        {
            scriptMoveCamera = {};
            co_return;
        }
        co_await NextFrame();
    }
    // The loop ends short of the full time, so the exact target is set here; a time of zero comes
    // straight to this line.
    SetPosition(target);
    co_await Seconds(restAfterMoveSeconds);
    scriptMoveCamera = {};
}

void MouseCameraController::MoveTo(Vec3 position, float seconds)
{
    // A request made during a running glide, or its closing rest, is dropped and not queued.
    if (scriptMoveCamera.IsRunning())
        return;
    scriptMoveCamera = StartCoroutine(MoveToPoint(seconds, position));
}

Routine MouseCameraController::MoveAndZoomToPoint(float time, int value, Vec3 position)
{
    const Vec3 start = Position();
    const Vec3 target{position.x, position.y, start.z};
    const float startSize = Size();
    const float targetSize = std::max(mouseCameraSettings->minZoom, maxZoom * static_cast<float>(value) / percent);
    inBoundsPosition = start;
    previousPosition = start;
    previousZoom = startSize;
    for (float t = 0.0f; t < time; t += Time::Delta())
    {
        // One eased share drives both size and position, so the zoom and the glide keep step.
        const float e = Ease(t, time);
        SetSize(SmoothStep(startSize, targetSize, e));
        SetPosition(SmoothStep(start, target, e));
        CheckZoom();
        if (CheckScreenOut(true))
            co_return;
        co_await NextFrame();
    }
    SetPosition(target);
    CheckZoom();
    co_await Seconds(restAfterMoveSeconds);
}

void MouseCameraController::MoveAndZoomTo(Vec3 position, int value, float seconds)
{
    StartCoroutine(MoveAndZoomToPoint(seconds, value, position));
}

Routine MouseCameraController::SetTarget(Ref<SceneObject> newTarget, int zoom, float time)
{
    target = newTarget;
    if (!target)
        co_return;
    // A zoom of 0 means that the size stays as it is, not a percentage.
    if (zoom != 0)
        co_await MoveAndZoomToPoint(time, zoom, target->Position());
    else
        co_await MoveToPoint(time, target->Position());
    // A target destroyed on the way is not followed.
    if (target)
        isFollow = true;
    else
        UnsetTarget();
}

void MouseCameraController::UnsetTarget()
{
    target = nullptr;
    isFollow = false;
}

// Returns to the view saved by the latest move. It saves nothing itself, so a second call aims at
// the same place.
Routine MouseCameraController::BackCamera(float time)
{
    const Vec3 start = Position();
    const float startSize = Size();
    const Vec3 back{previousPosition.x, previousPosition.y, start.z};
    for (float t = 0.0f; t < time; t += Time::Delta())
    {
        const float e = Ease(t, time);
        SetSize(SmoothStep(startSize, previousZoom, e));
        SetPosition(SmoothStep(start, back, e));
        CheckZoom();
        if (CheckScreenOut(true))
            co_return;
        co_await NextFrame();
    }
    co_await Seconds(restAfterMoveSeconds);
}

void MouseCameraController::OnLateUpdate()
{
    if (isFollow && main)
        Follow();
}

void MouseCameraController::Follow()
{
    // A target destroyed while followed is let go, not chased.
    if (!target)
    {
        UnsetTarget();
        return;
    }
    const Vec2 offset = Vec2(Position()) - Vec2(target->Position());
    if (CheckScreenOut(false) || CheckFollowMove(offset))
        return;
    // A gap of 2 units at 0.02 seconds a frame moves the view 2 * 3.5 * 0.02 = 0.14 units, so it
    // slows as it nears the target.
    MoveBy(-offset * followPull * Time::Delta());
}

// Tells whether a view centred on the target would cross the map's bounds, which makes Follow
// stand still on both axes. With the left edge at -5, an offset of 3 and a bound of -7, the edge
// would come to -8, so the answer is true.
bool MouseCameraController::CheckFollowMove(Vec2 offset)
{
    const float least = mouseCameraSettings->minZoom;
    if (Size() > maxZoom + zoomOvershoot)
        SetSize(maxZoom + zoomOvershoot);
    else if (Size() < least - zoomOvershoot)
        SetSize(least - zoomOvershoot);
    // Read after the size is limited, since the view's corners depend on it.
    const View view = GetView();
    return view.bl.x - offset.x < minXY.x || view.bl.y - offset.y < minXY.y || view.tr.x - offset.x > maxXY.x ||
           view.tr.y - offset.y > maxXY.y;
}

}
