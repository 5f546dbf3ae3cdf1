#include "characters/animator/AnimatorProperties.h"
#include "characters/model/CharacterScriptController.h"
#include "characters/seats/Benches.h"
#include "core/tween/CommonOperations.h"
#include "engine/animation/Animator.h"
#include "engine/figure/Figure.h"
#include "engine/scene/SceneObject.h"
#include "map/LocationMapController.h"

// A figure that sits on a bench: it walks to the cell before the seat, turns its back to the bench's back, and settles
// onto one of the bench's two places; it stands up and steps off again onto that cell.

namespace game
{
namespace
{

/// The state graph's pose for a seat at a bench's height, rather than the ground.
constexpr NameHash benchParameter{"Bench"};
constexpr float turnSeconds = 0.35f;
constexpr float settleSeconds = 0.55f;
constexpr float stepOffSeconds = 0.45f;
constexpr int approachAttempts = 3;
constexpr float retrySeconds = 1.0f;
/// The bone that a seated figure rests on.
constexpr const char* hipsBone = "Hips";

}

bool CharacterScriptController::IsOnBench() const
{
    return bench.has_value();
}

void CharacterScriptController::SitOnBench()
{
    if (!animator)
        return;
    benchRoutine.Stop();
    benchRoutine = StartCoroutine(SitOnBenchCoroutine());
}

void CharacterScriptController::LeaveBench()
{
    benchRoutine.Stop();
    benchRoutine = StartCoroutine(LeaveBenchCoroutine());
}

Routine CharacterScriptController::SitOnBenchCoroutine()
{
    const Ref<CharacterScriptController> self(this);
    const auto place = Benches::Take(self, currentMapName, currentPoint);
    if (!place)
        co_return;
    benchFrom = currentPoint;
    // The seat's cell is the bench's: nobody walks onto it, so the figure walks to a cell before it. Another on its way
    // to the same bench may stand in the way a while: the figure tries again.
    for (int attempt = 0; attempt < approachAttempts && currentPoint != place->approach; ++attempt)
    {
        if (attempt > 0)
            co_await Seconds(retrySeconds);
        co_await coroutines().Start(CoroutineType::StartMove, StartMove(scriptPriority(), disappearTime, currentPoint,
                                                                        place->approach, true, false, false));
        co_await While([this] { return IsPathNotEmpty() || isAction || lifeTimeCoroutinePref.IsRunning(); });
    }
    if (currentPoint != place->approach || currentMapName != place->mapName)
    {
        Benches::Leave(self);
        co_return;
    }
    co_await RotateCoroutine(Benches::Facing(*place), turnSeconds);
    bench = place;
    Benches::HoldSeat(self, *place);
    animator->SetBool(benchParameter, true);
    animator->SetBool(AnimatorProperties::Sit, true);
    NoteSit(true);
    const Vec3 from = mySceneObject->Position();
    co_await CommonOperations::Moving(mySceneObject, from, Benches::Position(*place), settleSeconds, false, true);

    // Settled in its seated pose, the figure's hips rest on the seat, however tall it is: a child's feet swing clear of
    // the ground, a tall man's reach it.
    const Vec3 seated = mySceneObject->Position();
    const float hips = SeatedHipsHeight();
    if (hips > 0.0f)
        co_await CommonOperations::Moving(mySceneObject, seated, seated + Vec3(0.0f, place->seatHeight - hips, 0.0f),
                                          settleSeconds / 2, false, true);
}

float CharacterScriptController::SeatedHipsHeight() const
{
    const auto figure = mySceneObject->GetComponentInChildren<Figure>();
    if (!figure)
        return 0.0f;
    return figure->JointPosition(std::string(hipsBone)).y - mySceneObject->Position().y;
}

Routine CharacterScriptController::StepOffBench()
{
    if (!bench)
        co_return;
    const BenchPlace place = *bench;
    if (animator)
    {
        animator->SetBool(AnimatorProperties::Sit, false);
        animator->SetBool(benchParameter, false);
    }
    NoteSit(false);
    const Vec3 from = mySceneObject->Position();
    const Vec3 to = LocationMapController::GetPosition(place.mapName, place.approach);
    co_await CommonOperations::Moving(mySceneObject, from, to, stepOffSeconds, false, true);
    SetPosition(place.approach.x, place.approach.y);
    bench.reset();
    Benches::Leave(Ref<CharacterBaseScriptController>(this));
}

Routine CharacterScriptController::LeaveBenchCoroutine()
{
    co_await StepOffBench();
    const PointInArray back = benchFrom;
    benchFrom = PointInArray::zero;
    if (!back.isZero() && back != currentPoint)
        co_await coroutines().Start(CoroutineType::StartMove,
                                    StartMove(scriptPriority(), disappearTime, currentPoint, back, true, false, false));
}

void CharacterScriptController::LeaveBenchAtOnce()
{
    // A place taken on the way to the bench is free again too.
    Benches::Leave(Ref<CharacterBaseScriptController>(this));
    if (!bench)
        return;
    const BenchPlace place = *bench;
    bench.reset();
    if (animator)
    {
        animator->SetBool(benchParameter, false);
        animator->SetBool(AnimatorProperties::Sit, false);
    }
    NoteSit(false);
    SetPosition(place.approach.x, place.approach.y);
}

}
