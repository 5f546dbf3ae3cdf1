/*
 * Carries objects across the board: into the centre of a blast, along a bowed path to a position,
 * or to the counter of a goal. The first two move a gem's own object through Animate, whose finish
 * handlers clear the flags set at the start of the flight. The counter flight works on any scene
 * object and uses tweens directly; its two shorter overloads only choose between a curve and an
 * ease before handing over to the full one.
 */
#include "effects/gems/GemEffectsDatabase.h"

#include "board/gems/GemController.h"
#include "board/goals/ScoreController.h"
#include "boot/start/GameConfig.h"
#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "engine/animation/Tween.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{
constexpr float depthBehindBlast = 0.05f;
constexpr float opaqueShareOfPull = 0.75f;
constexpr float bowDegrees = 45.0f;

Routine PullInto(Ref<GemController> gem, Vec3 centre, float time)
{
    gem->isMovingToEpicentr = true;
    const auto root = gem->OwnerRef();
    const float depth = centre.z + depthBehindBlast;
    // The start already has the final depth, so the gem drops behind the blast at once and moves
    // only in x and y.
    const Vec3 start(Vec2(root->Position()), depth);
    const Vec2 way = glm::abs(Vec2(centre - start));
    // The gem is thinned most across its main way: a mostly vertical pull ends at 0.5 wide and 0.7
    // high. Equal distances count as horizontal.
    const Vec3 stretched = way.x < way.y ? Vec3(0.5f, 0.7f, 1.0f) : Vec3(0.7f, 0.5f, 1.0f);
    co_await CommonOperations::WaitCoroutines(
        {gem->StartCoroutine(CommonOperations::Moving(root, start, Vec3(Vec2(centre), depth), time)),
         gem->StartCoroutine(CommonOperations::Scaling(root, root->LocalScale(), stretched, time)),
         gem->StartCoroutine(CommonOperations::ChangeAlpha(gem->mySpriteRenderer, gem->GetColor().a, 0.0f,
                                                           time * (1.0f - opaqueShareOfPull), false, false,
                                                           time * opaqueShareOfPull))});
}

Routine FlyAlongBow(Ref<GemController> gem, Vec3 end, float time)
{
    gem->SetFrozen(true);
    Vec3 start = gem->Owner().Position();
    // The whole flight stays at the smaller of the two depths, so the gem doesn't change layers on
    // the way.
    start.z = end.z = std::min(start.z, end.z);
    const Vec3 leaving = start + 0.5f * Functions::Rotate(end - start, bowDegrees);
    // The opposite angles put both control points on the same side of the line, giving a single
    // bow. For a flight from (0, 0) to (2, 0) they lie at x 0.71 and 1.29, each 0.71 off the line.
    const Vec3 arriving = end + 0.5f * Functions::Rotate(start - end, -bowDegrees);
    co_await CommonOperations::EachFrame(time, [=](float ratio) {
        gem->Owner().SetPosition(Functions::CalculateBezierPoint(Functions::SmoothLerp(ratio), start, leaving, arriving, end));
    });
}

template <class Sorted>
void RaiseAboveBoard(Sorted& sorted)
{
    sorted.sortingLayer = GameConfig::instance()->Match3InterfaceSortingLayer;
    sorted.sortingOrder = GemEffectsDatabase::MoveToCounterSortingOrder;
}
}

Routine GemEffectsDatabase::MoveToEpicentr(const Gem& gem, Vec3 targetPosition, float time)
{
    const auto finish = [gem] {
        if (gem)
            gem->isMovingToEpicentr = false;
        // Marked even if the gem is gone, since its place on the board has still been given up.
        SceneController::MarkBoardMoving();
    };
    return Animate(gem, PullInto(gem, targetPosition, time), {.finish = finish, .timeout = time + 1.0f});
}

Routine GemEffectsDatabase::MoveBezierTo(const Gem& gem, Vec3 position, float time)
{
    const auto finish = [gem, position] {
        if (!gem)
            return;
        // Sets the target's own depth too, which the flight may have replaced with the start's.
        gem->Owner().SetPosition(position);
        gem->SetFrozen(false);
    };
    return Animate(gem, FlyAlongBow(gem, position, time), {.finish = finish});
}

Routine GemEffectsDatabase::MoveToCounter(Ref<SceneObject> transformToMove, std::string namebaseName,
                                          std::shared_ptr<const AnimationCurve> curve, Ease ease, float movingTime,
                                          std::optional<float> targetScale, Ref<SortingGroup> sortingGroup)
{
    const auto goals = transformToMove ? SceneController::Goals() : nullptr;
    const auto counter = goals ? goals->TryGetPosition(namebaseName) : std::nullopt;
    // Leaves before anything is touched, so an object without a counter keeps its sorting and
    // scale.
    if (!counter)
        co_return;

    // With a group given, only the group is raised and the sprites keep their own order; without
    // one, each child sprite gets the same layer and order.
    if (sortingGroup)
        RaiseAboveBoard(*sortingGroup);
    else
        for (const auto& renderer : transformToMove->GetComponentsInChildren<SpriteRenderer>())
            RaiseAboveBoard(*renderer);

    // Not awaited: it has the same duration as the flight below, which sets when the routine ends.
    if (targetScale)
        Tween::Scale(transformToMove, *targetScale, movingTime);
    const Tween flight = Tween::Move(transformToMove, {Vec2(*counter), transformToMove->Position().z}, movingTime);
    // The curve wins over the ease. The shared pointer is a by-value parameter, so the curve lives
    // in the coroutine frame for the whole flight.
    co_await (curve ? flight.SetEase(*curve) : flight.SetEase(ease));
}

Routine GemEffectsDatabase::MoveToCounter(Ref<SceneObject> transformToMove, std::string namebaseName, Ease ease, float movingTime,
                                          std::optional<float> targetScale, Ref<SortingGroup> sortingGroup)
{
    return MoveToCounter(std::move(transformToMove), std::move(namebaseName), nullptr, ease, movingTime, targetScale,
                         std::move(sortingGroup));
}

Routine GemEffectsDatabase::MoveToCounter(Ref<SceneObject> transformToMove, std::string namebaseName,
                                          std::shared_ptr<const AnimationCurve> curve, float movingTime,
                                          std::optional<float> targetScale, Ref<SortingGroup> sortingGroup)
{
    return MoveToCounter(std::move(transformToMove), std::move(namebaseName), std::move(curve), Tween::defaultEase, movingTime,
                         targetScale, std::move(sortingGroup));
}
}
