/*
 * Runs property changes from one shared list that the main loop advances. Starting a tween only
 * adds its state to the list; the start value is read when the tween is first shown, after any
 * delay. Each step adds the scaled time, shows the eased value and then drops the tweens that have
 * ended or lost their target. Handles share the state with the list, so setters work on a tween
 * that is already running.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Tint.h"
#include "engine/base/Console.h"
#include "engine/routine/Time.h"
#include "engine/scene/Loop.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

struct Tween::State
{
    static std::vector<std::shared_ptr<State>>& Running();
    static void AdvanceAll();

    bool IsPlaying() const { return !ended && target; }
    void ShowAt(float ratio);

    Ref<Object> target;
    float duration = 0;
    // Reads the start value and gives the function that shows a ratio. Called once, at the first
    // show.
    std::function<Apply()> begin;
    Apply apply;
    Ease ease = defaultEase;
    AnimationCurve curve;
    std::function<void()> onComplete;
    /// Negative during the delay.
    float elapsed = 0;
    bool ended = false;
};

std::vector<std::shared_ptr<Tween::State>>& Tween::State::Running()
{
    // The initialiser runs once, so the loop gets a single hook however many tweens are started.
    static auto& running = *[] {
        Loop::On(Loop::Stage::Pointer).Add(AdvanceAll);
        return new std::vector<std::shared_ptr<State>>;
    }();
    return running;
}

void Tween::State::AdvanceAll()
{
    // A sum of sixtieths may fall just short of the duration that it equals.
    constexpr float rounding = 0.0001f;

    // Goes through a copy, because setters and completion actions may start tweens and so grow the
    // list. Those get their first advance in the next step.
    for (const auto& tween : std::vector(Running()))
    {
        tween->elapsed += Time::Delta();
        // A duration of 0 meets the first condition at once and gives 1, so it is never divided
        // by.
        if (tween->IsPlaying() && tween->elapsed >= 0)
            Guarded("a tween",
                    [&] { tween->ShowAt(tween->elapsed + rounding >= tween->duration ? 1 : tween->elapsed / tween->duration); });
    }
    std::erase_if(Running(), [](const auto& tween) { return !tween->IsPlaying(); });
}

void Tween::State::ShowAt(float ratio)
{
    const bool isLast = ratio >= 1;
    // Set before any callback runs: a completion action then sees the tween as ended, and an
    // exception in the last show doesn't make it run again.
    ended = isLast;
    if (!apply)
        apply = begin();
    // A curve takes precedence over the ease. With a curve of 2 seconds, ratio 0.25 reads it at
    // 0.5.
    apply(curve.empty() ? Evaluate(ease, ratio) : curve.Evaluate(ratio * curve.Duration()));
    if (isLast && onComplete)
        onComplete();
}

Tween Tween::Start(Ref<Object> target, float seconds, std::function<Apply()> begin)
{
    Tween tween;
    // The three values fill the state's first fields by position, so target, duration and begin
    // must stay first and in this order.
    tween.state = State::Running().emplace_back(std::make_shared<State>(State{std::move(target), seconds, std::move(begin)}));
    return tween;
}

Tween Tween::Move(const Ref<SceneObject>& object, Vec3 position, float seconds)
{
    return To(
        object, [object] { return object->Position(); }, [object](Vec3 value) { object->SetPosition(value); }, position, seconds);
}

Tween Tween::LocalMove(const Ref<SceneObject>& object, Vec3 position, float seconds)
{
    return To(
        object, [object] { return object->LocalPosition(); }, [object](Vec3 value) { object->SetLocalPosition(value); }, position,
        seconds);
}

Tween Tween::AnchorMove(const Ref<RectTransform>& rect, Vec2 position, float seconds)
{
    return To(
        rect, [rect] { return rect->anchoredPosition(); }, [rect](Vec2 value) { rect->SetAnchoredPosition(value); }, position,
        seconds);
}

Tween Tween::Scale(const Ref<SceneObject>& object, Vec3 scale, float seconds)
{
    return To(
        object, [object] { return object->LocalScale(); }, [object](Vec3 value) { object->SetLocalScale(value); }, scale,
        seconds);
}

Tween Tween::Rotate(const Ref<SceneObject>& object, Vec3 euler, float seconds)
{
    const auto nearestStart = [object, euler] {
        Vec3 start = object->Euler();
        // Shifts each start angle by whole turns to lie within half a turn of the end. From 350 to
        // 10 the difference is 20, so the start becomes -10 and the turn passes through 0.
        for (int axis = 0; axis < 3; ++axis)
            start[axis] = euler[axis] - DeltaAngle(start[axis], euler[axis]);
        return start;
    };
    return To(object, nearestStart, [object](Vec3 value) { object->SetEuler(value); }, euler, seconds);
}

Tween Tween::Fade(const Ref<Component>& component, float alpha, float seconds)
{
    const Tint tint(component);
    return To(component, [tint] { return tint.Get().a; }, [tint](float value) { tint.SetAlpha(value); }, alpha, seconds);
}

Tween Tween::SetEase(Ease ease) const
{
    if (state)
        state->ease = ease;
    return *this;
}

Tween Tween::SetEase(AnimationCurve curve) const
{
    if (state)
        state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    // Time counts up from the negative delay, and what a step carries past 0 already belongs to
    // the change.
    if (state)
        state->elapsed = -seconds;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const
{
    if (state)
        state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const
{
    return state && state->IsPlaying();
}

void Tween::Kill() const
{
    // Only marks it; the next advance removes it from the list. The completion action isn't
    // called.
    if (state)
        state->ended = true;
}

void Tween::Complete() const
{
    // Held, because the completion action may drop this handle.
    if (const auto held = state; IsPlaying())
        held->ShowAt(1);
}

}
