/*
 * Runs the tweens of colour, scale, rotation, position and size through one shared loop. The
 * public forms bring their arguments into lists of values and times, add the pacing, and supply a
 * small function that writes one value to the target. Alpha takes the colour path with the other
 * channels held. The loop blends neighbouring values frame by frame and closes with an exact write
 * of the last one. Two helpers at the end keep loops of their own, as they have no target.
 */
#include "core/tween/CommonOperations.h"

#include "core/geometry/Functions.h"
#include "engine/animation/Tint.h"
#include "engine/base/Fault.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game::CommonOperations
{

namespace
{

// How a run is paced, apart from its values and times. Callers fill it by position, so swapping
// fields of the same type would compile and change what they mean. An empty predicate never pauses
// or stops.
struct Pacing
{
    bool smooth;
    bool reverse;
    float delay;
    Predicate pause;
    Predicate stop;
};

template <class T>
T Between(const T& from, const T& to, float ratio)
{
    // A quaternion and its negative are the same rotation, and a negative dot product means that
    // the other sign is nearer. From 0 to 270 degrees about z the dot product is about -0.71, so
    // the target is negated and the turn goes 90 degrees backwards. The blend is shorter than unit
    // length in between, hence the normalizing.
    if constexpr (std::is_same_v<T, Quat>)
        return glm::normalize(from * (1 - ratio) + (glm::dot(from, to) < 0 ? -to : to) * ratio);
    else
        return Lerp(from, to, ratio);
}

/// The loop behind every form: through the values, one stretch for each of the times.
template <class T, class Write>
Routine Through(Ref<Object> target, std::vector<T> values, std::vector<float> times, Pacing pacing, Write write)
{
    if (values.size() <= times.size())
        throw Fault("A tween needs one value more than it has times");
    // Nothing is written during the delay, so the target keeps its present look. Pause and stop
    // are not asked yet either.
    if (pacing.delay > 0)
        co_await Seconds(pacing.delay);
    // Both lists turn round, so each stretch keeps its own time: values 0, 10, 30 with times 1, 2
    // become 30, 10, 0 with times 2, 1.
    if (pacing.reverse)
    {
        std::ranges::reverse(values);
        std::ranges::reverse(times);
    }

    // Each stretch starts again at 0 and drops what the last one ran over. A stretch of zero time
    // is skipped, which also avoids dividing by it. The stop is asked anew for each stretch, so it
    // must go on holding to skip them all.
    for (size_t i = 0; i < times.size(); ++i)
        for (float t = 0; t < times[i] && target && !(pacing.stop && pacing.stop());)
        {
            // A pause holds the clock as well as the value, but the frame is still awaited below;
            // otherwise the loop would spin without end.
            if (!pacing.pause || !pacing.pause())
            {
                write(Between(values[i], values[i + 1], pacing.smooth ? Functions::SmoothLerp(t / times[i]) : t / times[i]));
                t += Time::Delta();
            }
            co_await NextFrame();
        }
    // The ratio in the loop stays below 1, so only this write reaches the end value. It also makes
    // the jump after a stop.
    if (target)
        write(values[times.size()]);
}

// Like the other forms that take a reference, this only builds the routine, which holds its own
// copies. As a coroutine it could outlive what the reference names.
Routine ColorThrough(const Ref<Component>& target, std::vector<Color> colors, std::vector<float> times, Pacing pacing)
{
    return Through(target, std::move(colors), std::move(times), std::move(pacing),
                   [tint = Tint(target)](Color color) { tint.Set(color); });
}

Quat TurnAboutZ(float degrees)
{
    return FromEuler({0, 0, degrees});
}

}

Routine ChangeColor(const Ref<Component>& target, Color startColor, Color targetColor, float time, bool smooth, bool reverse,
                    float delay, Predicate pauseDelegate, Predicate stopDelegate)
{
    return ColorThrough(target, {startColor, targetColor}, {time},
                        {smooth, reverse, delay, std::move(pauseDelegate), std::move(stopDelegate)});
}

Routine ChangeColor(const Ref<Component>& target, std::vector<Color> colors, std::vector<float> times, bool smooth, bool reverse,
                    float delay)
{
    return ColorThrough(target, std::move(colors), std::move(times), {smooth, reverse, delay});
}

Routine ChangeAlpha(Ref<Component> target, float startAlpha, float targetAlpha, float time, bool smooth, bool reverse,
                    float delay, Predicate pauseDelegate, Predicate stopDelegate)
{
    // Leaves at once, without the delay and without writing the target alpha.
    if (!target || (!target->Enabled() && !target.Is<Image>() && !target.Is<CanvasGroup>()))
        co_return;
    // Read once, before the delay. The run writes this red, green and blue each time, over any
    // change made to them meanwhile.
    const Color color = Tint(target).Get();
    co_await ChangeColor(target, color.WithAlpha(startAlpha), color.WithAlpha(targetAlpha), time, smooth, reverse, delay,
                         std::move(pauseDelegate), std::move(stopDelegate));
}

Routine Scaling(const Ref<SceneObject>& object, Vec3 startScale, Vec3 targetScale, float time, bool smooth, bool reverse,
                float delay)
{
    return Scaling(object, std::vector{startScale, targetScale}, std::vector{time}, smooth, reverse, delay);
}

Routine Scaling(const Ref<SceneObject>& object, float startScale, float targetScale, float time, bool smooth, bool reverse,
                float delay)
{
    return Scaling(object, Vec3(startScale), Vec3(targetScale), time, smooth, reverse, delay);
}

Routine Scaling(const Ref<SceneObject>& object, std::vector<Vec3> scales, std::vector<float> times, bool smooth, bool reverse,
                float delay, Predicate pauseDelegate, Predicate stopDelegate)
{
    return Through(object, std::move(scales), std::move(times),
                   {smooth, reverse, delay, std::move(pauseDelegate), std::move(stopDelegate)},
                   [object](Vec3 scale) { object->SetLocalScale(scale); });
}

Routine Rotating(const Ref<SceneObject>& object, float startDeg, float targetDeg, float time, bool smooth, bool reverse,
                 float delay, Predicate pauseDelegate)
{
    // Going through quaternions loses full turns: 0 to 360 does not move, while the form with a
    // list of angles turns once round.
    return Rotating(object, TurnAboutZ(startDeg), TurnAboutZ(targetDeg), time, smooth, reverse, delay, std::move(pauseDelegate));
}

Routine Rotating(const Ref<SceneObject>& object, Quat startRot, Quat targetRot, float time, bool smooth, bool reverse,
                 float delay, Predicate pauseDelegate)
{
    return Through(object, std::vector{startRot, targetRot}, {time}, {smooth, reverse, delay, std::move(pauseDelegate)},
                   [object](const Quat& rotation) { object->SetLocalRotation(rotation); });
}

Routine Rotating(const Ref<SceneObject>& object, std::vector<float> rotations, std::vector<float> times, bool smooth,
                 bool reverse, float delay, Predicate pauseDelegate)
{
    return Through(object, std::move(rotations), std::move(times), {smooth, reverse, delay, std::move(pauseDelegate)},
                   [object](float degrees) { object->SetLocalEuler({0, 0, degrees}); });
}

Routine Moving(const Ref<SceneObject>& object, Vec3 startPosition, Vec3 targetPosition, float time, bool isLocalCoords,
               bool smooth, bool reverse, float delay, Predicate pauseDelegate)
{
    return Moving(object, std::vector{startPosition, targetPosition}, std::vector{time}, isLocalCoords, smooth, reverse, delay,
                  std::move(pauseDelegate));
}

Routine Moving(const Ref<SceneObject>& object, std::vector<Vec3> positions, std::vector<float> times, bool isLocalCoords,
               bool smooth, bool reverse, float delay, Predicate pauseDelegate, Predicate stopDelegate)
{
    return Through(object, std::move(positions), std::move(times),
                   {smooth, reverse, delay, std::move(pauseDelegate), std::move(stopDelegate)},
                   [object, isLocalCoords](Vec3 position) {
                       isLocalCoords ? object->SetLocalPosition(position) : object->SetPosition(position);
                   });
}

Routine Moving(const Ref<RectTransform>& rect, Vec2 startPosition, Vec2 targetPosition, float time, bool smooth, bool reverse,
               float delay, Predicate pauseDelegate)
{
    // The z of 0 only fits the list form, whose writer drops it again.
    return Moving(rect, std::vector{Vec3(startPosition, 0), Vec3(targetPosition, 0)}, std::vector{time}, smooth, reverse, delay,
                  std::move(pauseDelegate));
}

Routine Moving(const Ref<RectTransform>& rect, std::vector<Vec3> positions, std::vector<float> times, bool smooth, bool reverse,
               float delay, Predicate pauseDelegate)
{
    return Through(rect, std::move(positions), std::move(times), {smooth, reverse, delay, std::move(pauseDelegate)},
                   [rect](Vec3 position) { rect->SetAnchoredPosition(Vec2(position)); });
}

Routine Sizing(const Ref<RectTransform>& rect, Vec2 startSize, Vec2 targetSize, float time, bool smooth, bool reverse,
               float delay)
{
    return Through(rect, std::vector{startSize, targetSize}, {time}, {smooth, reverse, delay},
                   [rect](Vec2 size) { rect->SetSizeDelta(size); });
}

Routine EachFrame(float time, std::function<void(float ratio)> show, Predicate stopDelegate)
{
    // With a time of 1 and frames of 0.4 it shows 0, 0.4, 0.8 and then 1. A time of 0 or a stop
    // goes straight to 1. There is no target to check, so `show` must itself cope with objects
    // that are gone.
    for (float elapsed = 0.0f; elapsed < time && !(stopDelegate && stopDelegate());)
    {
        show(elapsed / time);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    show(1.0f);
}

Routine WaitUntilWithTimer(Predicate predicate, float timer)
{
    // The predicate comes first, so one that already holds costs no frame. The caller is not told
    // which of the two ended the wait.
    for (float t = 0; !predicate() && t < timer; t += Time::Delta())
        co_await NextFrame();
}

}
