/*
 * Makes the bound player cast while a clip plays. Evaluate takes a rise in a clip's weight as the
 * beginning of the cast and a fall as its end, and passes this on to the hero's event controller
 * for the effects and to the animator for the movement. It keeps isRunning up to date so that
 * OnDestroy can tell whether a cast is still on.
 */
#include "cutscenes/tracks/charactercast/CharacterCastTrack.h"

#include "characters/player/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"

namespace game
{

void CharacterCastTrack::Describe(Description<CharacterCastTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget CharacterCastTrack::Target() const
{
    return TrackTarget::ComponentOf<PlayerController>();
}

void CharacterCastClip::Describe(Description<CharacterCastClip>& d)
{
    d.Inherit<Clip>();
    d.Field("castAnimation", &CharacterCastClip::castAnimation);
    d.Field("castType", &CharacterCastClip::castType);
}

void CharacterCastMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto player = context.Target<PlayerController>();
    if (!player)
        return;
    clips.Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const float last = std::exchange(clips.lastInputWeights[i], inputs[i].weight);
        const auto* clip = inputs[i].As<CharacterCastClip>();
        if (!clip || inputs[i].weight == last)
            continue;
        const bool begins = inputs[i].weight > last;
        clips.isRunning[i] = begins;
        if (begins && player->heroEventController)
        {
            // StartCast takes no arguments, so the kind has to be in place before the call.
            player->heroEventController->castType = clip->castType;
            // The spell of that kind shows at her hand as she begins it.
            player->heroEventController->StartCast();
        }
        if (!player->animator)
            continue;
        if (begins)
            player->animator->SetFloat("CastAnimation", static_cast<float>(clip->castAnimation));
        // The clips share this one bool, and inputs are handled in index order: if input 0 ends in
        // the same evaluation as input 1 begins, it goes false and then true, and the cast goes
        // on.
        player->animator->SetBool("CastAnimated", begins);
    }
}

void CharacterCastMixerBehaviour::OnDestroy(const MixerContext& context)
{
    // A cast cut short does not go on after the cutscene.
    const auto player = context.Target<PlayerController>();
    // Tests the flags rather than the way the cutscene ends, so an animator with no cast running
    // is left alone.
    if (player && player->animator && std::find(clips.isRunning.begin(), clips.isRunning.end(), true) != clips.isRunning.end())
        player->animator->SetBool("CastAnimated", false);
}

} // namespace game

template class engine::Registered<game::CharacterCastTrack>;
template class engine::Registered<game::CharacterCastClip>;
template class engine::Registered<game::CharacterCastMixerBehaviour>;
