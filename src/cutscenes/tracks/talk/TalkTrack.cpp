#include "cutscenes/tracks/talk/TalkTrack.h"

#include "characters/base/CharacterBaseScriptController.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "cutscenes/dialogs/Dialog.h"
#include "cutscenes/tracks/TrackWork.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace game
{

void TalkTrack::Describe(Description<TalkTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget TalkTrack::Target() const
{
    return TrackTarget::ComponentOf<CharacterBaseScriptController>();
}

void TalkClip::Describe(Description<TalkClip>& d)
{
    d.Inherit<Clip>();
    d.Field("tag", &TalkClip::tag);
    d.Field("isRandom", &TalkClip::isRandom);
    d.Field("bubble", &TalkClip::bubble);
    d.Field("randomBubbles", &TalkClip::randomBubbles);
}

void TalkMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto character = context.Target<CharacterBaseScriptController>();
    if (!character)
        return;
    if (!characterTrackBinding)
        characterTrackBinding = character;
    clips.Init(inputs.size());
    const auto reached = context.Reached();
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const float w = inputs[i].weight;
        const float last = std::exchange(clips.lastInputWeights[i], w);
        const auto* clip = inputs[i].As<TalkClip>();
        if (!clip || w == last)
            continue;
        // A line is said once in a pass of the time: when another clip holds the time and takes it back over the line
        // (a walk waiting for its walker, a figure's animation playing out its last second), the line neither comes
        // back once it has gone nor goes and comes again while it shows. A new play or a jump back from outside says
        // it anew.
        const bool said = clips.isStarted[i] && reached && *reached >= clip->start;
        if (w < last)
        {
            const bool takenBack = context.IsMoved() && !context.IsJump() && context.Time() < clip->start;
            if (clips.isRunning[i] && !takenBack)
            {
                DestroySayDialog(character);
                clips.isRunning[i] = false;
            }
            continue;
        }
        if (said)
            continue;
        AssetRef<Bubble> line = clip->bubble;
        if (clip->isRandom && !clip->randomBubbles.empty())
            line = clip->randomBubbles[static_cast<std::size_t>(Random::Looks().Index(clip->randomBubbles.size()))];
        if (!line)
            continue;
        const bool checkForPaused = Controllers::lua && Controllers::lua->isEnded();
        character->SayLine(line->textTag, line->GetLocalizedText(), line->emoji, false, checkForPaused);
        // The figure's one bubble now holds this line: another clip's end leaves it alone.
        std::fill(clips.isRunning.begin(), clips.isRunning.end(), false);
        clips.isStarted[i] = true;
        clips.isRunning[i] = true;
    }
}

void TalkMixerBehaviour::OnDestroy(const MixerContext& /*context*/)
{
    DestroySayDialog(characterTrackBinding);
}

void TalkMixerBehaviour::DestroySayDialog(const Ref<CharacterBaseScriptController>& character)
{
    if (!character || !character->sayDialog)
        return;
    character->sayDialog->Destroy();
    character->sayDialog = nullptr;
}

} // namespace game

template class engine::Registered<game::TalkTrack>;
template class engine::Registered<game::TalkClip>;
template class engine::Registered<game::TalkMixerBehaviour>;
