#include "engine/timeline/kinds/AudioTrack.h"

#include "engine/audio/AudioSource.h"
#include "engine/describe/Description.h"
#include "engine/timeline/PlayableDirector.h"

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

void AudioMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const AudioClip* heaviest = nullptr;
    float weight = 0;
    float intoClip = 0;
    for (const ClipInput& input : inputs)
        if (const auto* clip = input.As<AudioClip>(); clip && clip->audio && input.weight > weight)
        {
            heaviest = clip;
            weight = input.weight;
            intoClip = input.localTime;
        }
    if (!heaviest && !playing)
        return;
    const auto source = SourceFor(context);
    if (!source)
        return;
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
        source->PlayFrom(intoClip);
    }
    else if (heaviest && context.IsJump())
    {
        // A jump within the clip that plays takes its sound along; the steps and a hold of the time leave it running.
        source->PlayFrom(intoClip);
        if (context.Director().state() == PlayableDirector::State::Paused)
            source->Pause();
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
    source->Stop();
    if (!before || source == own)
        return;
    source->clip = before->clip;
    source->loop = before->loop;
    source->SetVolume(before->volume);
    if (before->wasPlaying)
        source->Play();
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
