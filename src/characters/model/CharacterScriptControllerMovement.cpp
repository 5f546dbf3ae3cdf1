#include "characters/animator/AnimatorProperties.h"
#include "characters/base/SideRoutines.h"
#include "characters/model/CharacterScriptController.h"
#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "engine/animation/Animator.h"
#include "engine/figure/Figure.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "map/LocationMapController.h"
#include "map/areas/PositionCalculator.h"

// How a model figure walks: each step straight or round a corner in six short segments, turning as it goes, stepping
// aside for others in its way, and turning to rest at the end.

namespace game
{
namespace
{

constexpr int cornerSegments = 6;
/// A turn asked for by a walk's end takes this share of a step.
constexpr float restingTurnShare = 1.0f / 3.0f;
constexpr float restingYaw = 45.0f;
/// Sidesteps are tried at these multiples of this many degrees, from the widest one side to the widest the other.
constexpr float sidestepDegrees = 30.0f;
constexpr int widestSidestep = 2;
constexpr float sidestepPauseMin = 0.5f;
constexpr float sidestepPauseMax = 0.6f;
constexpr float blockedPauseMin = 5.0f;
constexpr float blockedPauseMax = 10.0f;
constexpr float waitIdleFadeSeconds = 0.2f;
constexpr float clickStopFadeSeconds = 1.0f;
constexpr float hiddenStopFadeSeconds = 0.01f;
constexpr float stopFadeSeconds = 0.5f;
constexpr float noTurn = 0.1f;
constexpr const char* figuresTags[] = {"Character", "Player"};

/// Puts the turn signal back to rest however a turn ends, so that a turn cut short by a walk or a stop leaves the feet
/// still.
class TurnSignalReset
{
public:
    explicit TurnSignalReset(Ref<Animator> animator) : animator(std::move(animator)) {}
    TurnSignalReset(const TurnSignalReset&) = delete;
    TurnSignalReset& operator=(const TurnSignalReset&) = delete;
    ~TurnSignalReset()
    {
        if (animator)
            animator->SetFloat(AnimatorProperties::Rotation, 0.0f);
    }

private:
    Ref<Animator> animator;
};

/// How far each corner point of a step lies off the straight line, towards the corner.
constexpr std::array<float, cornerSegments> cornerPull{0.5f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f};

bool IsZero(Vec3 vector)
{
    return vector == Vec3(0.0f);
}

}

Routine CharacterScriptController::StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint,
                                             PointInArray finishPoint, bool runMoveCoroutine, bool isChangeMap,
                                             bool /*isClickMove*/)
{
    co_await While([this] { return animator && animator->IsInTransition(); });
    co_await While([this] { return isAction; });
    // Off a bench first, onto the cell before it, from which the walk sets out.
    if (bench)
    {
        benchRoutine.Stop();
        co_await StepOffBench();
        startPoint = currentPoint;
    }
    if (isSit && animator && animator->GetBool(AnimatorProperties::Sit))
    {
        animator->SetBool(AnimatorProperties::Sit, false);
        NoteSit(false);
    }
    co_await CharacterBaseScriptController::StartMove(currentScriptPriority, time, startPoint, finishPoint, runMoveCoroutine,
                                                      isChangeMap, false);
}

Routine CharacterScriptController::StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint,
                                             PointInArray finishPoint, Vec2 /*targetPosition*/)
{
    co_await StartMove(currentScriptPriority, time, startPoint, finishPoint, false, false, false);
    if (IsPathNotEmpty() && !lifeTimeCoroutinePref.IsRunning())
        lifeTimeCoroutinePref = StartCoroutine(LifeTimeCoroutine(true));
}

Routine CharacterScriptController::LifeTimeCoroutine(bool objectMove)
{
    if (path.empty())
        co_return;
    // A turn that a scene asked for ends as the figure sets off, which turns it its own way.
    coroutines().Stop(CoroutineType::Rotate);
    SetAnimation("Move", 0, true);
    co_await Until([this] { return !animator || IsWalkingAnimation(); });
    lifeTimeCoroutinePref = StartCoroutine(CharacterBaseScriptController::LifeTimeCoroutine(objectMove));
    co_await lifeTimeCoroutinePref;
}

void CharacterScriptController::SetDefaultMoveValues()
{
    isAction = true;
    targetPositionsQueue = {};
}

