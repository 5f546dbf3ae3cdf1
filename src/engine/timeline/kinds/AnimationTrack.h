#pragma once

#include "engine/animation/ClipRig.h"
#include "engine/timeline/Mixer.h"

#include <optional>

namespace engine::tracks
{

/// Plays animation clips on the bound object's tree.
class AnimationTrack final : public Track
{
public:
    static void Describe(Description<AnimationTrack>& d);
};

/// One animation clip, placed by offsets when they are given: the clip's own motion of the root then counts from them.
class AnimationClip final : public Clip
{
public:
    static void Describe(Description<AnimationClip>& d);
    void CheckContent() const override;
    void CheckTarget(SceneObject& target) const override;
    std::string DisplayName() const override;

    /// The pose of the animation at a time of this clip, by the animation's wrap mode.
    float AnimationTime(float localTime) const;
    /// Moves and turns the root by the offsets, over what the animation itself gives it.
    void PlaceRoot(SceneObject& root) const;

    AssetRef<engine::AnimationClip> clip;
    std::optional<Vec3> position;
    /// Degrees about each axis.
    std::optional<Vec3> rotation;
};

/// Blends the clips under the time; between and after them, the pose of the last clip that ended, at its end.
class AnimationMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    /// A clip under the time, with its weight.
    struct Weighted
    {
        const AnimationClip* clip;
        float weight;
        float localTime;
    };

    void SampleAtEnd(SceneObject& root, const AnimationClip& ended);
    /// The root's place and turn under the offsets of the clips, by their weights, over what the animations give it.
    Vec3 BlendedPosition(const Vec3& animated, std::span<const Weighted> weighted) const;
    Quat BlendedRotation(const Quat& animated, std::span<const Weighted> weighted) const;

    ClipRig rig;
    /// The clip whose end pose stands now.
    const Clip* standing = nullptr;
    /// Where the root stood when clips with offsets came in; the offsets blend from there.
    bool placesPosition = false;
    bool placesRotation = false;
    Vec3 stoodPosition{0};
    Quat stoodRotation{1, 0, 0, 0};
};

}
