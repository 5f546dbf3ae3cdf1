/*
 * Holds a cutscene on a clip until the player has given a name. Evaluate hands each input to
 * ProcessClip, which starts EnterName as a coroutine the first time the clip's weight rises. The
 * coroutine reports back through the shared flags, which ProcessClip reads to replay the clip or
 * skip to its end. In a rewind nothing is asked and no weights are recorded.
 */
#include "cutscenes/tracks/entername/EnterNameTrack.h"

#include "cutscenes/tracks/TrackWork.h"
#include "engine/describe/Description.h"
#include "story/script/ActionScript.h"

namespace game
{
namespace
{

constexpr float holdMargin = 0.2f;

}

void EnterNameTrack::Describe(Description<EnterNameTrack>& d)
{
    d.Inherit<Track>();
}

void EnterNameClip::Describe(Description<EnterNameClip>& d)
{
    d.Inherit<Clip>();
    d.Field("name", &EnterNameClip::name);
    d.Field("text", &EnterNameClip::text);
}

void EnterNameMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    if (TrackWork::StoryRewinds())
        return;
    clips->Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
        ProcessClip(context, inputs[i], static_cast<int>(i));
}

void EnterNameMixerBehaviour::ProcessClip(const MixerContext& context, const ClipInput& input, int inputIndex)
{
    const auto index = static_cast<std::size_t>(inputIndex);
    const float w = input.weight;
    const float last = std::exchange(clips->lastInputWeights[index], w);
    const auto* clip = input.As<EnterNameClip>();
    if (!clip)
        return;
    const bool playing = clips->isRunning[index];
    // A clip has had its name once it has started and no longer runs.
    const bool finished = clips->isStarted[index] && !playing;
    // Once the name is given, coming back into the clip does not ask again; the last branch below
    // moves the time on to the clip's end instead.
    if (w > last && !playing && !finished)
    {
        if (Controllers::lua)
            Controllers::lua->StartCoroutine(EnterName(clip->name, clip->text, inputIndex));
        return;
    }
    if (w < last && playing)
        return context.SetTime(clip->start);
    // With a clip from 2 to 6, an open window near 6 sends the time back to 2, while a name given
    // at 3 takes it to 6 at once.
    if (TrackWork::NearEnd(*clip, context.Time(), holdMargin))
    {
        if (playing)
            context.SetTime(clip->start);
    }
    else if (w > 0 && !playing)
        context.SetTime(clip->end);
}

Routine EnterNameMixerBehaviour::EnterName(std::string name, std::string text, int inputIndex)
{
    // Keeps the flags alive for the write after the wait, by which time the mixer may be gone.
    const auto flags = clips;
    const auto index = static_cast<std::size_t>(inputIndex);
    flags->isStarted[index] = true;
    flags->isRunning[index] = true;
    ActionScript action;
    action.name = name;
    action.text = text;
    co_await Controllers::lua->EnterName(action);
    flags->isRunning[index] = false;
}

void EnterNameMixerBehaviour::OnDestroy(const MixerContext& /*context*/) {}

} // namespace game

template class engine::Registered<game::EnterNameTrack>;
template class engine::Registered<game::EnterNameClip>;
template class engine::Registered<game::EnterNameMixerBehaviour>;