void CharacterScriptController::CalcVectors(Vec3 startPosition, Vec3 /*targetPosition*/)
{
    if (moveVector == moveVectorSecond || IsZero(moveVectorSecond))
        return;
    const Vec3 sum = moveVector + moveVectorSecond;
    const Vec3 pull = (moveVector - moveVectorSecond) / static_cast<float>(cornerSegments);
    for (int i = 1; i <= cornerSegments; ++i)
        targetPositionsQueue.push(startPosition - sum * (static_cast<float>(i) / cornerSegments) -
                                  cornerPull.at(static_cast<std::size_t>(i - 1)) * pull);
}

float CharacterScriptController::SegmentTime(float time, Vec3 segment) const
{
    return time * glm::length(Vec2(segment.x * oneMoveVector.x, segment.y * oneMoveVector.y));
}

Routine CharacterScriptController::WalkSegment(Vec3 target, bool objectMove, float time)
{
    const Vec3 start = mySceneObject->Position();
    currentRotation = ModelRotation();
    Vec3 segment = target - start;
    co_await CheckRayCoroutine(segment, objectMove);
    if (!IsZero(translateVector))
    {
        segment += translateVector;
        target += translateVector;
        translateVector = Vec3(0.0f);
    }
    // The step's tween ends with the step, however the step ends.
    SideRoutines tween;
    co_await tween.Add(coroutines().Start(CoroutineType::Move, MoveCoroutine(start, target, SegmentTime(time, segment))));
}

Routine CharacterScriptController::Move(bool objectMove)
{
    const float time = stepTime;
    SetDefaultMoveValues();
    CalcVectors(mySceneObject->Position(), Vec3(0.0f));
    if (!targetPositionsQueue.empty())
        while (!targetPositionsQueue.empty())
        {
            const Vec3 point = targetPositionsQueue.front();
            targetPositionsQueue.pop();
            co_await WalkSegment(point, objectMove, time);
        }
    else
        co_await WalkSegment(mySceneObject->Position() - moveVector, objectMove, time);

    SetAnimationRotation(true, 0);
    if (IsPathNotEmpty())
    {
        isAction = false;
        co_return;
    }
    co_await CheckFinishMove(time);
    if (IsPathNotEmpty())
    {
        // A new walk was asked for while this one came to its end.
        SetAnimation("Move", 0, false);
        co_await Until([this] { return !animator || IsWalkingAnimation(); });
    }
    isAction = false;
}

Routine CharacterScriptController::MoveCoroutine(Vec3 startPosition, Vec3 targetPosition, float time)
{
    const float turnTime = std::min(rotateTime, time);
    const Quat from = ModelRotation();
    const Quat to = GetRotationWhileMoving(startPosition, targetPosition);
    const auto paused = [this] { return MovePauseCondition(); };
    // The move and the turn run side by side, and end with this routine: a stopped step neither moves nor turns on.
    SideRoutines tweens;
    const RoutineHandle moving = tweens.Add(StartCoroutine(
        CommonOperations::Moving(mySceneObject, startPosition, targetPosition, time, false, false, false, 0, paused)));
    movingCoroutine = moving;
    const RoutineHandle turning = tweens.Add(StartCoroutine(TurnModel(from, to, turnTime)));
    co_await moving;
    co_await turning;
    currentRotation = to;
}

Routine CharacterScriptController::TurnModel(Quat from, Quat to, float time)
{
    float t = 0.0f;
    while (t < time)
    {
        if (!MovePauseCondition())
        {
            SetModelRotation(glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, t / time)));
            t += Time::Delta();
        }
        co_await NextFrame();
    }
    SetModelRotation(to);
}

Vec3 CharacterScriptController::GetLookVector(Vec3 startPosition, Vec3 targetPosition)
{
    const float dx = startPosition.x - targetPosition.x;
    const float dy = startPosition.y - targetPosition.y;
    const float sign = startPosition.z - targetPosition.z > 0 ? 1.0f : -1.0f;
    return {dx, dy, sign * std::min(std::abs(dx), std::abs(dy))};
}

Quat CharacterScriptController::GetRotationWhileMoving(Vec3 startPosition, Vec3 targetPosition)
{
    // The model faces the way it goes: yaw 0 looks down the screen at the one who plays, 90 to the left, 180 up.
    const Vec3 look = GetLookVector(startPosition, targetPosition);
    if (look.x == 0.0f && look.y == 0.0f)
        return ModelRotation();
    return YawRotation(glm::degrees(std::atan2(look.x, look.y)));
}

