#pragma once

#include "engine/animation/ClipRig.h"
#include "engine/base/Signal.h"

#include <map>

namespace engine
{

/// One animation set or queued on a skeleton's track.
struct TrackEntry : AnimationState
{
    using AnimationState::AnimationState;

    int track = 0;
    /// How long it takes to fade in over the entry before it.
    float mixDuration = 0;
    /// A queued entry starts this long after the one before it has ended its pass.
    float delay = 0;
};

/// A cut-out figure: the objects below it are its bones, and their pose in the template is its rest pose.
///
/// Animations play on numbered tracks, higher ones over lower ones. Whatever no animation drives returns to rest.
class Skeleton final : public Component
{
public:
    static void Describe(Description<Skeleton>& d);
    void CheckContent() const override;
    void OnWake() override;
    void OnAnimate() override;

    /// Replaces what the track plays and has queued. An unknown name throws. The entry can be tuned until the next step.
    TrackEntry& SetAnimation(int track, const std::string& name, bool loop);
    /// Queues after the track's last entry.
    TrackEntry& AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    /// Fades the track out.
    TrackEntry& SetEmptyAnimation(int track, float mixDuration);
    /// Null when nothing has been set on the track.
    const TrackEntry* Current(int track) const;

    /// Raised for each event keyed in a playing animation.
    Signal<const TrackEntry&, const ClipEvent&> onEvent;
    std::map<std::string, AssetRef<AnimationClip>> animations;
    /// Looped on track 0 from the start.
    std::string startingAnimation;
    float defaultMix = 0.2f;
    float timeScale = 1;

private:
    struct Track
    {
        void Start(std::shared_ptr<TrackEntry> entry);

        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
        ClipFader fader;
        /// The normalised time at which the current entry makes way for the queue.
        float handOverAt = 1;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop) const;
    TrackEntry& Replace(std::shared_ptr<TrackEntry> entry);

    std::map<int, Track> tracks;
    ClipRig rig{ClipRig::Undriven::ReturnToRest};
};

}
