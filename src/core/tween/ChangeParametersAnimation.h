#pragma once

#include "core/Game.h"
#include "engine/animation/AnimationCurve.h"

namespace game
{

enum class AnimParameterType
{
    Position,
    Rotation,
    Scale,
    Color,
    Alpha,
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ
};

/// The components that keep the object's own value.
enum class AnimParameterIgnore
{
    None,
    X,
    Y,
    Z,
    A,
    XY,
    XZ,
    YZ
};

/// Moves one parameter of one object along a curve.
struct ParameterAnim
{
    static constexpr float defaultTime = 0.5f;

    explicit ParameterAnim(float time = defaultTime) : curve(AnimationCurve::EaseInOut(0, 0, time, 1)) {}
    static void Describe(Description<ParameterAnim>& d);

    /// Prepares a run: with `isUseStartValue`, the object's present value becomes the start value.
    void Play();
    /// Writes the value of so many seconds into the run.
    void SetTime(float time) const;
    /// The value, with the ignored components taken from the reference.
    Vec3 IgnoreVector(Vec3 value, Vec3 reference) const;

    AnimParameterIgnore ignore = AnimParameterIgnore::None;
    AnimParameterType type = AnimParameterType::Position;
    AnimationCurve curve;
    Ref<SceneObject> target;
    Vec3 startValueVector{0};
    Vec3 targetValueVector{0};
    Color startValueColor;
    Color targetValueColor;
    float startValueFloat = 0;
    float targetValueFloat = 0;
    bool isUseStartValue = false;
};

/// A named set of parameter animations that play together.
struct ChangeParametersAnimation
{
    static void Describe(Description<ChangeParametersAnimation>& d);

    /// Starts a run, which ends early if the parent's object is deactivated.
    RoutineHandle Play(const Ref<Component>& parent);
    /// One run, from the objects' values at this call. It writes nothing at `time` itself.
    Routine Anim();
    void ReturnStart() const;

    std::vector<ParameterAnim> parameters;
    std::string name = "Anim";
    float time = ParameterAnim::defaultTime;
    float oldTime = 0;
};

}
