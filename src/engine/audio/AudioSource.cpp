/*
 * Keeps a list of the sounds begun on the audio backend, each under its own voice number, and
 * counts down the seconds each has left. Begin adds an entry and starts its voice, OnUpdate moves
 * a rise and the countdowns on and drops what has ended, and the stopping calls silence a voice
 * before they forget it. Volume changes made through the setters or a rise reach the sounding
 * voices through ApplyVolume.
 */
#include "engine/audio/AudioSource.h"

#include "engine/describe/Description.h"
#include "engine/routine/Time.h"

#include <algorithm>
#include <cmath>

namespace engine
{
void AudioSource::Describe(Description<AudioSource>& d)
{
    d.Field("clip", &AudioSource::clip);
    d.Field("volume", &AudioSource::loudness);
    d.Field("mute", &AudioSource::muted);
    d.Field("loop", &AudioSource::loop);
    d.Field("playOnAwake", &AudioSource::playOnAwake);
    d.Operation("Play", &AudioSource::Play);
    d.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable()
{
    if (playOnAwake)
        Play();
}

void AudioSource::OnUpdate()
{
    if (risePerSecond > 0.0f)
    {
        loudness = std::min(riseTarget, loudness + risePerSecond * static_cast<float>(Time::UnscaledDelta()));
        if (loudness >= riseTarget)
            risePerSecond = 0.0f;
        ApplyVolume();
    }
    for (Playing& sound : playing)
    {
        if (sound.paused)
            continue;
        sound.secondsLeft -= Time::UnscaledDelta();
        if (sound.secondsLeft > 0.0 || sound.isOneShot)
            continue;
        // Adding the length, not setting it, carries the overshoot along: a 2 s loop with 0.01 s
        // left after a 0.03 s step stands at -0.02 and goes on with 1.98. The step is the least
        // that is added, so that a loop of 0.01 s is not erased below for falling behind.
        if (loop)
            sound.secondsLeft += std::max(sound.clip->length(), Time::UnscaledDelta());
        // A voice that does not repeat rings out by the device's clock.
        if (loop != sound.repeats)
            AudioBackend::current().Stop(sound.voice);
        // When `loop` was turned on during a single pass, the entry starts anew as a repeating one
        // under the same voice. On later passes the mark is already set and no new start is sent.
        if (loop && !std::exchange(sound.repeats, true))
            AudioBackend::current().Play(sound.voice, sound.clip->sound, VolumeOf(sound), true);
    }
    std::erase_if(playing, [](const Playing& sound) { return sound.secondsLeft <= 0.0; });
}

void AudioSource::PlayFrom(float seconds)
{
    // Keeps at most one entry that is not a one-shot. The old clip ends even when Begin then
    // starts nothing.
    StopClip();
    Begin(clip, 1.0f, false, std::max(seconds, 0.0f));
}

void AudioSource::StopClip()
{
    if (const auto own = std::ranges::find(playing, false, &Playing::isOneShot); own != playing.end())
    {
        AudioBackend::current().Stop(own->voice);
        playing.erase(own);
    }
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale)
{
    Begin(oneShot, volumeScale, true);
}

void AudioSource::Begin(const AssetRef<AudioClip>& sound, float volumeScale, bool isOneShot, double fromSeconds)
{
    // One counter for all sources, so no two of them share a voice number.
    static AudioBackend::Voice lastVoice = 0;
    if (!sound || !IsActiveAndEnabled())
        return;
    const bool repeats = loop && !isOneShot;
    const double length = sound->length();
    // Ten seconds into a looping clip of 4 s is 2 s into its third pass. The length is tested
    // because fmod by zero gives no number.
    if (repeats && length > 0.0)
        fromSeconds = std::fmod(fromSeconds, length);
    if (fromSeconds > 0.0 && fromSeconds >= length)
        return;
    const Playing& begun = playing.emplace_back(++lastVoice, sound, volumeScale, isOneShot, repeats, false, length - fromSeconds);
    if (fromSeconds > 0.0)
        AudioBackend::current().PlayFrom(begun.voice, sound->sound, VolumeOf(begun), begun.repeats, fromSeconds);
    else
        AudioBackend::current().Play(begun.voice, sound->sound, VolumeOf(begun), begun.repeats);
}

void AudioSource::Stop()
{
    for (const Playing& sound : playing)
        AudioBackend::current().Stop(sound.voice);
    playing.clear();
}

void AudioSource::SetPaused(bool paused)
{
    for (Playing& sound : playing)
    {
        sound.paused = paused;
        AudioBackend::current().SetPaused(sound.voice, paused);
    }
}

bool AudioSource::isPlaying() const
{
    // With nothing in the list all_of is true, so an empty source is not playing; one unpaused
    // sound is enough for it to be.
    return !std::ranges::all_of(playing, &Playing::paused);
}

int AudioSource::CopiesPlaying(std::string_view name) const
{
    return static_cast<int>(std::ranges::count_if(
        playing, [name](const Playing& sound) { return !sound.paused && sound.clip && sound.clip->name == name; }));
}

void AudioSource::SetVolume(float value)
{
    // A rise left running would overwrite the new volume at the next update.
    risePerSecond = 0.0f;
    loudness = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::RiseTo(float value, float seconds)
{
    // This clears the climb, so it has to come before the climb is set. A rise to 0.5 over 2 s
    // then gains 0.25 a second.
    SetVolume(seconds > 0.0f ? 0.0f : value);
    riseTarget = std::clamp(value, 0.0f, 1.0f);
    if (seconds > 0.0f && riseTarget > 0.0f)
        risePerSecond = riseTarget / seconds;
}

void AudioSource::SetMute(bool value)
{
    muted = value;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const
{
    for (const Playing& sound : playing)
        AudioBackend::current().SetVolume(sound.voice, VolumeOf(sound));
}
}

template class engine::Registered<engine::AudioSource>;
