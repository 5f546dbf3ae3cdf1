#include "cutscenes/tracks/dialog/DialogTrack.h"

#include "cutscenes/dialogs/Dialog.h"
#include "cutscenes/tracks/TrackWork.h"
#include "engine/describe/Description.h"
#include "story/script/ActionScript.h"

namespace game
{
namespace
{

constexpr float holdMargin = 0.5f;
/// The last second of the clip plays again while the dialog is open.
constexpr float heldSecond = 1.0f;

} // namespace

void DialogTrack::Describe(Description<DialogTrack>& d)
{
    d.Inherit<Track>();
}

void DialogClip::Describe(Description<DialogClip>& d)
{
    d.Inherit<Clip>();
    d.Field("dialog", &DialogClip::dialog);
    d.Field("tag", &DialogClip::tag);
}

void DialogClip::CheckContent() const
{
    if (length() < heldSecond)
        throw ContentError("a dialog clip lasts at least 1 s, so that its last second can wait for the reader");
    if (!dialog)
        throw ContentError("a dialog clip names its dialog");
}

void DialogMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    if (TrackWork::StoryRewinds())
        return;
    clips->Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const float w = inputs[i].weight;
        const float last = std::exchange(clips->lastInputWeights[i], w);
        const auto* clip = inputs[i].As<DialogClip>();
        if (!clip)
            continue;
        const bool running = clips->isRunning[i];
        // Another clip that holds the time (a spawned object playing out its last second, a walk waiting for its walker)
        // may take it back before the dialog's start: the window stays open, unread, and the time comes back into the
        // clip as that hold ends. Its lines are said once in a pass of the time; a new play or a jump back from outside
        // says them anew.
        const auto reached = context.Reached();
        const bool said = clips->isStarted[i] && reached && *reached >= clip->start;
        const bool takenBack = context.IsMoved() && !context.IsJump() && context.Time() < clip->start;
        if (w > last && !running && !said)
        {
            if (Controllers::lua)
                Controllers::lua->StartCoroutine(Dialog(clip->dialog, static_cast<int>(i)));
        }
        else if (w < last && running && !takenBack)
        {
            if (Controllers::lua)
                Controllers::lua->StartCoroutine(ForceDisappearDialog(static_cast<int>(i)));
        }
        else if (running && TrackWork::NearEnd(*clip, context.Time(), holdMargin))
            context.SetTime(TrackWork::HeldSecondStart(*clip));
    }
}

Routine DialogMixerBehaviour::Dialog(AssetRef<game::Dialog> dialog, int inputIndex)
{
    const auto flags = clips;
    const auto index = static_cast<std::size_t>(inputIndex);
    flags->isRunning[index] = true;
    flags->isStarted[index] = true;
    const auto lua = Controllers::lua;
    co_await lua->AppearDialogs(dialog, true);
    if (lua)
        co_await lua->DisappearDialogs(ActionScript{}, true);
    flags->isRunning[index] = false;
}

Routine DialogMixerBehaviour::ForceDisappearDialog(int inputIndex)
{
    const auto flags = clips;
    const auto lua = Controllers::lua;
    co_await lua->DisappearDialogs(ActionScript{}, true);
    flags->isRunning[static_cast<std::size_t>(inputIndex)] = false;
}

void DialogMixerBehaviour::OnDestroy(const MixerContext& /*context*/)
{
    // A cutscene that goes while its dialog is open closes the window.
    if (Controllers::lua && std::find(clips->isRunning.begin(), clips->isRunning.end(), true) != clips->isRunning.end())
        Controllers::lua->StartCoroutine(Controllers::lua->DisappearDialogs(ActionScript{}, true));
}

} // namespace game

template class engine::Registered<game::DialogTrack>;
template class engine::Registered<game::DialogClip>;
template class engine::Registered<game::DialogMixerBehaviour>;
