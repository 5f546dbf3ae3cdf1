/*
 * Switches the bound object on while a clip has weight and off otherwise, then settles its final
 * state when the mixer is destroyed. The first evaluation that has a target records the object's
 * own state, which the Revert ending needs later.
 */
#include "engine/timeline/kinds/ActivationTrack.h"

#include "engine/describe/Description.h"
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>

namespace engine::tracks
{

void ActivationTrack::Describe(Description<ActivationTrack>& d)
{
    d.Inherit<Track>();
    d.Field("endState", &ActivationTrack::endState);
}

void ActivationClip::Describe(Description<ActivationClip>& d)
{
    d.Inherit<Clip>();
}

void ActivationMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto object = context.Target<SceneObject>();
    if (!object)
        return;
    // Must come before the first SetActive, or the mixer's own change would be recorded as the
    // original state.
    if (!wasActive)
        wasActive = object->ActiveSelf();
    const bool active = std::ranges::any_of(inputs, [](const ClipInput& input) { return input.weight > 0; });
    // Sets the state only on a change, not at every evaluation.
    if (object->ActiveSelf() != active)
        object->SetActive(active);
}

void ActivationMixerBehaviour::OnDestroy(const MixerContext& context)
{
    const auto object = context.Target<SceneObject>();
    if (!object)
        return;
    switch (static_cast<const ActivationTrack&>(context.GetTrack()).endState)
    {
    case ActivationTrack::EndState::Inactive:
        object->SetActive(false);
        break;
    case ActivationTrack::EndState::Active:
        object->SetActive(true);
        break;
    case ActivationTrack::EndState::Revert:
        // If no evaluation ever reached the object, nothing was recorded and its present state is
        // kept.
        object->SetActive(wasActive.value_or(object->ActiveSelf()));
        break;
    case ActivationTrack::EndState::KeepAsIs:
        // As the end of the play shows it, however the play ended: shown when a clip runs up to the end.
        object->SetActive(std::ranges::any_of(context.GetTrack().clips, [&](const auto& clip) {
            // With a duration of 10, a clip from 6 to 10 leaves the object shown, and one from 6
            // to 9 leaves it hidden.
            return clip->start < context.Director().duration() && clip->end >= context.Director().duration();
        }));
        break;
    }
}

}

template class engine::Registered<engine::tracks::ActivationTrack>;
template class engine::Registered<engine::tracks::ActivationClip>;
template class engine::Registered<engine::tracks::ActivationMixerBehaviour>;
