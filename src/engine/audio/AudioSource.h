#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine
{
/// Plays its own clip, once or in a loop, and any number of one-shots on top of it. Disabling it silences all of them.
/// It counts what is playing in unscaled steps, so it answers the same with and without a sound device.
class AudioSource final : public Component
{
public:
    static void Describe(Description<AudioSource>& d);
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void OnFieldsChanged() override { ApplyVolume(); }

    /// Starts `clip` from its beginning, in place of the clip it was playing.
    void Play() { PlayFrom(0.0f); }
    /// Starts `clip` that many seconds into it: a scene that is entered part way hears what it would have by then. A loop
    /// counts the seconds over its passes; past the end of a clip that does not loop, nothing plays.
    void PlayFrom(float seconds);
    void PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1.0f);
    /// Stops `clip` and leaves the one-shots playing.
    void StopClip();
    /// These three take in the one-shots too.
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    bool isPlaying() const;
    /// How many of the sounds it plays, its clip and its one-shots, are copies of the clip of that name.
    int CopiesPlaying(std::string_view name) const;

    float volume() const { return loudness; }
    /// Ends a rise.
    void SetVolume(float value);
    /// The volume rises from silence to `value` over that many seconds as the source plays.
    void RiseTo(float value, float seconds);
    bool mute() const { return muted; }
    void SetMute(bool value);

    AssetRef<AudioClip> clip;
    /// May change while the clip plays: turned off, the clip ends with its present pass.
    bool loop = false;
    bool playOnAwake = false;

private:
    struct Playing
    {
        AudioBackend::Voice voice;
        AssetRef<AudioClip> clip;
        float volumeScale;
        bool isOneShot;
        bool repeats;
        bool paused = false;
        double secondsLeft = 0.0;
    };

    void Begin(const AssetRef<AudioClip>& sound, float volumeScale, bool isOneShot, double fromSeconds = 0.0);
    void SetPaused(bool paused);
    void ApplyVolume() const;
    float VolumeOf(const Playing& sound) const { return muted ? 0.0f : loudness * sound.volumeScale; }

    float loudness = 1.0f;
    bool muted = false;
    /// Where a rise ends, and by how much a second it climbs there; no rise without the climb.
    float riseTarget = 0.0f;
    float risePerSecond = 0.0f;
    std::vector<Playing> playing;
};
}