bool CharacterScriptController::CheckRay(Vec3 direction)
{
    const Vec3 position = mySceneObject->Position();
    const Vec2 along(direction.x + translateVector.x, direction.y + translateVector.y);
    const float length = glm::length(direction);
    if (length <= 0.0f)
        return false;
    static const std::uint32_t figuresOnly = LayerMask({charactersLayer});
    for (const RaycastHit2D& hit : Physics2D::RaycastAll({position.x, position.y}, along, length, figuresOnly))
    {
        if (!hit.collider || hit.collider == collider || hit.distance == 0.0f)
            continue;
        if (hit.collider->OwnerRef() == mySceneObject)
            continue;
        // One whom a scene keeps out of sight where it stands is in nobody's way, nor one seated on a bench, off the way.
        if (const auto other = hit.collider->GetComponentInParent<CharacterBaseScriptController>(); other && other->isHidden())
            continue;
        if (const auto other = hit.collider->GetComponentInParent<CharacterScriptController>(); other && other->IsOnBench())
            continue;
        const std::string& tag = hit.tag();
        if (std::ranges::any_of(figuresTags, [&tag](const char* figureTag) { return tag == figureTag; }))
            return true;
    }
    return false;
}

Vec3 CharacterScriptController::CalcTranslateVector(Vec3 direction, float angle)
{
    const float radians = glm::radians(angle);
    const Vec3 turned{direction.x * std::cos(radians) - direction.y * std::sin(radians),
                      direction.x * std::sin(radians) + direction.y * std::cos(radians), direction.z};
    return turned - direction;
}

Routine CharacterScriptController::CheckRayCoroutine(Vec3 direction, bool /*objectMove*/)
{
    translateVector = Vec3(0.0f);
    if (!CheckRay(direction))
        co_return;
    translateVector = CalcTranslateVector(direction, sidestepDegrees);
    if (!CheckRay(direction + translateVector))
        co_return;
    // Someone stands in the way: wait a moment before each try, from one side round to the other.
    for (int i = widestSidestep; i >= -widestSidestep; --i)
    {
        translateVector = Vec3(0.0f);
        co_await WaitIdle(Random::Life().Range(sidestepPauseMin, sidestepPauseMax));
        translateVector = CalcTranslateVector(direction, sidestepDegrees * static_cast<float>(i));
        if (!CheckRay(direction + translateVector))
            break;
    }
    if (moveCoroutinePref)
        SetAnimation("Move", 0, false);
}

Routine CharacterScriptController::WaitIdle(float time)
{
    if (animator)
    {
        animator->CrossFadeInFixedTime(AnimatorProperties::Idle, waitIdleFadeSeconds);
        co_await Until([this] { return CompareAnimationName(AnimatorProperties::Idle); });
    }
    co_await Seconds(time);
}

Routine CharacterScriptController::CheckFinishMove(float time)
{
    float resting = static_cast<float>(targetRotationAngle);
    if (targetRotationAngle == 0)
        resting = YawOf(currentRotation) <= 180.0f ? restingYaw : -restingYaw;
    SetAnimation("Idle", 0, false);
    if (!isChangeMapMove)
    {
        if (isFlying)
        {
            co_await Until([this] { return CompareAnimationName(AnimatorProperties::Idle); });
            co_await RotateCoroutine(static_cast<int>(resting), flyTime);
        }
        else
            co_await RotateCoroutine(static_cast<int>(resting), time * restingTurnShare);
    }
    moveVector = Vec3(0.0f);
    moveVectorSecond = Vec3(0.0f);
    isChangeMapMove = false;
    if (ComparePriority(ScriptsPriority::Click))
        SetScriptPriority(ScriptsPriority::Free);
}

Routine CharacterScriptController::RotateCoroutine(int angle, float time)
{
    float t = 0.0f;
    currentRotation = ModelRotation();
    targetRotation = YawRotation(static_cast<float>(angle));
    const float turnAmount = DeltaAngle(ModelYaw(), static_cast<float>(angle));
    SetAnimationRotation(false, angle);
    const Quat to = glm::dot(currentRotation, targetRotation) < 0 ? -targetRotation : targetRotation;
    const TurnSignalReset signalAtRest(hasRotationParameter ? animator : nullptr);
    while (t < time)
    {
        SetModelRotation(
            glm::normalize(glm::lerp(currentRotation, to, std::clamp(Functions::SmoothLerp2(t / time), 0.0f, 1.0f))));
        if (hasRotationParameter && animator)
            animator->SetFloat(AnimatorProperties::Rotation,
                               turnAmount / time *
                                   (0.5f + 0.5f * std::sin(2.0f * glm::pi<float>() * t / time - glm::half_pi<float>())));
        t += Time::Delta();
        co_await NextFrame();
    }
    SetModelRotation(targetRotation);
    SetAnimationRotation(true, 0);
}

