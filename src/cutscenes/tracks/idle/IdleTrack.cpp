/*
 * Gives a scene object the idle state named by a clip, once per clip, when that clip first has
 * weight. Evaluate checks each input against the per-clip flags in clips, changes the object's
 * idle, then passes the clip's inactive flag on to an object that is also a changing prefab.
 * Nothing here puts the earlier idle back.
 */
#include "cutscenes/tracks/idle/IdleTrack.h"

#include "engine/describe/Description.h"
#include "objects/changing/ChangingPrefabController.h"
#include "objects/scene/SceneObjectScriptController.h"

namespace game
{

void IdleTrack::Describe(Description<IdleTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget IdleTrack::Target() const
{
    return TrackTarget::ComponentOf<SceneObjectScriptController>();
}

void IdleClip::Describe(Description<IdleClip>& d)
{
    d.Inherit<Clip>();
    d.Field("stateName", &IdleClip::stateName);
    d.Field("isNotActiveChangingObject", &IdleClip::isNotActiveChangingObject);
    d.Field("stateIndex", &IdleClip::stateIndex);
}

std::string IdleClip::DisplayName() const
{
    return stateName.empty() ? "No State" : stateName;
}

void IdleMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto object = context.Target<SceneObjectScriptController>();
    if (!object)
        return;
    clips.Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        clips.lastInputWeights[i] = inputs[i].weight;
        const auto* clip = inputs[i].As<IdleClip>();
        // isStarted is not cleared here, so an idle set by other code later in the clip stays.
        // When two clips start in one pass, the later input wins.
        if (!clip || inputs[i].weight <= 0 || clips.isStarted[i])
            continue;
        // The comparison spares an object already in that state a second SetIdle; the clip still
        // counts as started.
        if (object->GetIdle() != clip->stateName)
            object->SetIdle(clip->stateName);
        clips.isStarted[i] = true;
        if (const auto changing = object.As<ChangingPrefabController>())
            changing->isDisactivated = clip->isNotActiveChangingObject;
    }
}

// The finaliser settles the idle when the cutscene goes.
void IdleMixerBehaviour::OnDestroy(const MixerContext& /*context*/) {}

} // namespace game

template class engine::Registered<game::IdleTrack>;
template class engine::Registered<game::IdleClip>;
template class engine::Registered<game::IdleMixerBehaviour>;
