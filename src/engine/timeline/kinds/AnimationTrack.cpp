/*
 * Poses the bound object's tree from the animation clips under the current time, blended by
 * weight, and then applies their root offsets. The rig writes the pose first, because the offsets
 * are added to whatever root motion it contains. When no clip has weight, the end pose of the clip
 * that ended last is applied once and remembered, so it is not sampled again each frame. An early
 * stop jumps to the end pose of the track's last clip.
 */
#include "engine/timeline/kinds/AnimationTrack.h"

#include "engine/describe/Description.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine::tracks
{
namespace
{
// An empty path in a clip track means the root itself.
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
    // When two clips end at the same time, the later one in the list wins.
    const AnimationClip* last = nullptr;
    for (const ClipInput& input : inputs)
        if (const auto* clip = input.As<AnimationClip>();
            clip && clip->clip && clip->end <= time && (!last || clip->end >= last->end))
            last = clip;
    return last;
}

float Mix(float from, float to, float share)
{
    return Lerp(from, to, share);
}

Quat Mix(const Quat& from, const Quat& to, float share)
{
    return glm::slerp(from, to, share);
}

/// The mean of values by their weights; what the weights leave short of 1 goes to the base.
template <typename T>
T WeightedMean(const T& base, const std::vector<std::pair<T, float>>& parts)
{
    // Folds the parts in one by one, each by its share of the weight so far. With base 0 and parts
    // 10 at 0.25 and 20 at 0.5, the base keeps 0.25, the mean becomes 5, then 12.5. Weights above
    // 1 in total leave the base no share and are scaled down by their sum. Each weight must be
    // above 0, or the first division could be 0 by 0.
    float sum = 1;
    for (const auto& [value, weight] : parts)
        sum -= weight;
    sum = std::max(sum, 0.0f);
    T mean = base;
    for (const auto& [value, weight] : parts)
    {
        sum += weight;
        mean = Mix(mean, value, weight / sum);
    }
    return mean;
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
    // Dereferences the clip, so CheckContent must have passed first.
    ClipRig::Check(target, *clip);
}

std::string AnimationClip::DisplayName() const
{
    return clip ? clip->name : "";
}

float AnimationClip::AnimationTime(float localTime) const
{
    const float animationLength = clip->length;
    // An animation without length has one pose, and the wrapping below would have no period.
    if (animationLength <= 0)
        return 0;
    switch (clip->wrapMode)
    {
    case WrapMode::Loop: {
        // The end of a whole number of passes shows the last pose, not the first.
        const float wrapped = Repeat(localTime, animationLength);
        // With a length of 2, a time of 5 gives 1 and a time of 4 gives 2 rather than 0; time 0
        // itself stays 0.
        return wrapped == 0 && localTime > 0 ? animationLength : wrapped;
    }
    case WrapMode::PingPong:
        // With a length of 2, the times 0, 2, 3 and 4 give 0, 2, 1 and 0.
        return animationLength - std::abs(Repeat(localTime, 2 * animationLength) - animationLength);
    case WrapMode::Once:
        break;
    }
    return std::clamp(localTime, 0.0f, animationLength);
}

// Call it once after each freshly written pose: on animated axes it adds to the current position,
// so a second call would add the offset twice.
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
        // Without root rotation in the animation, the offset replaces the turn instead of adding
        // to it. The offset stands on the left, so it turns the animated rotation about the
        // parent's axes.
        const Quat own = MovesRoot(*clip, {"rotation", "rotationX", "rotationY"}) ? root.LocalRotation() : Quat(1, 0, 0, 0);
        root.SetLocalRotation(FromEuler(*rotation) * own);
    }
}

void AnimationMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto root = context.Target<SceneObject>();
    if (!root)
        return;
    std::vector<Weighted> weighted;
    for (const ClipInput& input : inputs)
        if (const auto* clip = input.As<AnimationClip>(); clip && clip->clip && input.weight > 0)
            weighted.push_back({clip, input.weight, input.localTime});
    if (weighted.empty())
    {
        // The next clip with an offset will record anew where the root stands.
        placesPosition = placesRotation = false;
        if (const AnimationClip* ended = LastEnded(inputs, context.Time()); ended && ended != standing)
            SampleAtEnd(*root, *ended);
        return;
    }

    // The offsets blend like the poses: each frame starts again from where the root stood when they came in.
    const bool byPosition = std::ranges::any_of(weighted, [](const Weighted& w) { return w.clip->position.has_value(); });
    const bool byRotation = std::ranges::any_of(weighted, [](const Weighted& w) { return w.clip->rotation.has_value(); });
    // The root still carries the last frame's offset, so it goes back first; only the first frame
    // of a run of offsets records the place.
    if (byPosition && placesPosition)
        root->SetLocalPosition(stoodPosition);
    else if (byPosition)
        stoodPosition = root->LocalPosition();
    if (byRotation && placesRotation)
        root->SetLocalRotation(stoodRotation);
    else if (byRotation)
        stoodRotation = root->LocalRotation();
    placesPosition = byPosition;
    placesRotation = byRotation;

    for (const auto& [clip, weight, localTime] : weighted)
        rig.Blend(*root, clip->clip, clip->AnimationTime(localTime), weight);
    rig.Write();
    if (byPosition)
        root->SetLocalPosition(BlendedPosition(root->LocalPosition(), weighted));
    if (byRotation)
        root->SetLocalRotation(BlendedRotation(root->LocalRotation(), weighted));
    // The end pose has been overwritten, so a later gap must sample it again, even for the same
    // clip.
    standing = nullptr;
}

Vec3 AnimationMixerBehaviour::BlendedPosition(const Vec3& animated, std::span<const Weighted> weighted) const
{
    Vec3 placed;
    for (int axis = 0; axis < 3; ++axis)
    {
        // On an axis that the animations move, the offsets add to their blend; elsewhere they place the root.
        const auto moves = [axis](const Weighted& w) { return MovedAxes(*w.clip->clip)[axis]; };
        const bool moved = std::ranges::any_of(weighted, moves);
        std::vector<std::pair<float, float>> offsets;
        // On a moved axis, a moving clip without an offset enters as 0, so it keeps its share when
        // weights exceed 1. On an unmoved axis it is left out and its share goes to the place
        // where the root stood: from 1, an offset of 5 at weight 0.5 gives 3.
        for (const Weighted& w : weighted)
            if (w.clip->position)
                offsets.emplace_back((*w.clip->position)[axis], w.weight);
            else if (moved && moves(w))
                offsets.emplace_back(0.0f, w.weight);
        placed[axis] = moved ? animated[axis] + WeightedMean(0.0f, offsets) : WeightedMean(stoodPosition[axis], offsets);
    }
    return placed;
}

Quat AnimationMixerBehaviour::BlendedRotation(const Quat& animated, std::span<const Weighted> weighted) const
{
    const auto turns = [](const Weighted& w) { return MovesRoot(*w.clip->clip, {"rotation", "rotationX", "rotationY"}); };
    const bool turned = std::ranges::any_of(weighted, turns);
    const Quat none(1, 0, 0, 0);
    std::vector<std::pair<Quat, float>> offsets;
    for (const Weighted& w : weighted)
        if (w.clip->rotation)
            offsets.emplace_back(FromEuler(*w.clip->rotation), w.weight);
        else if (turned && turns(w))
            offsets.emplace_back(none, w.weight);
    // The same rule as for positions, with the identity in place of 0.
    return turned ? WeightedMean(none, offsets) * animated : WeightedMean(stoodRotation, offsets);
}

void AnimationMixerBehaviour::OnDestroy(const MixerContext& context)
{
    const auto root = context.Target<SceneObject>();
    if (!root || !context.IsEndingEarly())
        return;
    // Searches all clips of the track, even those the time never reached, so that stopping early
    // leaves the same pose as playing through.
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
    // Full weight, at the timeline clip's own length: a clip of 3 seconds over a looping animation
    // of 2 ends at 1.
    rig.Blend(root, ended.clip, ended.AnimationTime(ended.length()), 1);
    rig.Write();
    ended.PlaceRoot(root);
    standing = &ended;
}

}

template class engine::Registered<engine::tracks::AnimationTrack>;
template class engine::Registered<engine::tracks::AnimationClip>;
template class engine::Registered<engine::tracks::AnimationMixerBehaviour>;
