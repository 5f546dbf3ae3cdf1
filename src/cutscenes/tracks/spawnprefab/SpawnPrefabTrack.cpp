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
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const float w = inputs[i].weight;
        const float last = std::exchange(clips.lastInputWeights[i], w);
        const Clip& clip = *inputs[i].clip;
        if (w > last && !clips.isRunning[i])
        {
            ShowCharacters(false);
            animator->Owner().SetActive(true);
            clips.isRunning[i] = true;
            continue;
        }
        if (!clips.isRunning[i])
            continue;
        // A state that loops counts as played once its first pass is over; one that plays once stops at its end, where
        // its normalized time stays at 1.
        const bool playedThrough = animator->CurrentState().normalizedTime >= 1 && !animator->IsInTransition();
        if (w < last || playedThrough)
        {
            animator->Owner().SetActive(false);
            clips.isRunning[i] = false;
            context.SetTime(clip.end);
            ShowCharacters(true);
        }
        else if (TrackWork::NearEnd(clip, context.Time(), holdMargin))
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
    ShowCharacters(true);
}

} // namespace game

template class engine::Registered<game::SpawnPrefabTrack>;
template class engine::Registered<game::SpawnPrefabClip>;
template class engine::Registered<game::SpawnPrefabMixerBehaviour>;
