/*
 * Supplies the steps from which a flight is put together. The object itself travels along the
 * curve, while its child picture is scaled, rocked and faded, so these can run at once without
 * overwriting each other. ResetPicture must come first, since the other steps use the picture it
 * finds. Follow raises isArriving, which ends Vibrating.
 */
#include "effects/pooled/flights/CurvedFlight.h"

#include "board/turn/TurnController.h"
#include "core/tween/CommonOperations.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"

#include <array>

namespace game
{
namespace
{
constexpr float swingReach = 3.0f;
constexpr float approachReach = 5.0f;
constexpr float shareBeforeArrival = 0.8f;
constexpr float crouchSeconds = 0.2f;
constexpr float crouchDepth = 0.1f;
constexpr float scaleOnArrival = 0.5f;
// Each swing's share of a cycle: the widest swing, from one side right across to the other, gets
// the most time.
constexpr std::array swingShares{0.16f, 0.32f, 0.24f, 0.16f, 0.08f};
}

void CurvedFlight::SetAlpha(float alpha)
{
    sprite->color.a = alpha;
}

void CurvedFlight::ResetPicture()
{
    spriteTransform = Owner().Child(0);
    sprite = spriteTransform->GetComponent<SpriteRenderer>();
    spriteTransform->SetLocalScale(Vec3(1.0f));
    spriteTransform->SetLocalPosition(Vec3(0.0f));
    spriteTransform->SetLocalEuler(Vec3(0.0f));
    SetAlpha(1.0f);
    isArriving = false;
}

// Each call needs its EndCollecting, or the turn's counter stays raised.
void CurvedFlight::BeginCollecting()
{
    if (const auto turn = SceneController::Turn())
        turn->IncreaseCollectCounter();
}

void CurvedFlight::EndCollecting()
{
    if (const auto turn = SceneController::Turn())
        turn->DicreaseCollectCounter();
}

BezierPath CurvedFlight::PathTo(Vec3 end, Vec2 approach, float nearer) const
{
    Vec3 start = Owner().Position();
    // Both ends get the same depth, so the curve is flat in z.
    start.z = end.z = std::min(start.z, end.z) - nearer;
    const Vec3 swing(end.x > start.x ? -1.0f : 1.0f, 1.0f, 0.0f);
    // From (0, 0) to (4, 6) with an approach of (1, 0), the control points are (-3, 3) and (9, 6):
    // first up and to the left, then in from the right.
    return BezierPath({start, start + swing * swingReach, end + Vec3(approach, 0.0f) * approachReach, end});
}

Routine CurvedFlight::Follow(BezierPath path, float time)
{
    // Capturing by reference works because the path, a by-value parameter, lives in this coroutine
    // until the awaited steps are over.
    co_await CommonOperations::EachFrame(time, [&](float ratio) {
        const Vec3 point = path.GetPoint(ratio);
        Owner().SetPosition({Vec2(point), DepthAt(ratio, point.z)});
        isArriving = ratio > shareBeforeArrival;
    });
}

Routine CurvedFlight::Crouch(Vec3 scale)
{
    return Reshape(scale, -crouchDepth, crouchSeconds);
}

Routine CurvedFlight::Reshape(Vec3 scale, float height, float time)
{
    // Starting from the present shape lets one Reshape follow another without a jump.
    const Vec3 startScale = spriteTransform->LocalScale();
    const Vec3 startPosition = spriteTransform->LocalPosition();
    co_await CommonOperations::EachFrame(time, [&](float ratio) {
        spriteTransform->SetLocalScale(Lerp(startScale, scale, ratio));
        spriteTransform->SetLocalPosition(Lerp(startPosition, Vec3(0.0f, height, 0.0f), ratio));
    });
}

Routine CurvedFlight::Vibrating(float cycle, float wideDegrees, float narrowDegrees)
{
    const std::array angles{0.0f, wideDegrees, -wideDegrees, narrowDegrees, -narrowDegrees, 0.0f};
    // isArriving is looked at only between swings, so a swing under way is finished first.
    for (std::size_t swing = 0; !isArriving; swing = (swing + 1) % swingShares.size())
        co_await CommonOperations::Rotating(spriteTransform, angles[swing], angles[swing + 1], swingShares[swing] * cycle);
}

Routine CurvedFlight::Shrink(float time, float delay)
{
    return CommonOperations::Scaling(spriteTransform, 1.0f, scaleOnArrival, time, false, false, delay);
}

Routine CurvedFlight::Fade(float alpha, float time, float delay)
{
    return CommonOperations::ChangeAlpha(sprite, 1.0f, alpha, time, false, false, delay);
}
}