bool CharacterScriptController::CheckCharacterIfObjectBuzy()
{
    const Vec3 position = mySceneObject->Position();
    return CheckRay(pointXY - position) || (!IsZero(moveVectorSecond) && CheckRay(pointXYSecond - position));
}

Routine CharacterScriptController::StopCharacterIfObjectBuzy()
{
    co_await WaitIdle(Random::Life().Range(blockedPauseMin, blockedPauseMax));
    if (IsPathNotEmpty())
        SetAnimation("Move", 0, false);
}

void CharacterScriptController::SetPositionAndRotation(float x, float y, float rotation, int xInt, int yInt)
{
    CharacterBaseScriptController::SetPositionAndRotation(x, y, rotation, xInt, yInt);
    if (std::abs(rotation) > noTurn && (model || modelTransform))
        SetModelYaw(rotation);
}

void CharacterScriptController::SetPositionAndRotation(int x, int y, float rotation)
{
    CharacterBaseScriptController::SetPositionAndRotation(x, y, rotation);
    if (std::abs(rotation) > noTurn && (model || modelTransform))
        SetModelYaw(rotation);
}

void CharacterScriptController::OnLateUpdate()
{
    KeepDepthAtFeet();
}

void CharacterScriptController::KeepDepthAtFeet()
{
    if (isFlying || keepSavedZ || followsObject || bench || benchRoutine.IsRunning() ||
        !LocationMapController::partMaps.contains(currentMapName))
        return;
    const Ref<SceneObject> body = myTransform ? myTransform : OwnerRef();
    if (!body)
        return;
    PositionCalculator calculator(currentMapName);
    const Vec3 cell = calculator.Get(currentPoint.x, currentPoint.y);
    const Vec3 at = body->Position();
    // A row of cells lies one step of depth behind the next; the feet are so many rows before or behind the middle.
    const float depth = cell.z + (at.y - cell.y) / LocationMapController::engineTileHeight;
    if (at.z != depth)
        body->SetPosition({at.x, at.y, depth});
}

void CharacterScriptController::SetAnimationRotation(bool /*useCurrentRotation*/, int /*angle*/)
{
    currentRotation = ModelRotation();
}

void CharacterScriptController::StopAllAction(bool isClick, bool setIdle, const std::string& animationName)
{
    // A figure that another scene sat down stays seated through the stop of one that did not, and rests seated.
    const bool keepSit = KeepsSitThroughStop();
    const std::string seatedRest = bench ? "BenchIdle" : "SitIdle";
    const std::string restAnimation = keepSit && animationName == "Idle" ? seatedRest : animationName;
    benchRoutine.Stop();
    if (!keepSit)
        LeaveBenchAtOnce();
    if (animator)
    {
        if (isSit && animator->GetBool(AnimatorProperties::Sit) && !keepSit)
        {
            animator->SetBool(AnimatorProperties::Sit, false);
            NoteSit(false);
        }
        if (isLie && animator->GetBool(AnimatorProperties::Lie))
            animator->SetBool(AnimatorProperties::Lie, false);
        // A pose that a command holds (stirring, a wind, a long cast) ends with the figure's actions; held on, it would
        // take the figure straight back from its rest into the pose, and its sound with it.
        for (const NameHash held : {AnimatorProperties::Spoon, AnimatorProperties::Wind, AnimatorProperties::CastStand,
                                    AnimatorProperties::CastSit, AnimatorProperties::CastLong, AnimatorProperties::CastLong2})
            animator->SetBool(held, false);
        animator->ResetTrigger(AnimatorProperties::IsMove);
        animator->ResetTrigger(AnimatorProperties::IsTalk);
    }
    AppearAndDisappearNeededMeshes();
    CharacterBaseScriptController::StopAllAction(isClick, setIdle, animationName);
    if (animator)
    {
        if (isClick)
        {
            if (!CompareAnimationName(restAnimation))
                animator->CrossFadeInFixedTime(restAnimation, clickStopFadeSeconds);
        }
        else if (setIdle)
            animator->CrossFadeInFixedTime(restAnimation, isHidden() ? hiddenStopFadeSeconds : stopFadeSeconds);
    }
    isAction = false;
}

Quat CharacterScriptController::ModelRotation() const
{
    return YawRotation(ModelYaw());
}

void CharacterScriptController::SetModelRotation(const Quat& rotation)
{
    SetModelYaw(YawOf(rotation));
}

}
