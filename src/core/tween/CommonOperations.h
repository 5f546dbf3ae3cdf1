#pragma once

#include "core/Game.h"

#include <functional>
#include <vector>

/// Routines that each change one property of one target over scaled time, and end on the exact target value.
///
/// `smooth` applies the sine ease, `reverse` runs from the target back to the start. While `pauseDelegate` holds, nothing
/// moves; once `stopDelegate` holds, the routine jumps to its end. A keyframe form takes one value more than it has times.
/// A target that is destroyed ends the routine.
namespace game::CommonOperations
{

using Predicate = std::function<bool()>;

/// The target is anything with a colour: a sprite renderer, an image, a text.
Routine ChangeColor(const Ref<Component>& target, Color startColor, Color targetColor, float time, bool smooth = false,
                    bool reverse = false, float delay = 0, Predicate pauseDelegate = {}, Predicate stopDelegate = {});
Routine ChangeColor(const Ref<Component>& target, std::vector<Color> colors, std::vector<float> times, bool smooth = false,
                    bool reverse = false, float delay = 0);
/// The target may be a canvas group too. A disabled text or sprite renderer is left alone.
Routine ChangeAlpha(Ref<Component> target, float startAlpha, float targetAlpha, float time, bool smooth = false,
                    bool reverse = false, float delay = 0, Predicate pauseDelegate = {}, Predicate stopDelegate = {});

Routine Scaling(const Ref<SceneObject>& object, Vec3 startScale, Vec3 targetScale, float time, bool smooth = false,
                bool reverse = false, float delay = 0);
Routine Scaling(const Ref<SceneObject>& object, float startScale, float targetScale, float time, bool smooth = false,
                bool reverse = false, float delay = 0);
Routine Scaling(const Ref<SceneObject>& object, std::vector<Vec3> scales, std::vector<float> times, bool smooth = false,
                bool reverse = false, float delay = 0, Predicate pauseDelegate = {}, Predicate stopDelegate = {});

/// These two turn the shorter way.
Routine Rotating(const Ref<SceneObject>& object, float startDeg, float targetDeg, float time, bool smooth = false,
                 bool reverse = false, float delay = 0, Predicate pauseDelegate = {});
Routine Rotating(const Ref<SceneObject>& object, Quat startRot, Quat targetRot, float time, bool smooth = false,
                 bool reverse = false, float delay = 0, Predicate pauseDelegate = {});
/// Goes through the angles as they are given, so it can turn all the way round.
Routine Rotating(const Ref<SceneObject>& object, std::vector<float> rotations, std::vector<float> times, bool smooth = false,
                 bool reverse = false, float delay = 0, Predicate pauseDelegate = {});

Routine Moving(const Ref<SceneObject>& object, Vec3 startPosition, Vec3 targetPosition, float time, bool isLocalCoords = false,
               bool smooth = false, bool reverse = false, float delay = 0, Predicate pauseDelegate = {});
Routine Moving(const Ref<SceneObject>& object, std::vector<Vec3> positions, std::vector<float> times, bool isLocalCoords = false,
               bool smooth = false, bool reverse = false, float delay = 0, Predicate pauseDelegate = {},
               Predicate stopDelegate = {});
/// These two move the anchored position.
Routine Moving(const Ref<RectTransform>& rect, Vec2 startPosition, Vec2 targetPosition, float time, bool smooth = false,
               bool reverse = false, float delay = 0, Predicate pauseDelegate = {});
Routine Moving(const Ref<RectTransform>& rect, std::vector<Vec3> positions, std::vector<float> times, bool smooth = false,
               bool reverse = false, float delay = 0, Predicate pauseDelegate = {});
Routine Sizing(const Ref<RectTransform>& rect, Vec2 startSize, Vec2 targetSize, float time, bool smooth = false,
               bool reverse = false, float delay = 0);

/// Shows each frame's share of the time, from 0 and at last exactly 1.
Routine EachFrame(float time, std::function<void(float ratio)> show, Predicate stopDelegate = {});

/// Waits for each in turn: handles, tracked routines, routines or waits. Empty ones cost no frame.
template <class Waitable>
Routine WaitCoroutines(std::vector<Waitable> coroutines)
{
    for (Waitable& coroutine : coroutines)
    {
        if constexpr (std::is_constructible_v<bool, Waitable>)
            if (!coroutine)
                continue;
        co_await std::move(coroutine);
    }
}

template <class Waitable>
Routine WaitCoroutines(std::initializer_list<Waitable> coroutines)
{
    return WaitCoroutines(std::vector<Waitable>(coroutines));
}

/// Ends when the predicate holds or the time has passed.
Routine WaitUntilWithTimer(Predicate predicate, float timer);

}
