/*
 * Moves poses, colours and alphas of objects along curves, several at once. A run first lets the
 * parameters take their start values from their objects, then hands a copy of them to a routine
 * that writes them all each frame from one clock. For a write, the curve turns seconds into a
 * factor, the factor blends start and target, and the result goes out through a tint or, for a
 * pose, through the part of it that the type names. Captured start values stay in the set, where
 * the return to the start finds them.
 */
#include "core/tween/ChangeParametersAnimation.h"

#include "engine/animation/Tint.h"
#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"

namespace game
{

namespace
{

/// The vector that a type of parameter belongs to, and its axis when it is only one.
struct PosePart
{
    explicit PosePart(AnimParameterType type) : whole(type)
    {
        // Relies on the order of the enum: whole vectors first, single axes last in threes.
        // RotationY is 9 and PositionX is 5, so the index is 4: 4 / 3 gives Rotation, 4 % 3 gives
        // axis 1, which is y.
        const int index = static_cast<int>(type) - static_cast<int>(AnimParameterType::PositionX);
        if (index < 0)
            return;
        whole = static_cast<AnimParameterType>(index / 3);
        axis = index % 3;
    }

    /// An interface element's x and y are those of its anchored position.
    Ref<RectTransform> AnchoredRect(const SceneObject& object) const
    {
        // An empty axis also differs from 2, so the whole position counts as anchored. Only a lone
        // z goes to the local position, as the anchored one has no z.
        return whole == AnimParameterType::Position && axis != 2 ? object.GetComponent<RectTransform>() : nullptr;
    }

    Vec3 Get(const SceneObject& object) const
    {
        if (const auto rect = AnchoredRect(object))
            return {rect->anchoredPosition(), 0};
        if (whole == AnimParameterType::Position)
            return object.LocalPosition();
        return whole == AnimParameterType::Rotation ? object.LocalEuler() : object.LocalScale();
    }

    void Set(SceneObject& object, Vec3 value) const
    {
        if (const auto rect = AnchoredRect(object))
            rect->SetAnchoredPosition(Vec2(value));
        else if (whole == AnimParameterType::Position)
            object.SetLocalPosition(value);
        else if (whole == AnimParameterType::Rotation)
            object.SetLocalEuler(value);
        else
            object.SetLocalScale(value);
    }

    AnimParameterType whole;
    std::optional<int> axis;
};

// Takes the parameters by value, so a run does not depend on the set it came from and later edits
// to the set do not reach it. With a time of 0 it writes nothing.
Routine RunParameters(std::vector<ParameterAnim> parameters, float time)
{
    for (float currentTime = 0; currentTime < time; currentTime += Time::Delta())
    {
        for (const ParameterAnim& parameter : parameters)
            parameter.SetTime(currentTime);
        co_await NextFrame();
    }
}

}

void ParameterAnim::Describe(Description<ParameterAnim>& d)
{
    d.Field("ignore", &ParameterAnim::ignore);
    d.Field("type", &ParameterAnim::type);
    d.Field("curve", &ParameterAnim::curve);
    d.Field("target", &ParameterAnim::target);
    d.Field("startValueVector", &ParameterAnim::startValueVector);
    d.Field("targetValueVector", &ParameterAnim::targetValueVector);
    d.Field("startValueColor", &ParameterAnim::startValueColor);
    d.Field("targetValueColor", &ParameterAnim::targetValueColor);
    d.Field("startValueFloat", &ParameterAnim::startValueFloat);
    d.Field("targetValueFloat", &ParameterAnim::targetValueFloat);
    d.Field("isUseStartValue", &ParameterAnim::isUseStartValue);
}

void ParameterAnim::Play()
{
    if (!isUseStartValue || !target)
        return;
    if (type == AnimParameterType::Color)
    {
        // With nothing to tint, the start value stays as it was.
        if (const Tint tint = Tint::OfColor(*target))
            startValueColor = tint.Get();
    }
    else if (type == AnimParameterType::Alpha)
    {
        if (const Tint tint = Tint::OfAlpha(*target))
            startValueFloat = tint.Get().a;
    }
    else if (const PosePart part(type); part.axis)
        startValueFloat = part.Get(*target)[*part.axis];
    else
        startValueVector = part.Get(*target);
}

void ParameterAnim::SetTime(float time) const
{
    if (!target)
        return;
    // The curve is read in seconds, not as a share of the run: a default curve has its last key at
    // 0.5, whatever the set's `time` is. The blend is not clamped, so a factor of 1.2 from 10 to
    // 20 gives 22.
    const float factor = curve.Evaluate(time);
    const float number = LerpUnclamped(startValueFloat, targetValueFloat, factor);
    if (type == AnimParameterType::Alpha)
        return Tint::OfAlpha(*target).SetAlpha(number);
    if (type == AnimParameterType::Color)
    {
        const Tint tint = Tint::OfColor(*target);
        const Color color = LerpUnclamped(startValueColor, targetValueColor, factor);
        return tint.Set(ignore == AnimParameterIgnore::A ? color.WithAlpha(tint.Get().a) : color);
    }

    const PosePart part(type);
    // The present vector is read first because a write replaces the whole of it. That way a
    // PositionX and a PositionY on one object do not undo each other.
    Vec3 value = part.Get(*target);
    if (part.axis)
        value[*part.axis] = number;
    else
        value = IgnoreVector(LerpUnclamped(startValueVector, targetValueVector, factor), value);
    part.Set(*target, value);
}

Vec3 ParameterAnim::IgnoreVector(Vec3 value, Vec3 reference) const
{
    using enum AnimParameterIgnore;
    // With XZ, a value of (1, 2, 3) and a reference of (7, 8, 9) give (7, 2, 9). None and A leave
    // the value whole.
    return {ignore == X || ignore == XY || ignore == XZ ? reference.x : value.x,
            ignore == Y || ignore == XY || ignore == YZ ? reference.y : value.y,
            ignore == Z || ignore == XZ || ignore == YZ ? reference.z : value.z};
}

void ChangeParametersAnimation::Describe(Description<ChangeParametersAnimation>& d)
{
    d.Field("parameters", &ChangeParametersAnimation::parameters);
    d.Field("name", &ChangeParametersAnimation::name);
    d.Field("time", &ChangeParametersAnimation::time);
    d.Field("oldTime", &ChangeParametersAnimation::oldTime);
}

RoutineHandle ChangeParametersAnimation::Play(const Ref<Component>& parent)
{
    return parent->StartCoroutine(Anim());
}

Routine ChangeParametersAnimation::Anim()
{
    // This is a plain function and not a coroutine, so the start values are taken at the call.
    // They must be in place before the next line copies the parameters.
    for (ParameterAnim& parameter : parameters)
        parameter.Play();
    return RunParameters(parameters, time);
}

void ChangeParametersAnimation::ReturnStart() const
{
    // Writes what the curve gives at 0, which is the start value only if the curve begins at 0.
    for (const ParameterAnim& parameter : parameters)
        parameter.SetTime(0);
}

}
