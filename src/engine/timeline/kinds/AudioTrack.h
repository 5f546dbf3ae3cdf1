#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/timeline/Mixer.h"

namespace engine
{
class AudioSource;
}

namespace engine::tracks
{

/// Plays sounds on the bound object's AudioSource, or on a source of the director's own when it is unbound.
class AudioTrack final : public Track
{
public:
    static void Describe(Description<AudioTrack>& d);
    TrackTarget Target() const override;
    bool MayBeUnbound() const override { return true; }
};

/// A sound that starts with the clip and stops at its end; its volume follows the clip's weight.
class AudioClip final : public Clip
{
public:
    static void Describe(Description<AudioClip>& d);
    void CheckContent() const override;
    std::string DisplayName() const override;

    AssetRef<engine::AudioClip> audio;
    float volume = 1;
    bool loop = false;
};

class AudioMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    Ref<AudioSource> SourceFor(const MixerContext& context);

    Ref<AudioSource> own;
    /// The clip whose sound plays.
    const AudioClip* playing = nullptr;
};

}
