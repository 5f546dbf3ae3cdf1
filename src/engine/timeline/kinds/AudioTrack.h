#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/timeline/Mixer.h"

#include <optional>

namespace engine
{
class AudioSource;
}

namespace engine::tracks
{

/// Plays sounds on the bound object's AudioSource, which it gives back as it found it (what played there rising again
/// from silence), or on a source of the director's own when it is unbound.
class AudioTrack final : public Track
{
public:
    static void Describe(Description<AudioTrack>& d);
    TrackTarget Target() const override;
    bool MayBeUnbound() const override { return true; }
};

/// A sound that starts with the clip and stops at its end; its volume follows the clip's weight. Entered part way, it plays
/// from as far into the sound as the time is into the clip. The sound cannot play faster: a scene run faster (the director's
/// speed under the time scale) or slower is kept in step by moving the sound to where the scene is whenever it has drifted
/// a quarter of a second, and above twice the normal speed, where that would be a stutter, the sound is not heard until
/// the scene slows again.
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
    void OnPause(const MixerContext& context) override;
    void OnResume(const MixerContext& context) override;
    void OnDestroy(const MixerContext& context) override;

private:
    /// What a bound source played before the track took it, to be given back.
    struct Before
    {
        AssetRef<engine::AudioClip> clip;
        bool loop = false;
        float volume = 1;
        bool wasPlaying = false;
    };

    Ref<AudioSource> SourceFor(const MixerContext& context);
    void Release(const Ref<AudioSource>& source);

    Ref<AudioSource> own;
    std::optional<Before> before;
    /// The clip whose sound plays.
    const AudioClip* playing = nullptr;
    /// Whether the sound of that clip is heard now; not while the scene runs too fast.
    bool heard = false;
    /// How far the scene has run ahead of its sound (behind when negative) since the sound was last put in step.
    double drift = 0;
    /// The clock's step at the last evaluation, from which the sound's own progress is counted.
    std::uint64_t lastStep = 0;
};

}
