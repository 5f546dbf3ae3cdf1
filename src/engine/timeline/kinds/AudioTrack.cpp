#include "engine/timeline/kinds/AudioTrack.h"

#include "engine/audio/AudioSource.h"
#include "engine/describe/Description.h"
#include "engine/routine/Time.h"
#include "engine/timeline/PlayableDirector.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace engine::tracks
{

void AudioTrack::Describe(Description<AudioTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget AudioTrack::Target() const
{
    return TrackTarget::ComponentOf<AudioSource>();
}

void AudioClip::Describe(Description<AudioClip>& d)
{
    d.Inherit<Clip>();
    d.Field("audio", &AudioClip::audio);
    d.Field("volume", &AudioClip::volume);
    d.Field("loop", &AudioClip::loop);
}

void AudioClip::CheckContent() const
{
    if (!audio)
        throw ContentError("an audio clip needs its \"audio\"");
    if (volume < 0 || volume > 1)
        throw ContentError("the volume lies from 0 to 1");
}

std::string AudioClip::DisplayName() const
{
    return audio ? audio->name : "";
}

namespace
{
/// Above this rate of the scene's time to the clock's, a sound kept in step would only stutter.
constexpr float fastestHeard = 2.0f;
/// How far a sound may drift from its scene before it is moved to where the scene is.
constexpr double mostDrift = 0.25;
/// What a bound source played before the track took it comes back rising over this long, rather than cutting in.
constexpr float handBackSeconds = 1.0f;
}

void AudioMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const AudioClip* heaviest = nullptr;
    float weight = 0;
    float intoClip = 0;
    // A clip at the first instant of its fade in weighs nothing yet but is the one that plays: a scene held at its start
    // (the time set back to 0 while it waits to begin) keeps its piece rather than giving the source back every frame.
    for (const ClipInput& input : inputs)
        if (const auto* clip = input.As<AudioClip>(); clip && clip->audio && input.localTime >= 0 &&
                                                      input.localTime < clip->length() && (!heaviest || input.weight > weight))
        {
            heaviest = clip;
            weight = input.weight;
            intoClip = input.localTime;
        }
    // The sound plays by the clock's steps; a step of the scene's time gains on it or falls behind. A time held or moved
    // back by a mixer (a window waiting for the reader) leaves the sound running on, as it is meant to.
    const std::uint64_t step = Time::Step();
    const double clockSeconds = static_cast<double>(step - std::exchange(lastStep, step)) / Time::stepsPerSecond;
    if (const auto previous = context.PreviousTime(); previous && context.Time() > *previous && !context.IsJump())
        drift += static_cast<double>(context.Time()) - *previous - clockSeconds;
    if (!heaviest && !playing)
        return;
    const auto source = SourceFor(context);
    if (!source)
        return;
    const bool tooFast = context.Director().speed * Time::Scale() > fastestHeard;
    bool follows = false;
    if (heaviest != playing)
    {
        playing = heaviest;
        if (!heaviest)
            return Release(source);
        if (source != own && !before)
            before = Before{source->clip, source->loop, source->volume(), source->isPlaying()};
        source->clip = context.Director().Replacement(heaviest->audio);
        source->loop = heaviest->loop;
        // A clip entered part way (a time set, a skip, a play from a later time) is heard from where the scene stands in it.
        follows = true;
    }
    else if (heaviest)
        // A jump within the clip that plays takes its sound along, and so does a drift or a change of pace past the
        // fastest heard; the steps and a hold of the time leave it running.
        follows = context.IsJump() || (heard && std::abs(drift) > mostDrift) || heard == tooFast;
    if (follows)
    {
        drift = 0;
        heard = !tooFast;
        if (tooFast)
            source->StopClip();
        else
        {
            source->PlayFrom(intoClip);
            if (context.Director().state() == PlayableDirector::State::Paused)
                source->Pause();
        }
    }
    source->SetVolume(heaviest->volume * weight);
}

void AudioMixerBehaviour::OnPause(const MixerContext& context)
{
    if (const auto source = playing ? SourceFor(context) : nullptr)
        source->Pause();
}

void AudioMixerBehaviour::OnResume(const MixerContext& context)
{
    // The sound waited with the scene: the steps of the pause are not its own.
    lastStep = Time::Step();
    if (const auto source = playing ? SourceFor(context) : nullptr)
        source->UnPause();
}

void AudioMixerBehaviour::OnDestroy(const MixerContext& context)
{
    if (const auto source = playing ? SourceFor(context) : nullptr)
        Release(source);
    playing = nullptr;
    Destroy(own);
}

void AudioMixerBehaviour::Release(const Ref<AudioSource>& source)
{
    heard = false;
    source->Stop();
    if (!before || source == own)
        return;
    source->clip = before->clip;
    source->loop = before->loop;
    source->SetVolume(before->volume);
    if (before->wasPlaying)
    {
        source->Play();
        source->RiseTo(before->volume, handBackSeconds);
    }
    before.reset();
}

Ref<AudioSource> AudioMixerBehaviour::SourceFor(const MixerContext& context)
{
    if (const auto bound = context.Target<AudioSource>())
        return bound;
    if (!own && context.Director().IsAlive())
        own = context.Director().Owner().AddComponent<AudioSource>();
    return own;
}

}

template class engine::Registered<engine::tracks::AudioTrack>;
template class engine::Registered<engine::tracks::AudioClip>;
template class engine::Registered<engine::tracks::AudioMixerBehaviour>;
