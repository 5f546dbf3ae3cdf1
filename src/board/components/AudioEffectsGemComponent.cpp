/*
 * Plays a one-shot click sound on a tap, provided a source and a clip are set and sound is
 * switched on.
 */
#include "board/components/AudioEffectsGemComponent.h"

#include "engine/describe/Description.h"
#include "sound/SoundManager.h"

namespace game
{
void AudioEffectsGemComponent::Describe(Description<AudioEffectsGemComponent>& d)
{
    d.Inherit<GemComponent>();
    d.Field("audioSource", &AudioEffectsGemComponent::audioSource);
    d.Field("clickSoundEffect", &AudioEffectsGemComponent::clickSoundEffect);
}

Routine AudioEffectsGemComponent::ClickEffect(StatusHolder /*status*/)
{
    // The status is left untouched, so the sound does not claim the tap.
    if (audioSource && clickSoundEffect && SoundManager::instance()->soundEnabled())
        audioSource->PlayOneShot(clickSoundEffect);
    co_return;
}
}

template class engine::Registered<game::AudioEffectsGemComponent>;
