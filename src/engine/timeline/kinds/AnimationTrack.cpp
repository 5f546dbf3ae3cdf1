#include "engine/timeline/kinds/AnimationTrack.h"

#include "engine/describe/Description.h"

#include <algorithm>
#include <cmath>

namespace engine::tracks
{
namespace
{
bool MovesRoot(const engine::AnimationClip& clip, std::initializer_list<std::string_view> properties)
{
    return std::ranges::any_of(clip.tracks, [&](const ClipTrack& track) {
        return track.path.empty() && std::ranges::find(properties, track.property) != properties.end();
    });
}

/// Which axes of the root's position the clip moves.
glm::bvec3 MovedAxes(const engine::AnimationClip& clip)
{
    const bool whole = MovesRoot(clip, {"position"});
    return {whole || MovesRoot(clip, {"x"}), whole || MovesRoot(clip, {"y"}), whole || MovesRoot(clip, {"z"})};
}

/// The clip that ended last before the time, if no clip is under it.
const AnimationClip* LastEnded(std::span<const ClipInput> inputs, float time)
{
    const AnimationClip* last = nullptr;
    for (const ClipInput& input : inputs)
        if (const auto* clip = input.As<AnimationClip>();
            clip && clip->clip && clip->end <= time && (!last || clip->end >= last->end))
            last = clip;
    return last;
}
}

void AnimationTrack::Describe(Description<AnimationTrack>& d)
{
    d.Inherit<Track>();
}

void AnimationClip::Describe(Description<AnimationClip>& d)
{
    d.Inherit<Clip>();
    d.Field("clip", &AnimationClip::clip);
    d.Field("position", &AnimationClip::position);
    d.Field("rotation", &AnimationClip::rotation);
}

void AnimationClip::CheckContent() const
{
    if (!clip)
        throw ContentError("an animation clip needs its \"clip\"");
}

void AnimationClip::CheckTarget(SceneObject& target) const
{
    ClipRig::Check(target, *clip);
}

std::string AnimationClip::DisplayName() const
{
    return clip ? clip->name : "";
}

float AnimationClip::AnimationTime(float localTime) const
{
    const float animationLength = clip->length;
    if (animationLength <= 0)
        return 0;
    switch (clip->wrapMode)
    {
    case WrapMode::Loop: {
        // The end of a whole number of passes shows the last pose, not the first.
        const float wrapped = Repeat(localTime, animationLength);
        return wrapped == 0 && localTime > 0 ? animationLength : wrapped;
    }
    case WrapMode::PingPong:
        return animationLength - std::abs(Repeat(localTime, 2 * animationLength) - animationLength);
    case WrapMode::Once:
        break;
    }
    return std::clamp(localTime, 0.0f, animationLength);
}

void AnimationClip::PlaceRoot(SceneObject& root) const
{
    if (position)
    {
        const glm::bvec3 moved = MovedAxes(*clip);
        Vec3 placed = *position;
        for (int axis = 0; axis < 3; ++axis)
            placed[axis] += moved[axis] ? root.LocalPosition()[axis] : 0.0f;
        root.SetLocalPosition(placed);
    }
    if (rotation)
    {
        const Quat own = MovesRoot(*clip, {"rotation", "rotationX", "rotationY"}) ? root.LocalRotation() : Quat(1, 0, 0, 0);
        root.SetLocalRotation(FromEuler(*rotation) * own);
    }
}

void AnimationMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto root = context.Target<SceneObject>();
    if (!root)
        return;
    const AnimationClip* heaviest = nullptr;
    float heaviestWeight = 0;
    for (const ClipInput& input : inputs)
    {
        const auto* clip = input.As<AnimationClip>();
        if (!clip || !clip->clip || input.weight <= 0)
            continue;
        rig.Blend(*root, clip->clip, clip->AnimationTime(input.localTime), input.weight);
        if (input.weight > heaviestWeight)
        {
            heaviest = clip;
            heaviestWeight = input.weight;
        }
    }
    if (heaviest)
    {
        rig.Write();
        heaviest->PlaceRoot(*root);
        standing = nullptr;
        return;
    }
    if (const AnimationClip* ended = LastEnded(inputs, context.Time()); ended && ended != standing)
        SampleAtEnd(*root, *ended);
}

void AnimationMixerBehaviour::OnDestroy(const MixerContext& context)
{
    const auto root = context.Target<SceneObject>();
    if (!root || !context.IsEndingEarly())
        return;
    const AnimationClip* last = nullptr;
    for (const auto& clip : context.GetTrack().clips)
        if (const auto* animation = dynamic_cast<const AnimationClip*>(clip.get());
            animation && animation->clip && (!last || animation->end >= last->end))
            last = animation;
    if (last && last != standing)
        SampleAtEnd(*root, *last);
}

void AnimationMixerBehaviour::SampleAtEnd(SceneObject& root, const AnimationClip& ended)
{
    rig.Blend(root, ended.clip, ended.AnimationTime(ended.length()), 1);
    rig.Write();
    ended.PlaceRoot(root);
    standing = &ended;
}

}

template class engine::Registered<engine::tracks::AnimationTrack>;
template class engine::Registered<engine::tracks::AnimationClip>;
template class engine::Registered<engine::tracks::AnimationMixerBehaviour>;
