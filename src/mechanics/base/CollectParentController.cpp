/*
 * Flies a group of collected objects from the board to their goal counter as one parent object.
 * Init gathers the copies under this parent and fixes the target; CollectItem then runs the whole
 * sequence and finally destroys copies and parent. Books first curve out of the board in Descent,
 * while everything else is squashed briefly; both continue with BezierWay. Descent leaves its
 * final heading in tangentVector, which shapes the second curve. The parent's name, taken from the
 * first copy, selects the target, sound, burst colour and route.
 */
#include "mechanics/base/CollectParentController.h"

#include "board/cells/CellController.h"
#include "board/files/Parametres.h"
#include "board/gems/NameBase.h"
#include "board/generation/GenerationController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "core/geometry/BezierPath.h"
#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "effects/pooled/ParticleController.h"
#include "engine/particles/ParticleSystem.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/CollectToBarController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr Vec3 aboveBoard{0.0f, 0.0f, -2.0f};
constexpr Vec3 aboveCounter{0.0f, 0.0f, -3.0f};
constexpr Vec3 dustOffset{-0.5f, 0.0f, 0.0f};
constexpr Color dustColor{0xe9 / 255.0f, 0xb6 / 255.0f, 0x2f / 255.0f};
constexpr Color potBurstColor{0.9f, 0.4f, 0.2f};
constexpr Color bookBurstColor{0.1f, 0.4f, 0.9f};

constexpr Vec3 squashedScale{1.2f, 0.8f, 1.0f};
constexpr float squashSeconds = 0.1f;

// Speeds are in units per nominal frame.
constexpr float flightAcceleration = 0.02f;
constexpr float flightTopSpeed = 0.3f;
constexpr float descentSpeed = 0.1f;
/// Over this last stretch the group shrinks to the size of the counter's icon.
constexpr float shrinkDistance = 3.0f;
constexpr float arrivalScale = 0.5f;
constexpr float sidewaysNudge = 0.1f;
/// How far books keep their heading, as a share of the way to the bar.
constexpr float headingShare = 0.4f;

constexpr float descentReach = 1.5f;
/// Below the bottom rows of a full-height board there is little room left on the screen.
constexpr float crampedDescentShare = 0.6f;
constexpr float crampedHeight = 2.0f;

/// At right angles to the vector in the plane.
Vec2 GetNormForVector(Vec2 v)
{
    // An axis-aligned vector would give a division by zero or a zero slope, so it gets the other
    // axis: (3, 0) gives (0, 1). Otherwise (2, 4) gives (1, -0.5) before normalizing, whose dot
    // product with it is 0.
    if (v.x == 0.0f || v.y == 0.0f)
        return Normalized(Vec2(v.x == 0.0f, v.y == 0.0f));
    return Normalized(Vec2(1.0f, -v.x / v.y));
}
}

void CollectParentController::Init(const std::vector<Ref<CollectToBarController>>& copies)
{
    list = copies;
    // The list must not be empty: at(0) throws otherwise, and the average below divides by its
    // size.
    direction = list.at(0)->direction;
    Owner().SetName(list[0]->namebaseName());

    Vec3 sum(0.0f);
    for (const auto& copy : list)
        sum += copy->Owner().Position();
    Owner().SetLocalScale(Vec3(1.0f));
    // The parent moves to the middle of the copies before they are attached; attached earlier,
    // they would be carried along by this move.
    Owner().SetPosition(sum / static_cast<float>(list.size()) + aboveBoard);
    for (const auto& copy : list)
        copy->Owner().SetParent(OwnerRef());

    // Looked up by the name set above, so the order matters. The target is read once and not
    // followed during the flight.
    targetPosition = SceneController::Goals()->GetPosition(Owner().Name()) + aboveCounter;
    // Zero means "no heading yet"; GetBezierOffset tests for it.
    tangentVector = Vec2(0.0f);
}

