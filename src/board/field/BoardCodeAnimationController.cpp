/*
 * Plays a jolt by blending the object's local position and angles through a short table of keys.
 * The pose to return to is stored while the jolt runs, and both a normal end and an interruption
 * go through the same restore.
 */
#include "board/field/BoardCodeAnimationController.h"

#include "core/geometry/Functions.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"

namespace game
{

namespace
{

struct JoltKey
{
    float shift;
    float tilt;
};

constexpr JoltKey joltKeys[] = {{0.0f, 0.0f}, {0.03f, 0.1f}, {-0.03f, -0.1f}, {0.005f, 0.02f}, {-0.005f, -0.02f}, {0.0f, 0.0f}};
constexpr float joltKeySeconds = 0.06f;

float RandomJoltSign()
{
    return Random::Looks().Range(0, 2) == 0 ? -1.0f : 1.0f;
}

}

void BoardCodeAnimationController::PlayBombExplode(float delay)
{
    // Must come first: otherwise the new jolt could take a displaced pose for the resting one.
    StopCurrentAnimation();
    currentAnimation = StartCoroutine(BombExplodeCoroutine(delay));
}

void BoardCodeAnimationController::StopCurrentAnimation()
{
    StopCoroutine(std::exchange(currentAnimation, nullptr));
    RestoreCoordinates();
}

void BoardCodeAnimationController::RestoreCoordinates()
{
    // Empty during the delay and after a restore, when there is nothing to undo.
    if (!restingPose)
        return;
    Owner().SetLocalPosition(restingPose->position);
    Owner().SetLocalEuler(restingPose->angles);
    restingPose.reset();
}

Routine BoardCodeAnimationController::BombExplodeCoroutine(float delay)
{
    if (delay > 0.0f)
        co_await Seconds(delay);

    // Taken after the delay, so a move of the board during the wait is kept.
    const Pose rest{Owner().LocalPosition(), Owner().LocalEuler()};
    restingPose = rest;
    const Vec3 shiftAxis{RandomJoltSign(), 0.0f, 0.0f};
    const Vec3 tiltAxis{0.0f, 0.0f, RandomJoltSign()};
    // Six keys make five spans of 0.06 seconds, about 0.3 in all. At progress 1.5 the shift is
    // between 0.03 and -0.03. The bound keeps `key + 1` inside the table.
    for (float progress = 0.0f; progress < std::size(joltKeys) - 1; progress += Time::Delta() / joltKeySeconds)
    {
        const int key = static_cast<int>(progress);
        const float ratio = Functions::SmoothLerp(progress - static_cast<float>(key));
        Owner().SetLocalPosition(rest.position + shiftAxis * Lerp(joltKeys[key].shift, joltKeys[key + 1].shift, ratio));
        Owner().SetLocalEuler(rest.angles + tiltAxis * Lerp(joltKeys[key].tilt, joltKeys[key + 1].tilt, ratio));
        co_await NextFrame();
    }
    RestoreCoordinates();
}

}

template class engine::Registered<game::BoardCodeAnimationController>;
