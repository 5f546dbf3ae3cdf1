/*
 * Pauses a cutscene on each clip until the player has picked a variant of the bound object.
 * Evaluate compares each input's weight with that of the previous evaluation and, on a rise,
 * starts Change as a coroutine on the story runner. The two then meet through the shared flags:
 * while isRunning is set, Evaluate sends the time back to the clip's start, and once Change has
 * cleared it, Evaluate jumps to the clip's end. In a rewind, Change applies the change without
 * waiting.
 */
#include "cutscenes/tracks/changeobject/ChangeObjectTrack.h"

#include "cutscenes/tracks/TrackWork.h"
#include "engine/describe/Description.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "story/script/ActionScript.h"

namespace game
{
namespace
{

constexpr float holdMargin = 0.2f;

}

void ChangeObjectTrack::Describe(Description<ChangeObjectTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget ChangeObjectTrack::Target() const
{
    return TrackTarget::ComponentOf<ChangingObjectScriptController>();
}

void ChangeObjectClip::Describe(Description<ChangeObjectClip>& d)
{
    d.Inherit<Clip>();
    d.Field("previewLink", &ChangeObjectClip::previewLink);
    d.Field("nextIdle", &ChangeObjectClip::nextIdle);
    d.Field("showTutorial", &ChangeObjectClip::showTutorial);
}

void ChangeObjectMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const bool isRewind = TrackWork::StoryRewinds();
    const auto object = context.Target<ChangingObjectScriptController>();
    if (!object)
        return;
    clips->Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const float w = inputs[i].weight;
        const float last = std::exchange(clips->lastInputWeights[i], w);
        const auto* clip = inputs[i].As<ChangeObjectClip>();
        if (!clip)
            continue;
        // For a clip from 4 to 9, a choice still open near 9 sends the time back to 4, and a
        // choice made at 6 moves it straight to 9. Near the end with no choice open, the time is
        // left to run on.
        const bool running = clips->isRunning[i];
        if (w > last && !running)
        {
            if (Controllers::lua)
                Controllers::lua->StartCoroutine(
                    Change(object, clip->previewLink, static_cast<int>(i), isRewind, clip->nextIdle, clip->showTutorial));
        }
        else if ((w < last && running) || TrackWork::NearEnd(*clip, context.Time(), holdMargin))
        {
            // The choice is still open: the clip plays again from its start.
            if (running)
                context.SetTime(clip->start);
        }
        else if (w > 0 && !running)
            context.SetTime(clip->end);
    }
}

Routine ChangeObjectMixerBehaviour::Change(Ref<ChangingObjectScriptController> changingObject, bool previewLink, int inputIndex,
                                           bool isRewind, std::string nextIdle, bool showTutorial)
{
    // The coroutine can outlive the mixer, so it holds its own share of the flags and takes its
    // arguments by value. Code after the wait must use these locals, not members.
    const auto flags = clips;
    const auto index = static_cast<std::size_t>(inputIndex);
    flags->isRunning[index] = true;
    flags->isStarted[index] = true;
    ActionScript action;
    action.name = changingObject ? changingObject->Owner().Name() : std::string();
    if (previewLink)
        action.parametr = "previewLink";
    if (!isRewind)
    {
        // The object may go while the player decides, so it is tested again before the idle plays.
        co_await Controllers::lua->MapChangeObject(action, showTutorial);
        if (!nextIdle.empty() && changingObject)
            changingObject->PlayAnimation(nextIdle, false, 1);
    }
    else
        Controllers::lua->ChangeObjectInRewind(action, true);
    flags->isRunning[index] = false;
}

// The finaliser settles the object when the cutscene goes.
void ChangeObjectMixerBehaviour::OnDestroy(const MixerContext& /*context*/) {}

} // namespace game

template class engine::Registered<game::ChangeObjectTrack>;
template class engine::Registered<game::ChangeObjectClip>;
template class engine::Registered<game::ChangeObjectMixerBehaviour>;
