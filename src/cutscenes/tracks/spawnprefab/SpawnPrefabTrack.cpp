#include "cutscenes/tracks/spawnprefab/SpawnPrefabTrack.h"

#include "core/settings/ExternalSettingsDefinition.h"
#include "cutscenes/tracks/TrackWork.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "map/LocationMapController.h"

namespace game
{
namespace
{

constexpr float holdMargin = 0.5f;
constexpr float characterFade = 0.15f;

void ShowCharacters(bool show)
{
    const auto& settings = ExternalSettingsDefinition::instance();
    if (!ExternalSettingsDefinition::loadedFromBundles || !settings || !settings->disappearCharactersWhileSpawnPrefabClip ||
        !Controllers::locationMap())
        return;
    Controllers::locationMap()->AppearOrDisappearCharacter(show ? LocationMapController::AppearDisappearFunction::Appear
                                                                : LocationMapController::AppearDisappearFunction::Disappear,
                                                           characterFade);
}

} // namespace

void SpawnPrefabTrack::Describe(Description<SpawnPrefabTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget SpawnPrefabTrack::Target() const
{
    return TrackTarget::ComponentOf<Animator>();
}

void SpawnPrefabClip::Describe(Description<SpawnPrefabClip>& d)
{
    d.Inherit<Clip>();
}

void SpawnPrefabMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto animator = context.Target<Animator>();
    if (!animator)
        return;
    clips.Init(inputs.size());
    if (outOfClip.size() < inputs.size())
        outOfClip.resize(inputs.size(), false);
    const auto reached = context.Reached();
    const float time = context.Time();
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const float w = inputs[i].weight;
        const float last = std::exchange(clips.lastInputWeights[i], w);
        const Clip& clip = *inputs[i].clip;
        // An object shows once in a pass of the time: when another track holds the time and takes it back over the clip
        // again, it does not burst out a second time. A new play, a new pass of a loop or a jump from outside back into
        // the clip or before it shows it anew.
        const bool shown = clips.isStarted[i] && reached && *reached >= clip.start && !context.IsJump();
        if (w > last && !clips.isRunning[i] && !shown)
        {
            ShowCharacters(false);
            animator->Owner().SetActive(true);
            clips.isRunning[i] = true;
            clips.isStarted[i] = true;
            outOfClip[i] = false;
            continue;
        }
        if (!clips.isRunning[i])
            continue;
        // A state that loops counts as played once its first pass is over; one that plays once stops at its end, where
        // its normalized time stays at 1.
        const bool playedThrough = animator->CurrentState().normalizedTime >= 1 && !animator->IsInTransition();
        const bool inClip = time >= clip.start && time < clip.end;
        // Another track that holds the time took it back before this clip's start, or its jump to its own end took it past
        // this one's: the clip has not ended for that. Its object plays on, and the clip neither holds the time nor sends it
        // back to its end, which would take it from the other track and each would undo the other for ever. Once the time
        // is in the clip again it holds it as before; an object that plays through meanwhile goes where it is.
        if (w < last && !inClip && context.IsMoved() && !context.IsJump())
            outOfClip[i] = true;
        else if (inClip)
            outOfClip[i] = false;
        if (outOfClip[i])
        {
            if (playedThrough)
            {
                animator->Owner().SetActive(false);
                clips.isRunning[i] = false;
                outOfClip[i] = false;
                ShowCharacters(true);
            }
            continue;
        }
        if (w < last || playedThrough)
        {
            animator->Owner().SetActive(false);
            clips.isRunning[i] = false;
            context.SetTime(clip.end);
            ShowCharacters(true);
        }
        else if (TrackWork::NearEnd(clip, time, holdMargin))
            context.SetTime(TrackWork::HeldSecondStart(clip));
    }
}

void SpawnPrefabMixerBehaviour::OnDestroy(const MixerContext& context)
{
    // A cutscene that goes while its object shows hides it, and brings the
    // characters back.
    const auto animator = context.Target<Animator>();
    if (std::find(clips.isRunning.begin(), clips.isRunning.end(), true) == clips.isRunning.end())
        return;
    if (animator)
        animator->Owner().SetActive(false);
    std::fill(clips.isRunning.begin(), clips.isRunning.end(), false);
    std::fill(outOfClip.begin(), outOfClip.end(), false);
    ShowCharacters(true);
}

} // namespace game

template class engine::Registered<game::SpawnPrefabTrack>;
template class engine::Registered<game::SpawnPrefabClip>;
template class engine::Registered<game::SpawnPrefabMixerBehaviour>;
