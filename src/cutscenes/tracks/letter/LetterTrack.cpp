/*
 * Opens a letter when its clip's weight rises and keeps the cutscene inside that clip until the
 * letter is closed. Evaluate starts the Letter routine and then steers the time by the flags the
 * routine sets: back to the clip's start while isRunning holds, on to its end afterwards. Both
 * share one ClipFlags object.
 */
#include "cutscenes/tracks/letter/LetterTrack.h"

#include "cutscenes/letters/Letter.h"
#include "cutscenes/tracks/TrackWork.h"
#include "engine/describe/Description.h"

namespace game
{
namespace
{

constexpr float holdMargin = 0.2f;

}

void LetterTrack::Describe(Description<LetterTrack>& d)
{
    d.Inherit<Track>();
}

void LetterClip::Describe(Description<LetterClip>& d)
{
    d.Inherit<Clip>();
    d.Field("letter", &LetterClip::letter);
}

void LetterMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    if (TrackWork::StoryRewinds())
        return;
    clips->Init(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const float w = inputs[i].weight;
        const float last = std::exchange(clips->lastInputWeights[i], w);
        const auto* clip = inputs[i].As<LetterClip>();
        if (!clip)
            continue;
        const bool showing = clips->isRunning[i];
        const bool nearEnd = TrackWork::NearEnd(*clip, context.Time(), holdMargin);
        // For a clip from 4 to 6, the time returns to 4 while the letter shows and jumps to 6 once
        // it is closed. Without a story runner nothing opens, and the time skips to 6 when the
        // weight stops rising.
        if (w > last && !clips->isStarted[i])
        {
            if (Controllers::lua)
                Controllers::lua->StartCoroutine(Letter(clip->letter, static_cast<int>(i)));
        }
        else if (showing && (w < last || nearEnd))
            context.SetTime(clip->start);
        else if (!showing && !nearEnd && w > 0)
            context.SetTime(clip->end);
    }
}

Routine LetterMixerBehaviour::Letter(AssetRef<LetterInfo> letter, int inputIndex)
{
    // The routine's own shared pointer keeps the flags alive if the mixer goes while the letter is
    // open.
    const auto flags = clips;
    const auto index = static_cast<std::size_t>(inputIndex);
    // Both flags are set before the wait, or a weight that is still rising would open the letter
    // again.
    flags->isStarted[index] = true;
    flags->isRunning[index] = true;
    co_await Controllers::lua->MapLetter(letter);
    flags->isRunning[index] = false;
}

void LetterMixerBehaviour::OnDestroy(const MixerContext& /*context*/) {}

} // namespace game

template class engine::Registered<game::LetterTrack>;
template class engine::Registered<game::LetterClip>;
template class engine::Registered<game::LetterMixerBehaviour>;
