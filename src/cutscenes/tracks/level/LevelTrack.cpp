#include "cutscenes/tracks/level/LevelTrack.h"

#include "cutscenes/tracks/TrackWork.h"
#include "engine/describe/Description.h"
#include "map/LocationMapController.h"

namespace game
{

void LevelTrack::Describe(Description<LevelTrack>& d)
{
    d.Inherit<Track>();
}

void LevelClip::Describe(Description<LevelClip>& d)
{
    d.Inherit<Clip>();
    d.Field("level", &LevelClip::level);
}

void LevelMixerBehaviour::Evaluate(const MixerContext& /*context*/, std::span<const ClipInput> inputs)
{
    if (TrackWork::StoryRewinds())
        return;
    clips.Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const float last = std::exchange(clips.lastInputWeights[i], inputs[i].weight);
        const auto* clip = inputs[i].As<LevelClip>();
        // Once for each clip: a clip that blends in rises over many frames, and the level starts on the first.
        if (!clip || inputs[i].weight <= last || clips.isStarted[i] || !Controllers::locationMap())
            continue;
        clips.isStarted[i] = true;
        // The story runner decides when the map is left: a stage the player paid for is recorded first.
        if (const auto& lua = Controllers::lua)
            lua->StartLevel(clip->level);
        else
            Controllers::locationMap()->LoadLevel(clip->level);
    }
}

void LevelMixerBehaviour::OnDestroy(const MixerContext& /*context*/) {}

}

template class engine::Registered<game::LevelTrack>;
template class engine::Registered<game::LevelClip>;
template class engine::Registered<game::LevelMixerBehaviour>;
