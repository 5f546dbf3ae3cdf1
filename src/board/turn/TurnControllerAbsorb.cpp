/*
 * Animates objects by posing them once a frame from the share of time passed. PoseOverTime is the
 * common clock: the coroutines hand it a function that sets position or scale from a ratio, and
 * await it before their next phase. When two objects merge, both run in the same pose call and so
 * stay in step.
 */
#include "board/gems/GemController.h"
#include "board/turn/TurnController.h"
#include "engine/animation/Ease.h"

namespace game
{
namespace
{
constexpr float crossSeconds = 0.2f;
constexpr float crossedPauseSeconds = 0.04f;
constexpr float meetSeconds = 0.1f;
/// How far short of the other's place each object turns round.
constexpr float crossShortfall = 0.1f;
constexpr float frontDepth = 0.1f;
constexpr float frontSwell = 1.2f;
constexpr float backShrink = 0.9f;

/// Poses once a frame with the share of the time that has passed, and last with exactly 1.
Routine PoseOverTime(float seconds, std::function<void(float)> pose)
{
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += Time::Delta())
    {
        pose(elapsed / seconds);
        co_await NextFrame();
    }
    // The loop ends short of 1, at a ratio that depends on the frame rate, so this call sets the
    // exact end. With a time of 0 it is the only pose.
    pose(1.0f);
}

/// The way of one of two objects that cross over and meet.
struct Crossing
{
    Ref<SceneObject> object;
    Vec2 from;
    Vec2 other;
    float z;
    Vec3 startScale;
    float passingScale;
    float endScale;

    // From (0,0) towards (1,0) this is (0.9,0). Cross ends and Meet begins here, so the phases
    // join without a jump.
    Vec2 TurningPoint() const { return other - Normalized(other - from) * crossShortfall; }

    void Cross(float ratio) const
    {
        const Vec3 passing(passingScale);
        object->SetPosition(Vec3(Lerp(from, TurningPoint(), Evaluate(Ease::InOutSine, ratio)), z));
        // Two halves: a ratio of 0.25 is midway from the start scale to the passing one, 0.75
        // midway from there to 1.
        object->SetLocalScale(ratio <= 0.5f ? Lerp(startScale, passing, 2 * ratio) : Lerp(passing, Vec3(1), 2 * ratio - 1));
    }

    void Meet(float ratio) const
    {
        // Both objects end at the same midpoint and differ in depth alone.
        object->SetPosition(Vec3(Lerp(TurningPoint(), (from + other) / 2.0f, Evaluate(Ease::InQuad, ratio)), z));
        object->SetLocalScale(Vec3(Lerp(1.0f, endScale, 2 * ratio)));
    }
};
}

Routine TurnController::ChangeWithAbsorbEachOther(Ref<GemController> main, Ref<GemController> neaby)
{
    const Vec3 mainStart = main->Owner().Position();
    const Vec3 neabyStart = neaby->Owner().Position();
    const float z = std::min(mainStart.z, neabyStart.z);
    const Crossing front{main->OwnerRef(), mainStart, neabyStart, z - frontDepth, main->Owner().LocalScale(), frontSwell, 1.0f};
    const Crossing back{neaby->OwnerRef(), neabyStart, mainStart, z, neaby->Owner().LocalScale(), backShrink, backShrink};

    // Capturing by reference is sound because front and back live in this coroutine's frame, which
    // waits here until the poses are done.
    co_await PoseOverTime(crossSeconds, [&](float ratio) {
        front.Cross(ratio);
        back.Cross(ratio);
    });
    co_await Seconds(crossedPauseSeconds);
    co_await PoseOverTime(meetSeconds, [&](float ratio) {
        front.Meet(ratio);
        back.Meet(ratio);
    });
}

Routine TurnController::ShrinkToDirection(Ref<GemController> gem, Vec3 direction, float power, float offset, float time)
{
    const Ref<SceneObject> sprite = gem->spriteTransform;
    const Vec3 way = Normalized(direction);
    const Vec3 along = glm::abs(way);
    const Vec3 position = sprite->LocalPosition();
    const Vec3 scale = sprite->LocalScale();
    // Moving left or right takes `power` from the width and adds it to the height; moving up or
    // down does the reverse. An exact diagonal changes neither.
    const Vec3 squeezed = scale + Vec3(along.y - along.x, along.x - along.y, 0.0f) * power;

    // Nothing restores the sprite afterwards: it keeps the offset and the squeezed scale.
    co_await PoseOverTime(time, [&](float ratio) {
        const float eased = Evaluate(Ease::InOutSine, ratio);
        sprite->SetLocalPosition(Lerp(position, position + way * offset, eased));
        sprite->SetLocalScale(Lerp(scale, squeezed, eased));
    });
}

Routine TurnController::OffsetGemToTargetPosition(Ref<GemController> gem, Vec3 startPosition, Vec3 targetPosition, float time)
{
    co_await PoseOverTime(
        time, [&](float ratio) { gem->Owner().SetPosition(Lerp(startPosition, targetPosition, Evaluate(Ease::InQuad, ratio))); });
}
}
