/*
 * Writes global variables of the game state as the playhead enters clips. Evaluate applies a clip
 * on the first rise of its weight and marks it in isStarted, and OnDestroy uses the marks to apply
 * the remaining clips when a cutscene ends early. Neither writes anything during a rewind.
 */
#include "cutscenes/tracks/gamestate/GameStateTrack.h"

#include "cutscenes/tracks/TrackWork.h"
#include "engine/describe/Description.h"
#include "state/GameState.h"

namespace game
{
namespace
{

void Apply(const GameStateClip& clip)
{
    // Setting a variable to false is not the same request as removing it: the first goes through
    // SetGlobalVariable with its value.
    if (clip.type == GameStateClip::Type::Remove)
        GameState::RemoveGlobalVariable(clip.parameter);
    else
        GameState::SetGlobalVariable(clip.parameter, clip.value);
}

}

void GameStateTrack::Describe(Description<GameStateTrack>& d)
{
    d.Inherit<Track>();
}

void GameStateClip::Describe(Description<GameStateClip>& d)
{
    d.Inherit<Clip>();
    d.Field("parameter", &GameStateClip::parameter);
    d.Field("value", &GameStateClip::value);
    d.Field("type", &GameStateClip::type);
}

void GameStateMixerBehaviour::Evaluate(const MixerContext& /*context*/, std::span<const ClipInput> inputs)
{
    if (TrackWork::StoryRewinds())
        return;
    clips.Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const float last = std::exchange(clips.lastInputWeights[i], inputs[i].weight);
        const auto* clip = inputs[i].As<GameStateClip>();
        // The mark keeps a clip to one write even if the time jumps back and enters it again.
        if (!clip || inputs[i].weight <= last || clips.isStarted[i])
            continue;
        Apply(*clip);
        clips.isStarted[i] = true;
    }
}

void GameStateMixerBehaviour::OnDestroy(const MixerContext& context)
{
    // A cutscene cut short leaves the save as its end would: the clips it did not reach act now, in their order.
    if (!context.IsEndingEarly() || TrackWork::StoryRewinds())
        return;
    const auto& all = context.GetTrack().clips;
    clips.Init(all.size());
    // Runs forwards because clips may share a variable: if clip 0 sets it and clip 1 removes it,
    // it has to end up removed.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (const auto* clip = dynamic_cast<const GameStateClip*>(all[i].get()); clip && !clips.isStarted[i])
        {
            Apply(*clip);
            clips.isStarted[i] = true;
        }
}

}

template class engine::Registered<game::GameStateTrack>;
template class engine::Registered<game::GameStateClip>;
template class engine::Registered<game::GameStateMixerBehaviour>;