Routine CollectParentController::CollectItem()
{
    const Ref<TurnController> turn = SceneController::Turn();
    // The counter stays raised for the whole flight and is lowered once after it, so the two calls
    // must remain paired.
    turn->IncreaseCollectCounter();
    const std::vector<Ref<SceneObject>> trails = InstantiateCollectParticles();
    PlaySound();

    co_await StartCollect();

    turn->DicreaseCollectCounter();
    // The trails are children of the copies, so they are released before the copies are
    // destructed.
    for (const auto& trail : trails)
        if (const auto particles = trail ? trail->GetComponent<ParticleController>() : nullptr)
            particles->ActivateOrDisactivateAndLoseParent();
    turn->ExplodeCollect(targetPosition, GetBurstColor());
    for (auto copy = list.rbegin(); copy != list.rend(); ++copy)
        if (*copy)
            (*copy)->Destruct();
    Destroy(OwnerRef());
}

std::vector<Ref<SceneObject>> CollectParentController::InstantiateCollectParticles() const
{
    std::vector<Ref<SceneObject>> trails;
    // Without the effect the list stays empty and the flight goes on without trails.
    const auto dust = SceneController::Generation()->GetSceneObject("Effects", "StarDustParticle");
    if (!dust)
        return trails;
    for (const auto& copy : list)
    {
        const auto& trail = trails.emplace_back(Instantiate(dust, copy->OwnerRef()));
        trail->SetLocalPosition(dustOffset);
        // Only the tint is replaced; the effect keeps its own alpha.
        if (const auto particles = trail->GetComponent<ParticleSystem>())
            particles->startColor = dustColor.WithAlpha(particles->startColor.color().a);
    }
    return trails;
}

void CollectParentController::PlaySound() const
{
    const std::string& name = Owner().Name();
    if (name == NameBase::Emerland)
        SoundManager::instance()->PlayCollectEmerland();
    else if (name == NameBase::Book)
        SoundManager::instance()->PlayCollectBook();
    else if (name == NameBase::JellyStar)
        SoundManager::instance()->PlayCollectStar();
}

Color CollectParentController::GetBurstColor() const
{
    const std::string& name = Owner().Name();
    return name == NameBase::Pot ? potBurstColor : name == NameBase::Book ? bookBurstColor : Color::White();
}

Routine CollectParentController::StartCollect()
{
    if (Owner().Name() == NameBase::Book)
        co_await Descent();
    else
    {
        // Read before Squash changes it, so that the original scale can be restored.
        const Vec3 scale = Owner().LocalScale();
        co_await Squash();
        // Not awaited: the group regains its shape during the first tenth of a second of the
        // flight.
        StartCoroutine(CommonOperations::Scaling(OwnerRef(), squashedScale, scale, squashSeconds));
    }
    co_await BezierWay();
}

Routine CollectParentController::Squash()
{
    const Vec3 start = Owner().Position();
    // Sinks by the height lost to squashing, 1 - 0.8 = 0.2 of a cell. Scaling and moving take
    // equally long, so awaiting the move covers both.
    const Vec3 lowPoint = start - Vec3(0.0f, Parametres::cellSizeUnits.y * (1.0f - squashedScale.y), 0.0f);
    StartCoroutine(CommonOperations::Scaling(OwnerRef(), Owner().LocalScale(), squashedScale, squashSeconds));
    co_await CommonOperations::Moving(OwnerRef(), start, lowPoint, squashSeconds);
}

Routine CollectParentController::Descent()
{
    const Vec2 start = Owner().Position();
    const Vec2 end = start + GetDescentOffset();
    const Vec2 middle = (start + end) / 2.0f;
    const bool leavesSideways = direction == Direction::Left || direction == Direction::Right;
    // The bend makes the curve leave along the exit and finish at right angles to it. For a
    // sideways exit with offset (1.5, 1.5) the bend lies at (1.5, 0.75), so the final heading is
    // (0, 1).
    const Vec2 bend = leavesSideways ? Vec2(end.x, middle.y) : Vec2(middle.x, end.y);
    tangentVector = Normalized(end - bend);

    const BezierPath path = PathAtTargetDepth(start, bend, end);
    const float length = path.GetLength();
    // Steps are scaled by GetTune to keep the speed independent of the frame rate. The loop ends
    // short of the path's end, which is set afterwards.
    for (float flown = descentSpeed * Functions::GetTune(); flown < length; flown += descentSpeed * Functions::GetTune())
    {
        Owner().SetPosition(path.GetPoint(flown / length));
        co_await NextFrame();
    }
    Owner().SetPosition(path.points.back());
}

