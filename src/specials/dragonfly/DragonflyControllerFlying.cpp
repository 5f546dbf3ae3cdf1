/*
 * Moves the dragonfly through the air. FlyToTarget goes by way of one or more stops and aims anew
 * if the target is lost, while SpiralWay winds out from the merged pair. ActivateOptionsForMoving
 * puts on the flying look before either of them, and one trail effect is attached when first
 * needed, paused and restarted, then let go at the end. In silent mode both flights return at once
 * and leave the dragonfly where it is.
 */
#include "specials/dragonfly/DragonflyController.h"

#include "board/files/LevelType.h"
#include "boot/loading/NavigationController.h"
#include "core/geometry/Functions.h"
#include "core/services/Presentation.h"
#include "effects/pooled/ParticledEffectController.h"
#include "effects/pooled/WindController.h"
#include "engine/math/Random.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

namespace game
{
namespace
{
constexpr float takeOffSeconds = 0.2f;
constexpr int fewestPathPoints = 3;
constexpr int lastLevelWithLongFlights = 12;
constexpr float trailDepth = 0.05f;

constexpr float spiralRadius = 2.0f;
constexpr float spiralTopSpeed = 0.5f;
constexpr float spiralAngleToTurn = 20.0f * degreesToRadians;

/// The start counts as a point. Only the first levels, while they are being played, may draw a longer way.
int DrawPathPoints(int count)
{
    // The bound is kept at three or more, so a small count can't turn the range round. The second
    // draw is bounded by the first, which favours short ways.
    const auto below = [](int bound) { return Random::Play().Range(fewestPathPoints, std::max(bound, fewestPathPoints)); };
    const bool mayLinger = NavigationController::lastLevelType == LevelType::Narrative &&
                           NavigationController::lastLevel <= lastLevelWithLongFlights && !SceneController::Status()->isSuccess();
    return mayLinger ? below(1 + below(count)) : fewestPathPoints;
}
}

void DragonflyController::ActivateOptionsForMoving(bool isExpand)
{
    if (isExpand)
        StartCoroutine(Expand(takeOffSeconds));
    StopAnimation();
    DisableAnimator();
    SetSprite();
    EnableFlyMode();
    StartFlitter();
    // AbsorbTheBoth may have switched it on.
    if (wind)
        wind->active = false;
}

Routine DragonflyController::FlyToTarget(int count)
{
    if (isFly || Presentation::silent())
        co_return;
    Vec3 aim = AimAt(targetFinder().GetTargetPosition());
    ActivateOptionsForMoving(true);
    // Set before the first wait, so a second call can't start another flight.
    isFly = true;

    const int points = DrawPathPoints(count);
    // Point 0 is the start and the last one the aim, so three points mean one stop.
    for (int i = 1; i < points - 1; ++i)
    {
        co_await FlyToPoint(CreateNextPoint(Owner().Position(), aim, i, points), false);
        co_await Seconds(hoverSeconds);
        // The target may have moved or gone during the leg.
        if (!CheckTargetGemAndCell())
            aim = AimAt(targetFinder().GetTargetPosition(Owner().Position()));
    }
    co_await FlyToPoint(aim, true);
}

Routine DragonflyController::SpiralWay(float angleRad, float acceleration)
{
    if (Presentation::silent())
        co_return;
    const Vec3 centre = Owner().Position() - Vec3(0.0f, 0.0f, 1.0f);
    const auto pointAt = [&](float angle) {
        // The radius grows evenly with the angle: 1 at half of `angleRad` and 2 at its end,
        // whatever the angle.
        return centre + spiralRadius * angle / angleRad * Vec3(std::cos(angle), std::sin(angle), 0.0f);
    };

    StartTrail();
    float speed = 0.0f;
    for (float flown = 0.0f; flown < angleRad;)
    {
        // Close to the centre the steps are too short to give a steady heading, so it turns only
        // after 20 degrees.
        if (flown > spiralAngleToTurn)
            Owner().SetLocalEuler(Vec3(0.0f, 0.0f, Heading(pointAt(flown) - Owner().Position())));
        Owner().SetPosition(pointAt(flown));
        speed = std::min(speed + Functions::GetTune() * acceleration, spiralTopSpeed);
        flown += Functions::GetTune() * speed;
        co_await NextFrame();
    }
    // The last step can pass the full angle, so the end is set exactly.
    Owner().SetPosition(pointAt(angleRad));
    PauseTrail();
}

void DragonflyController::StartTrail()
{
    if (!trailEffect)
        if (const auto trail = AttachEffect("Trail", trailDepth))
            trailEffect = trail->GetComponent<ParticledEffectControllerWithTrail>();
    if (trailEffect)
        trailEffect->Activate();
}

void DragonflyController::PauseTrail()
{
    if (trailEffect)
        trailEffect->Pause();
}

void DragonflyController::UnpinTrail()
{
    // Emptying the field first makes a second call harmless and lets StartTrail attach a new
    // trail.
    if (const auto trail = std::exchange(trailEffect, nullptr))
    {
        trail->Owner().SetParent(nullptr);
        trail->Disactivate();
    }
}
}
