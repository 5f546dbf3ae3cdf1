/*
 * Starts a Lua set-object action for the bound changing object when a clip's weight rises. The
 * clip gives the source object and the further ones, the bound object gives the action's name, and
 * the coroutine then runs apart from the mixer. The weights kept from the previous evaluation
 * decide what counts as a rise.
 */
#include "cutscenes/tracks/setobject/SetObjectTrack.h"

#include "boot/loading/Controllers.h"
#include "engine/describe/Description.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "story/LuaController.h"
#include "story/script/ActionScript.h"

namespace game
{

void SetObjectTrack::Describe(Description<SetObjectTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget SetObjectTrack::Target() const
{
    return TrackTarget::ComponentOf<ChangingObjectScriptController>();
}

void SetObjectClip::Describe(Description<SetObjectClip>& d)
{
    d.Inherit<Clip>();
    d.Field("source", &SetObjectClip::source);
    d.Field("additionalObjects", &SetObjectClip::additionalObjects);
}

void SetObjectMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    // A rewind plays it too: the spot follows the look that the rewind put on its source, as it does in play, or it
    // would come out of the rewind still ruined.
    const auto object = context.Target<ChangingObjectScriptController>();
    if (!object)
        return;
    clips.Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        // The new weight is stored before any test, so a skipped input is still compared with its
        // latest weight next time. A steady or falling weight starts nothing.
        const float last = std::exchange(clips.lastInputWeights[i], inputs[i].weight);
        const auto* clip = inputs[i].As<SetObjectClip>();
        if (!clip || inputs[i].weight <= last || !Controllers::lua)
            continue;
        clips.isStarted[i] = true;
        ActionScript action;
        action.name = object->Owner().Name();
        action.resourceName = clip->source;
        // Joins the names with commas and none in front: "a" and "b" become "a,b", while an empty
        // list adds nothing.
        for (const auto& other : clip->additionalObjects)
            action.parametr += (action.parametr.empty() ? "" : ",") + other;
        Controllers::lua->StartCoroutine(Controllers::lua->MapSetObject(action));
    }
}

void SetObjectMixerBehaviour::OnDestroy(const MixerContext& /*context*/) {}

} // namespace game

template class engine::Registered<game::SetObjectTrack>;
template class engine::Registered<game::SetObjectClip>;
template class engine::Registered<game::SetObjectMixerBehaviour>;
