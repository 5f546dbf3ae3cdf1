/*
 * Picks random waypoints in a rectangle around the origin and flies the owner of a behaviour to
 * them. FlyToPoint drives one leg: it lowers the end point's z, turns the nose, and hands a speed
 * rule to Travel, which moves the body frame by frame and then sets it exactly on the end. The
 * static functions touch no object, while the routines write the flyer's position, rotation and
 * scale, so two legs must not run at the same time.
 */
#include "specials/dragonfly/DragonflyFlight.h"

#include "board/files/Parametres.h"
#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "engine/math/Random.h"

namespace game
{
namespace
{
constexpr float nearestWaypoint = 3.0f;
constexpr float farthestWaypoint = 8.0f;
constexpr float shortestRunUp = 3.0f;
constexpr float runUpPush = 4.0f;
constexpr float waypointMargin = 1.0f;

// Both depths are subtracted from z, because a smaller z is nearer to the viewer here.
constexpr float aimDepth = 2.0f;
constexpr float legDepth = 0.01f;
constexpr float legAcceleration = 0.25f;
constexpr float diveAcceleration = 0.1f;
constexpr float slowMovingDivisor = 3.0f;
constexpr float diveShrinkShare = 0.2f;
constexpr float diveEndScale = 0.5f;

constexpr float turnSeconds = 0.05f;
constexpr float halfHopSeconds = 0.05f;
constexpr Vec3 crouchScale{0.8f, 0.8f, 1.0f};
constexpr Vec3 crouchOffset{-0.1f, -0.1f, 0.0f};
}

// The offset begins as 3 to 8 units along x and is then turned by a whole number of degrees. With
// 5 points the legs are numbered 1 to 4, so number 3 is the one before the last and has its
// distance from the target checked.
Vec3 DragonflyFlight::CreateNextPoint(Vec3 position, Vec3 targetPosition, int currentIteration, int countIterations)
{
    const Rect area = GetValidBoardSize();
    const int degrees = Random::Play().Range(0, 360);
    const float distance = Random::Play().Range(nearestWaypoint, farthestWaypoint);
    const Vec3 offset = Functions::Rotate(Vec3(distance, 0.0f, 0.0f), static_cast<float>(degrees));
    const Vec3 point = AddToResultVectorForNewPoint(position, offset, area);
    return countIterations == currentIteration + 2 ? CorrectNewPointIfPreLast(point, targetPosition, area) : point;
}

Rect DragonflyFlight::GetValidBoardSize()
{
    // The margin is added to the whole size, so half of it lies on each side: a board 9 units wide
    // gives x from -5 to 5.
    const Vec2 size = Vec2(Parametres::boardMaxSize) * Parametres::cellSizeUnits + waypointMargin;
    return Rect::Between(-size / 2.0f, size / 2.0f);
}

// Clamps x and y separately and leaves z as the sum gives it. Near an edge the leg can therefore
// become shorter than the offset, or point another way.
Vec3 DragonflyFlight::AddToResultVectorForNewPoint(Vec3 resultVector, Vec3 addition, Rect boardSize)
{
    const Vec3 sum = resultVector + addition;
    return {glm::clamp(Vec2(sum), boardSize.Min(), boardSize.Max()), sum.z};
}

Vec3 DragonflyFlight::CorrectNewPointIfPreLast(Vec3 newPoint, Vec3 targetPosition, Rect boardSize)
{
    const Vec2 away = newPoint - targetPosition;
    const float distance = glm::length(away);
    if (distance >= shortestRunUp)
        return newPoint;
    // A point right on the target has no direction, and dividing by its distance would fail, so it
    // is pushed straight up. A point 1 unit to the right of the target ends 5 units to the right,
    // unless the edge clamps it.
    const Vec2 direction = Approximately(distance, 0.0f) ? Vec2(0.0f, 1.0f) : away / distance;
    return AddToResultVectorForNewPoint(newPoint, Vec3(direction * runUpPush, 0.0f), boardSize);
}

// Straight up is 90 degrees, and less the picture's own 54 that is a turn of 36. A way without x
// and y has no direction and gives 0.
float DragonflyFlight::Heading(Vec3 way)
{
    return Vec2(way) == Vec2(0.0f) ? 0.0f : DeltaAngle(startAngle, std::atan2(way.y, way.x) * radiansToDegrees);
}

Vec3 DragonflyFlight::AimAt(Vec3 target) const
{
    return {Vec2(target), std::min(flyer.Owner().Position().z, target.z) - aimDepth};
}

Vec3 DragonflyFlight::EndOfLeg(Vec3 point) const
{
    return {Vec2(point), std::min(flyer.Owner().Position().z, point.z) - legDepth};
}

Routine DragonflyFlight::FlyToPoint(Vec3 point, bool lastPoint, bool slowMoving, bool additionMoving)
{
    const Vec3 start = flyer.Owner().Position();
    const Vec3 end = EndOfLeg(point);
    // Here the turn runs alongside the flight. In the other branch the leg waits until the hop and
    // the turn have had their time.
    if (additionMoving)
        flyer.StartCoroutine(FastRotate(start, end));
    else
        co_await Rotate(start, end);

    // With a tune of 1, an ordinary leg that starts from rest flies at 0.25, 0.5 and so on, and
    // reaches 1.5 in the sixth frame if its middle is not passed before. Past the middle the push
    // changes sign, and the lower bound of 0.1 keeps a braking leg from stopping short of its end.
    const float push = (lastPoint ? diveAcceleration : legAcceleration) / (slowMoving ? slowMovingDivisor : 1.0f);
    const auto pace = [push, lastPoint](float speed, float ratio) {
        return std::clamp(speed + Functions::GetTune() * (lastPoint || ratio < 0.5f ? push : -push), lowestSpeed, topSpeed);
    };
    co_await Travel(end, additionMoving ? topSpeed : 0.0f, pace, lastPoint ? std::optional(diveEndScale) : std::nullopt,
                    diveShrinkShare * glm::length(Vec2(end - start)));
}

Routine DragonflyFlight::Travel(Vec3 end, float speed, Pace pace, std::optional<float> endScale, float shrinkLength)
{
    SceneObject& body = flyer.Owner();
    const Vec2 way = end - body.Position();
    const Vec3 direction(Normalized(way), 0.0f);
    const float distance = glm::length(way);

    StartTrail();
    std::optional<Vec3> fullScale;
    // A leg of no length skips the loop, so neither the direction nor the division by the distance
    // is used for it. The step that would reach or pass the end is not made; the body is set on
    // the end below instead.
    for (float covered = 0.0f; covered < distance;)
    {
        speed = pace(speed, covered / distance);
        const float step = Functions::GetTune() * speed;
        covered += step;
        if (covered >= distance)
            break;
        // The direction has no z, so the new depth is taken on only at arrival.
        body.SetPosition(body.Position() + direction * step);
        // The rest is above zero here, so the division by shrinkLength is reached only when that
        // is above zero too. On a last leg of 10 units the shrinking takes the final 2; with 1
        // unit left, a scale of 1 has come down to 0.75.
        if (const float rest = distance - covered; endScale && rest <= shrinkLength)
        {
            // Taken only now: when the leg began, a hop or the take-off was still changing it.
            fullScale = fullScale.value_or(body.LocalScale());
            body.SetLocalScale(Lerp(*fullScale, Vec3(*endScale), 1.0f - rest / shrinkLength));
        }
        co_await NextFrame();
    }
    PauseTrail();
    body.SetPosition(end);
    if (endScale)
        body.SetLocalScale(Vec3(*endScale));
}

// The hop lasts twice halfHopSeconds and is not awaited. The turn begins when the crouch is
// deepest and fills the second half of the hop.
Routine DragonflyFlight::Rotate(Vec3 startPosition, Vec3 targetPosition)
{
    flyer.StartCoroutine(LastJump());
    co_await Seconds(halfHopSeconds);
    co_await FastRotate(startPosition, targetPosition);
}

Routine DragonflyFlight::FastRotate(Vec3 startPosition, Vec3 targetPosition)
{
    return CommonOperations::Rotating(flyer.OwnerRef(), flyer.Owner().LocalEuler().z, Heading(targetPosition - startPosition),
                                      turnSeconds);
}

Routine DragonflyFlight::LastJump()
{
    const Ref<SceneObject> hopper = hopTransform();
    const Vec3 scale = flyer.Owner().LocalScale();
    const Vec3 place = hopper->LocalPosition();
    co_await CommonOperations::EachFrame(2.0f * halfHopSeconds, [&](float ratio) {
        // Rises from 0 to 1 at half time and falls back to 0, so the scale and place saved above
        // return at the end. A quarter of the way through it is 0.5.
        const float crouch = 1.0f - std::abs(2.0f * ratio - 1.0f);
        flyer.Owner().SetLocalScale(Lerp(scale, crouchScale, crouch));
        hopper->SetLocalPosition(place + crouchOffset * crouch);
    });
}
}
