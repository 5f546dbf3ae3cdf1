/*
 * Carries a figure through the air to the cells queued in path. Both StartMove overloads wait
 * until isAction clears, append a cell's centre and start LifeTimeCoroutine if none is running;
 * that loop takes the cells in order and awaits Move for each. Move slides the owner along the
 * ground and lifts only the body bone, so position and height are separate throughout. The loop
 * must set moveVector before it starts Move, which takes the length of the leg from it. The shadow
 * follows the height, and its resting look is kept aside so that it can be restored after a
 * landing or a stop.
 */
#include "characters/flying/FlyingObjectScriptController.h"

#include "characters/animator/AnimatorProperties.h"
#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/areas/PathNode.h"
#include "map/areas/PositionCalculator.h"

// A flier goes straight to its cell in hops: it turns, rises as high as the way is long, glides while its shadow fades
// and widens, lands a moment before it arrives and turns to rest.

namespace game
{
namespace
{

/// A hop rises this high for every cell diagonal that it crosses.
constexpr float riseFactor = 5.0f;
// The shadow's x and y scale at the top of a hop; its z goes to 1.
constexpr float highestShadowScale = 1.4f;
constexpr float shadowReturnSeconds = 1.0f;
constexpr float commandFadeSeconds = 0.5f;
constexpr float darkCommandExtraSeconds = 0.1f;
constexpr float magicDisappearDelaySeconds = 1.0f;
// In degrees: a flier with no targetRotationAngle comes to rest at this yaw or at its negative.
constexpr float restingYaw = 45.0f;
/// The bone that carries the whole drawn body, which a hop lifts off its ground point.
constexpr const char* bodyBone = "Hips";

}

void FlyingObjectScriptController::Describe(Description<FlyingObjectScriptController>& d)
{
    d.Inherit<CharacterScriptController>();
    d.Field("yDelta", &FlyingObjectScriptController::yDelta);
    d.Field("downTime", &FlyingObjectScriptController::downTime);
}

FlyingObjectScriptController::FlyingObjectScriptController() = default;
FlyingObjectScriptController::~FlyingObjectScriptController() = default;

void FlyingObjectScriptController::OnWake()
{
    // A flier takes no cells, from the very start.
    isFlying = true;
    // The flag is set before this call, so the base's own waking already finds a flier.
    CharacterScriptController::OnWake();
}

// Looked up on first use and then kept. While the bone is not found, each call searches again,
// ModelHeight gives zero and SetModelHeight does nothing.
Ref<SceneObject> FlyingObjectScriptController::Body()
{
    if (!body)
        body = Owner().Find(bodyBone);
    return body;
}

Vec3 FlyingObjectScriptController::ModelHeight()
{
    const auto lifted = Body();
    return lifted ? lifted->LocalPosition() : Vec3(0.0f);
}

void FlyingObjectScriptController::SetModelHeight(Vec3 height)
{
    if (const auto lifted = Body())
        lifted->SetLocalPosition(height);
}

// The time and the start point go unused: Move works out the duration from the distance, starting
// wherever the flier then is.
Routine FlyingObjectScriptController::StartMove(ScriptsPriority /*currentScriptsPriority*/, float time, PointInArray startPoint,
                                                PointInArray finishPoint, bool runMoveCoroutine, bool isChangeMap,
                                                bool /*isClickMove*/)
{
    co_await While([this] { return isAction; });
    co_await OwlMove(time, startPoint, finishPoint, runMoveCoroutine, isChangeMap, false);
}

Routine FlyingObjectScriptController::OwlMove(float /*time*/, PointInArray /*startPoint*/, PointInArray finishPoint,
                                              bool runMoveCoroutine, bool isChangeMap, bool /*isClickMove*/)
{
    isChangeMapMove = false;
    if (finishPoint == currentPoint)
        co_return;
    co_await While([this] { return isAction; });
    if (!runMoveCoroutine)
        co_return;
    // A cell that the area does not hold is nowhere to fly to.
    const auto area = LocationMapController::GetPartMapToMove(currentMapName, true);
    PathNode* cell = area ? area->GetTile(finishPoint) : nullptr;
    if (!cell)
        co_return;
    // Only a pointer to the area's own cell is queued, so the cell has to outlive the flight.
    path.push_back(&cell->Part(DirPart::Center));
    // Set after the wait above, because the leg that was waited for clears this flag as it ends.
    isChangeMapMove = isChangeMap;
    // A running loop finds the new cell in path by itself; a second loop would fly the same figure
    // twice at once.
    if (!lifeTimeCoroutinePref.IsRunning())
        lifeTimeCoroutinePref = StartCoroutine(LifeTimeCoroutine(false));
}

// Flies to the cell finishPoint on the current map without asking the area for it; the target
// position goes unused.
Routine FlyingObjectScriptController::StartMove(ScriptsPriority /*currentScriptsPriority*/, float /*time*/,
                                                PointInArray /*startPoint*/, PointInArray finishPoint, Vec2 /*targetPosition*/)
{
    isChangeMapMove = false;
    if (finishPoint == currentPoint)
        co_return;
    co_await While([this] { return isAction; });
    // A cell of its own, so that the area's record of the cell is not touched.
    if (!ownCalculator)
        ownCalculator = std::make_unique<PositionCalculator>(currentMapName);
    *ownCalculator = PositionCalculator(currentMapName);
    // The calculator is assigned in place, so its address stays good for cells made earlier. The
    // node is held by unique_ptr, so it does not move when ownCells grows and the pointer queued
    // in path stays valid.
    auto& leg = ownCells.emplace_back(std::make_unique<PathNode>(finishPoint, 0, false, ownCalculator.get()));
    path.push_back(&leg->Part(DirPart::Center));
    if (!lifeTimeCoroutinePref.IsRunning())
        lifeTimeCoroutinePref = StartCoroutine(LifeTimeCoroutine(true));
}

// Turns the flier and starts its flying animation once, then flies the queued cells one after
// another, including those added on the way.
Routine FlyingObjectScriptController::LifeTimeCoroutine(bool /*objectMove*/)
{
    if (!path.empty())
    {
        // A turn that a scene asked for ends as the flier sets off, which turns it its own way.
        coroutines().Stop(CoroutineType::Rotate);
        const Vec3 next = path.front()->Position();
        if (!CompareAnimationName(AnimatorProperties::Move))
        {
            co_await StartRotation(flyTime, next);
            SetAnimation("Move", 0, false);
            isDown = false;
            // Without an animator IsWalkingAnimation is false for good, so that case has to end
            // the wait by itself.
            co_await Until([this] { return !animator || IsWalkingAnimation(); });
        }
    }
    while (!path.empty())
    {
        PathNodePart* next = path.front();
        const Vec3 point = next->Position();
        // The destination counts as the current cell from the moment the leg sets off, so a
        // further request for the same cell returns early.
        currentPoint = next->Parent().TilePosition;
        // Taken out before the leg is flown, so that at its end path holds just the cells still to
        // come.
        path.erase(path.begin());
        // Points from the target back to the flier; Move uses its x and y for the length of the
        // leg.
        moveVector = Owner().Position() - point;
        moveCoroutinePref = StartCoroutine(Move(point));
        co_await moveCoroutinePref;
    }
    lifeTimeCoroutinePref = {};
    // The queue points into these cells, so they are released once it is empty.
    if (path.empty())
        ownCells.clear();
}

// Flies one leg and holds isAction from start to finish, which keeps new moves waiting. The last
// leg of a flight within an area also includes the landing turn.
Routine FlyingObjectScriptController::Move(Vec3 targetPosition)
{
    isAction = true;
    const Vec3 start = Owner().Position();
    const Vec3 modelStart = ModelHeight();
    currentRotation = ModelRotation();
    const float length = glm::length(Vec2(moveVector.x, moveVector.y));
    // Flight time grows with the ground distance: a leg of two oneMoveVectorLength takes twice
    // flyTime. A difference in z does not count.
    const float flight = flyTime * length / oneMoveVectorLength;
    // This comes to a height of 1.1 for each oneMoveVectorLength: five of them give 5.5, ten give
    // 11.
    yDelta = {0.0f, length * 5.5f / (oneMoveVectorLength * riseFactor), 0.0f};
    // The turn takes the first third of the flight, so a leg of 3 seconds has turned after 1.
    const float turn = flight / 3.0f;
    // The shadow goes back to the flier's own at rest, not to what an unfinished return had made of it.
    if (!shadowAloft && !shadowAlphaReturn.IsRunning() && !shadowScaleReturn.IsRunning())
        RememberRestingShadow();
    // Both returns write the same colour and scale as the loop below, so they have to end first.
    shadowAlphaReturn.Stop();
    shadowScaleReturn.Stop();
    shadowAloft = true;
    const float shadowStartAlpha = restingShadowAlpha;
    const Vec3 shadowStartScale = restingShadowScale;
    const Vec3 shadowWidest(highestShadowScale, highestShadowScale, 1.0f);
    // Copied, because a new request to move can clear the member while this leg is still in the
    // air.
    const bool changingArea = isChangeMapMove;
    const Quat look = GetRotationWhileMoving(start, targetPosition);
    const bool turns = GetLookVector(targetPosition) != Vec3(0.0f);

    float t = 0.0f;
    float turned = 0.0f;
    while (t < flight)
    {
        // A pause holds the clock, the turn and the position together, while the loop keeps
        // yielding each frame.
        if (!isPaused)
        {
            if (turns && turn > 0.0f)
            {
                // A quaternion and its negative are the same rotation; taking the sign nearer to
                // the start makes the blend go the short way round.
                const Quat to = glm::dot(currentRotation, look) < 0 ? -look : look;
                SetModelRotation(glm::normalize(glm::lerp(currentRotation, to, std::clamp(turned / turn, 0.0f, 1.0f))));
                turned += Time::Delta();
            }
            // A leg out of the area climbs through its first half and then stays up. A hop follows
            // half a sine wave: zero at the start, yDelta at half time and zero again at the end.
            if (changingArea)
                SetModelHeight(Lerp(Vec3(0.0f), yDelta, std::clamp(t / (flight * 0.5f), 0.0f, 1.0f)));
            else if (glm::length(modelStart) < 1.0f)
                SetModelHeight(yDelta * std::sin(glm::pi<float>() * t / flight));
            else
                // Raised by an earlier flight out of an area: it glides back down to its ground point.
                SetModelHeight(Lerp(modelStart, Vec3(0.0f), t / flight));
            Owner().SetPosition(Lerp(start, targetPosition, std::clamp(t / flight, 0.0f, 1.0f)));
            if (shadow && yDelta.y > 0.0f)
            {
                // The share of the full height reached. At 0.5 the shadow has half its resting
                // alpha, and a resting scale of 1 has widened to 1.2. The test for a height above
                // zero guards this division.
                const float k = std::clamp(ModelHeight().y / yDelta.y, 0.0f, 1.0f);
                shadow->color.a = Lerp(shadowStartAlpha, 0.0f, k);
                shadow->Owner().SetLocalScale(Lerp(shadowStartScale, shadowWidest, k));
            }
            // With a downTime of 1 and a flight of 4 seconds, the landing begins once t passes 3;
            // a flight shorter than downTime begins it on the first step.
            if (!changingArea && !isDown && flight - t < downTime)
            {
                isDown = true;
                SetAnimation("Idle", 0, false);
            }
            t += Time::Delta();
        }
        co_await NextFrame();
    }

    // The last step of the loop stops short of the end, so the exact target is set here.
    Owner().SetPosition(targetPosition);
    if (shadow)
    {
        shadowAlphaReturn =
            StartCoroutine(CommonOperations::ChangeAlpha(shadow, shadow->color.a, shadowStartAlpha, shadowReturnSeconds));
        shadowScaleReturn = StartCoroutine(
            CommonOperations::Scaling(shadow->OwnerRef(), shadow->Owner().LocalScale(), shadowStartScale, shadowReturnSeconds));
    }
    // From here on the running returns, rather than this flag, tell that the shadow is not yet at
    // rest.
    shadowAloft = false;
    // After a leg out of the area the body stays raised; the next leg within an area brings it
    // down.
    if (!changingArea)
        SetModelHeight(Vec3(0.0f));
    if (IsPathNotEmpty() || changingArea)
    {
        isChangeMapMove = false;
        isAction = false;
        co_return;
    }
    co_await CheckFinishMove(flight);
    // A cell queued during the landing turn is flown by the waiting loop, which does not restart
    // the animation, so the take-off is made here.
    if (IsPathNotEmpty())
    {
        SetAnimation("Move", 0, false);
        isDown = false;
        co_await Until([this] { return !animator || IsWalkingAnimation(); });
    }
    isChangeMapMove = false;
    isAction = false;
}

// Brings a flier down to Idle and turns it to its resting yaw. A targetRotationAngle other than 0
// is used as it stands.
Routine FlyingObjectScriptController::CheckFinishMove(float /*time*/)
{
    float resting = static_cast<float>(targetRotationAngle);
    if (targetRotationAngle == 0)
    {
        const float yaw = YawOf(currentRotation);
        // A yaw of 270 rests at -45 and one of 90 at 45; exactly 0 or 180 gives 45 as well.
        resting = yaw > 180.0f && yaw < 360.0f ? -restingYaw : restingYaw;
    }
    if (!isChangeMapMove)
    {
        if (!isDown)
        {
            isDown = true;
            SetAnimation("Idle", 0, false);
        }
        co_await Until([this] { return !animator || CompareAnimationName(AnimatorProperties::Idle); });
        co_await RotateCoroutine(static_cast<int>(resting), flyTime);
    }
    moveVector = Vec3(0.0f);
    moveVectorSecond = Vec3(0.0f);
}

Routine FlyingObjectScriptController::StartRotation(float rotateTime, Vec3 targetPosition)
{
    float elapsed = 0.0f;
    currentRotation = ModelRotation();
    const Vec3 lookVector = GetLookVector(targetPosition);
    // There is no direction to face when the target has the flier's own x and y.
    if (lookVector == Vec3(0.0f))
        co_return;
    const Quat look = GetRotationWhileMoving(Owner().Position(), targetPosition);
    // The Rotation parameter follows the speed of this turn: the mean rate times a curve that goes
    // from 0 up to 1 at half time and back to 0. A turn of 90 degrees in half a second peaks at
    // 180.
    const float turnAmount = DeltaAngle(YawOf(currentRotation), YawOf(look));
    const Quat to = glm::dot(currentRotation, look) < 0 ? -look : look;
    while (elapsed < rotateTime)
    {
        if (!isPaused)
        {
            const float x = elapsed / rotateTime;
            SetModelRotation(glm::normalize(glm::lerp(currentRotation, to, std::clamp(Functions::SmoothLerp2(x), 0.0f, 1.0f))));
            if (hasRotationParameter && animator)
                animator->SetFloat(AnimatorProperties::Rotation,
                                   turnAmount / rotateTime *
                                       (0.5f + 0.5f * std::sin(2.0f * glm::pi<float>() * x - glm::half_pi<float>())));
            elapsed += Time::Delta();
        }
        co_await NextFrame();
    }
    currentRotation = ModelRotation();
    if (hasRotationParameter && animator)
        animator->SetFloat(AnimatorProperties::Rotation, 0.0f);
}

// The vector leads from the target back to the flier. Its z takes the sign of the height
// difference but the size of the smaller ground distance: dx 3 and dy -2 give 2 when the flier has
// the greater z and -2 when it has the smaller. A difference in z alone therefore gives a zero
// vector.
Vec3 FlyingObjectScriptController::GetLookVector(Vec3 targetPosition)
{
    const Vec3 p = Owner().Position();
    const float dx = p.x - targetPosition.x;
    const float dy = p.y - targetPosition.y;
    const float dz = p.z - targetPosition.z;
    float z = 0.0f;
    if (dz > 0.0f)
        z = std::min(std::abs(dx), std::abs(dy));
    else if (dz < 0.0f)
        z = std::max(-std::abs(dx), -std::abs(dy));
    return {dx, dy, z};
}

// Replaces the base's set of commands, so the sitting, lying and casting names have no special
// meaning here. Fades run even without an animator; other names need one, and an unlisted name is
// dropped while the flier moves. An external request without an external animator is handled as an
// ordinary one.
void FlyingObjectScriptController::PlayAnimation(const std::string& animationName, bool external, float seconds, float floatValue)
{
    if (external && externalAnimator)
    {
        externalAnimator->SetEnabled(true);
        externalAnimator->CrossFadeInFixedTime(animationName, commandFadeSeconds);
        return;
    }
    if (animationName == "Appear")
        StartAppear(seconds);
    else if (animationName == "Disappear")
        StartDisappear(seconds);
    else if (animationName == "MagicAppear")
        MagicAppear(seconds);
    else if (animationName == "MagicDisappear")
        MagicDisappear(seconds);
    else if (animationName == "SetDark")
        StartCoroutine(SetDark(seconds + darkCommandExtraSeconds, floatValue));
    else if (!animator)
        return;
    else if (animationName == "setDown")
        animator->CrossFadeInFixedTime(AnimatorProperties::Down, seconds);
    else if (!IsWalkingAnimation())
        animator->CrossFadeInFixedTime(animationName, commandFadeSeconds);
}

void FlyingObjectScriptController::MagicAppear(float seconds)
{
    if (animator)
        animator->CrossFadeInFixedTime("MagicAppear", seconds);
    StartAppear(seconds);
}

// The animation begins at once, while the fade is asked for with a delay of one second.
void FlyingObjectScriptController::MagicDisappear(float seconds)
{
    if (animator)
        animator->CrossFadeInFixedTime("MagicDisappear", seconds);
    StartWaitAndDisappear(magicDisappearDelaySeconds, seconds);
}

void FlyingObjectScriptController::StopAllAction(bool isClick, bool setIdle, const std::string& animationName)
{
    CharacterScriptController::StopAllAction(isClick, setIdle, animationName);
    // A flight cut short leaves the body bone lifted, so it is put back on the ground point here.
    SetModelHeight(Vec3(0.0f));
    // Down on its ground point, its shadow is the one it has at rest.
    if (shadowAloft || shadowAlphaReturn.IsRunning() || shadowScaleReturn.IsRunning())
    {
        // Stopped before the values are written, or a return still running would write over them
        // on its next step.
        shadowAlphaReturn.Stop();
        shadowScaleReturn.Stop();
        shadowAloft = false;
        if (shadow)
        {
            // A hidden flier's shadow is the fades' to show.
            if (!isHidden())
                shadow->color.a = restingShadowAlpha;
            shadow->Owner().SetLocalScale(restingShadowScale);
        }
    }
}

// Call it only while no leg or return is changing the shadow: a half-faded alpha taken here would
// become the one that later landings restore.
void FlyingObjectScriptController::RememberRestingShadow()
{
    if (!shadow)
        return;
    restingShadowAlpha = shadow->color.a;
    restingShadowScale = shadow->Owner().LocalScale();
}

}

template class engine::Registered<game::FlyingObjectScriptController>;