Vec2 CollectParentController::GetDescentOffset() const
{
    const Vec2 start = Owner().Position();
    // Only signs matter here; a bar level with the start counts as positive.
    const Vec2 towardsBar(targetPosition.x < start.x ? -1.0f : 1.0f, targetPosition.y < start.y ? -1.0f : 1.0f);
    const Vec2i exit = DirectionOffset(direction);
    // The exit decides one axis and the bar the other. A direction that is no side keeps (1, 1).
    Vec2 way(1.0f);
    if (direction == Direction::Up || direction == Direction::Down)
        way = Vec2(towardsBar.x, exit.y);
    else if (direction == Direction::Left || direction == Direction::Right)
        way = Vec2(exit.x, towardsBar.y);

    const auto& level = SceneController::instance();
    const auto corner = level->FindCellByCoordinates(0, 0);
    // On a full-height board, a start less than 2 units in height from cell (0, 0) shortens the
    // reach from 1.5 to 0.9.
    const bool isCramped = level->boardSize().y >= Parametres::boardMaxSize.y && corner &&
                           std::abs(start.y - corner->Owner().Position().y) < crampedHeight;
    return way * descentReach * (isCramped ? crampedDescentShare : 1.0f);
}

Routine CollectParentController::BezierWay()
{
    const Vec2 start = Owner().Position();
    const BezierPath path = PathAtTargetDepth(start, start + GetBezierOffset(), targetPosition);
    const float length = path.GetLength();
    // A path shorter than 3 units shrinks over its whole length, so the scale still starts at 1
    // rather than jumping.
    const float shrinkFrom = std::min(shrinkDistance, length);
    std::vector<std::pair<Ref<SceneObject>, Vec3>> places;
    // The original offsets are kept because each frame scales them anew; scaling the current ones
    // would compound. The copies thus close in on the centre as the group arrives.
    for (const auto& child : Owner().ChildList())
        places.emplace_back(child, child->LocalPosition());

    float speed = 0.0f;
    for (float flown = 0.0f; flown < length;)
    {
        const float frames = Functions::GetTune();
        // At one nominal frame per step, speed grows by 0.02 and reaches its limit of 0.3 after 15
        // steps.
        speed = std::min(speed + frames * flightAcceleration, frames * flightTopSpeed);
        flown += speed;
        // The last step may overshoot the path, so the share is capped at 1.
        const float share = Clamp01(flown / length);
        Owner().SetPosition(path.GetPoint(share));
        for (const auto& [child, place] : places)
            child->SetLocalPosition(place * (1.0f - share));
        // With 1.5 of the last 3 units left, the scale is halfway between 0.5 and 1, that is 0.75.
        if (length - flown <= shrinkFrom)
            Owner().SetLocalScale(Vec3(Lerp(arrivalScale, 1.0f, (length - flown) / shrinkFrom)));
        co_await NextFrame();
    }
    Owner().SetPosition(targetPosition);
    Owner().SetLocalScale(Vec3(arrivalScale));
}

Vec2 CollectParentController::GetBezierOffset() const
{
    const Vec2 start = Owner().Position();
    const Vec2 way = Vec2(targetPosition) - start;
    // Continues the heading from Descent so that the two curves join without a kink: heading (0,
    // 1) and way (3, -5) give the offset (0, 2).
    if (tangentVector != Vec2(0.0f))
        return tangentVector * glm::abs(way) * headingShare;
    // The middle of the way, taken as an offset, swings the flight outwards from the middle of the screen.
    const float nudge = std::min(sidewaysNudge, std::min(std::abs(way.x), std::abs(way.y)) / 2.0f);
    // The nudge is at most 0.1 and never more than half the smaller extent: a way of (0.1, 4) gets
    // 0.05, and a purely straight one gets none.
    return start + way / 2.0f + GetNormForVector(way) * nudge;
}

BezierPath CollectParentController::PathAtTargetDepth(Vec2 start, Vec2 bend, Vec2 end) const
{
    // All three points share the target's depth, so the group stays in front during the flight and
    // the length depends on the plane alone.
    const float z = targetPosition.z;
    return BezierPath({Vec3(start, z), Vec3(bend, z), Vec3(end, z)});
}
}
