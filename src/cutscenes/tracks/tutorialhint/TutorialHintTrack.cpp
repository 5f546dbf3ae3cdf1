/*
 * Shows a map hint while a clip has weight and can hold the cutscene's time until the select menu
 * is open or closed. Each evaluation first creates or removes the hint in the clip's slot, then
 * looks at the menu and moves the time back or on to the clip's end. The slots share their indices
 * with the inputs, and hints still there when the mixer goes are destroyed with it.
 */
#include "cutscenes/tracks/tutorialhint/TutorialHintTrack.h"

#include "boot/loading/Controllers.h"
#include "engine/describe/Description.h"
#include "map/LocationMapController.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{

constexpr float holdMargin = 0.5f;

// Without a window manager the menu counts as closed, so a wait for opening goes on and a wait for
// closing ends.
bool IsMenuSelectOpen()
{
    const auto windows = WindowManager::instance();
    return windows && windows->IsOpened(UIEntityKind::SelectMenu);
}

}

void TutorialHintTrack::Describe(Description<TutorialHintTrack>& d)
{
    d.Inherit<Track>();
}

void TutorialHintClip::Describe(Description<TutorialHintClip>& d)
{
    d.Inherit<Clip>();
    d.Field("showRemark", &TutorialHintClip::showRemark);
    d.Field("remark", &TutorialHintClip::remark);
    d.Field("waitingType", &TutorialHintClip::waitingType);
}

// For a clip of length 8 that ends at 8, time 7.6 leaves 0.4, under the margin, so the time goes
// back to 8 - 2 = 6. At 7.4 nothing happens.
void TutorialHintMixerBehaviour::RewindIfNeed(const MixerContext& context, const Clip& clip)
{
    if (clip.end - context.Time() < holdMargin)
        context.SetTime(clip.end - clip.length() / 4);
}

void TutorialHintMixerBehaviour::RewindToEnd(const MixerContext& context, const Clip& clip)
{
    context.SetTime(clip.end);
}

// An index past the slots or an empty slot does nothing, and the slot is emptied after the
// destroy, so repeated calls do no harm.
void TutorialHintMixerBehaviour::DestroySpawnedHint(std::size_t inputIndex)
{
    if (inputIndex < spawnedHints.size() && spawnedHints[inputIndex])
        engine::Destroy(spawnedHints[inputIndex]);
    if (inputIndex < spawnedHints.size())
        spawnedHints[inputIndex] = nullptr;
}

void TutorialHintMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    clips.Init(inputs.size());
    // The slots grow but never shrink, so a hint at a higher index stays within reach of the
    // cleanup when fewer inputs come.
    spawnedHints.resize(std::max(spawnedHints.size(), inputs.size()));
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const auto* clip = inputs[i].As<TutorialHintClip>();
        if (!clip)
            continue;
        if (inputs[i].weight <= 0)
        {
            if (clips.isStarted[i])
            {
                DestroySpawnedHint(i);
                clips.isStarted[i] = false;
            }
            continue;
        }
        if (!clips.isStarted[i])
        {
            // A clip handled again while it still has weight (another took its turn) keeps one hint, not one more each time.
            DestroySpawnedHint(i);
            if (const auto& map = Controllers::locationMap(); clip->showRemark && map)
            {
                // The hint's canvas comes with the map's lessons, which may not have run in this game yet.
                map->InitLoadedTutorialsIfNeed();
                spawnedHints[i] = map->InitializeHint(clip->remark);
            }
            std::fill(clips.isStarted.begin(), clips.isStarted.end(), false);
            // Set even when no remark was shown, so a clip that only waits is not set up anew on
            // each evaluation.
            clips.isStarted[i] = true;
        }
        // Checked on each evaluation with weight, the first included: a menu already in the
        // awaited state sends the time to the clip's end at once.
        switch (clip->waitingType)
        {
        case TutorialHintClip::WaitingType::WaitForMenuSelectOpen:
            IsMenuSelectOpen() ? RewindToEnd(context, *clip) : RewindIfNeed(context, *clip);
            break;
        case TutorialHintClip::WaitingType::WaitForMenuSelectClose:
            IsMenuSelectOpen() ? RewindIfNeed(context, *clip) : RewindToEnd(context, *clip);
            break;
        case TutorialHintClip::WaitingType::None:
            break;
        }
    }
}

void TutorialHintMixerBehaviour::OnDestroy(const MixerContext& /*context*/)
{
    // A hint lives no longer than its cutscene.
    for (std::size_t i = 0; i < spawnedHints.size(); ++i)
        DestroySpawnedHint(i);
}

}

template class engine::Registered<game::TutorialHintTrack>;
template class engine::Registered<game::TutorialHintClip>;
template class engine::Registered<game::TutorialHintMixerBehaviour>;
