/*
 * Plays curves over an object's position and scale. Play sets the clock to zero, and OnLateUpdate
 * then samples the curves each frame and applies them to a stored rest pose, not to the pose of
 * the frame before, so offsets don't pile up. While nothing runs, the rest pose is read anew each
 * frame, so the next wobble starts from wherever the object has gone meanwhile.
 */
#include "core/tween/CurvesAnimationPlayer.h"

#include "engine/describe/Description.h"

namespace game
{

void CurvesData::Describe(Description<CurvesData>& d)
{
    d.Field("separateAxes", &CurvesData::separateAxes);
    d.Field("x", &CurvesData::x);
    d.Field("y", &CurvesData::y);
    d.Field("z", &CurvesData::z);
}

Vec3 CurvesData::ApplyToVector3(Vec3 vec, float time, ApplyMode applyMode) const
{
    // With a value of 2 and a curve at 1.5, Add gives 3.5 and Multiply gives 3.
    const auto apply = [&](float value, const AnimationCurve& curve) {
        if (curve.empty())
            return value;
        return applyMode == ApplyMode::Add ? value + curve.Evaluate(time) : value * curve.Evaluate(time);
    };
    return {apply(vec.x, x), apply(vec.y, separateAxes ? y : x), apply(vec.z, separateAxes ? z : x)};
}

void TransformCurvesContainer::Describe(Description<TransformCurvesContainer>& d)
{
    d.Field("scale", &TransformCurvesContainer::scale);
    d.Field("position", &TransformCurvesContainer::position);
}

float TransformCurvesContainer::GetDuration() const
{
    return std::max(GetDuration(scale), GetDuration(position));
}

float TransformCurvesContainer::GetDuration(const CurvesData& curvesData)
{
    // Without separate axes, ApplyToVector3 ignores y and z, so keys left in them mustn't lengthen
    // the animation.
    if (!curvesData.separateAxes)
        return curvesData.x.Duration();
    return std::max({curvesData.x.Duration(), curvesData.y.Duration(), curvesData.z.Duration()});
}

void CurvesAnimationPlayer::Play(AssetRef<TransformCurvesContainer> animation)
{
    if (!animation)
        return;
    // This comparison has to come before the move below, which replaces the old asset. A replay of
    // the same asset keeps the length already measured.
    if (animation != anim)
        duration = animation->GetDuration();
    anim = std::move(animation);
    currentTime = 0;
    // On a restart in mid-wobble this was already true, so no rest pose is taken from the
    // displaced object and the old one stays in force.
    isRunning = true;
}

void CurvesAnimationPlayer::OnLateUpdate()
{
    if (!isRunning)
        return TakeRestPose();

    // The first frame past the end still gets here and writes the rest pose back. With a duration
    // of 1 and a time of 1.02, both setters receive the start values, and the next frame goes to
    // TakeRestPose.
    isRunning = currentTime <= duration;
    Owner().SetPosition(isRunning ? anim->position.ApplyToVector3(startPosition, currentTime, CurvesData::ApplyMode::Add)
                                  : startPosition);
    Owner().SetLocalScale(isRunning ? anim->scale.ApplyToVector3(startScale, currentTime, CurvesData::ApplyMode::Multiply)
                                    : startScale);
    // The clock moves on after the sampling, so the first update after Play shows the curves at
    // time 0.
    currentTime += Time::Delta();
}

void CurvesAnimationPlayer::TakeRestPose()
{
    startScale = Owner().LocalScale();
    startPosition = Owner().Position();
}

}

template class engine::Registered<game::TransformCurvesContainer>;
template class engine::Registered<game::CurvesAnimationPlayer>;
