#pragma once

#include "engine/Forward.h"
#include "engine/animation/AnimationCurve.h"

#include <functional>
#include <memory>

namespace engine
{

/// A change that runs by itself, in scaled time, from a property's value in the next step to an end value.
///
/// It needs no host and ends with its target's destruction. This is a handle: dropping it doesn't stop the change, and a
/// routine can await it: `co_await Tween::Move(key, cage, 0.5f).SetEase(Ease::InOutSine);`
class Tween
{
public:
    static constexpr Ease defaultEase = Ease::OutQuad;

    static Tween Move(const Ref<SceneObject>& object, Vec3 position, float seconds);
    static Tween LocalMove(const Ref<SceneObject>& object, Vec3 position, float seconds);
    static Tween AnchorMove(const Ref<RectTransform>& rect, Vec2 position, float seconds);
    static Tween Scale(const Ref<SceneObject>& object, Vec3 scale, float seconds);
    static Tween Scale(const Ref<SceneObject>& object, float scale, float seconds) { return Scale(object, Vec3(scale), seconds); }
    /// To these angles in the world, by the shortest turn.
    static Tween Rotate(const Ref<SceneObject>& object, Vec3 euler, float seconds);
    /// The alpha of a sprite renderer, an image, a text or a canvas group.
    static Tween Fade(const Ref<Component>& component, float alpha, float seconds);

    /// Any number, vector or colour that lives as long as the target.
    template <class T, class Get, class Set>
    static Tween To(Ref<Object> target, Get get, Set set, T end, float seconds)
    {
        return Start(std::move(target), seconds, [get = std::move(get), set = std::move(set), end]() -> Apply {
            return [set, end, start = T(get())](float ratio) { set(ratio == 1 ? end : LerpUnclamped(start, end, ratio)); };
        });
    }

    Tween SetEase(Ease ease) const;
    /// The curve's whole duration is stretched over the tween's. One without keys changes nothing.
    Tween SetEase(AnimationCurve curve) const;
    Tween SetDelay(float seconds) const;
    Tween OnComplete(std::function<void()> action) const;

    /// False for an empty handle too.
    bool IsPlaying() const;
    bool keepWaiting() const { return IsPlaying(); }
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end.
    void Complete() const;

private:
    struct State;
    using Apply = std::function<void(float ratio)>;

    static Tween Start(Ref<Object> target, float seconds, std::function<Apply()> begin);

    std::shared_ptr<State> state;
};

}
