#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine
{

/// The object that a clip names: the root for an empty path, else the path from the root or the first path below it that ends so.
Ref<SceneObject> FindClipTarget(SceneObject& root, std::string_view path);

/// Ties the tracks of clips to the properties of one tree, mixes them and writes the result.
///
/// A property that no clip drives any longer keeps its value, unless it was driven relatively: then it returns to rest.
class ClipRig
{
public:
    enum class Undriven
    {
        KeepValue,
        ReturnToRest
    };

    explicit ClipRig(Undriven undriven = Undriven::KeepValue);
    ~ClipRig();

    /// Throws a ContentError unless the tree has every object and property that the clip names.
    static void Check(SceneObject& root, const AnimationClip& clip);

    /// Fades the pose so far toward the clip's pose of that moment.
    void Blend(SceneObject& root, const AssetRef<const AnimationClip>& clip, float time, float weight);
    /// Makes the pose so far the ground on which later clips stand.
    void Flatten();
    /// Writes the pose and begins a new one. With nothing blended, it lets go of all properties.
    void Write();

private:
    struct Channel;
    struct BoundClip;

    const BoundClip& Bind(SceneObject& root, const AssetRef<const AnimationClip>& clip);

    Undriven undriven;
    bool isWriting = false;
    std::vector<Channel> channels;
    std::vector<BoundClip> boundClips;
};

/// The clip that is playing, over those that it is still fading out.
class ClipFader
{
public:
    void Start(std::shared_ptr<AnimationState> state, float fadeSeconds);
    void Clear() { layers.clear(); }

    AnimationState* current() const { return layers.empty() ? nullptr : layers.back().state.get(); }
    bool isFading() const { return !layers.empty() && layers.back().weight() < 1; }
    /// How far the fade into the current clip has come, from 0 to 1.
    float fadeProgress() const { return layers.empty() ? 1 : layers.back().weight(); }
    /// Drops the clips being faded out, and shows the current one alone.
    void Settle();
    /// Changes the length of the fade into the current clip.
    void SetFade(float seconds) { layers.back().fadeSeconds = seconds; }

    /// Only the current clip's events come due.
    void Advance(float seconds, std::vector<ClipEvent>& due);
    void Blend(ClipRig& rig, SceneObject& root) const;

private:
    struct Layer
    {
        float weight() const { return elapsed < fadeSeconds ? elapsed / fadeSeconds : 1; }

        std::shared_ptr<AnimationState> state;
        float fadeSeconds = 0;
        float elapsed = 0;
    };

    std::vector<Layer> layers;
};

}
