#pragma once

#include "board/components/GemComponent.h"
#include "engine/audio/AudioSource.h"

namespace game
{
/// Plays a sound when its object is tapped. List it before a component that claims the tap.
class AudioEffectsGemComponent : public GemComponent
{
public:
    static void Describe(Description<AudioEffectsGemComponent>& d);

    Routine ClickEffect(StatusHolder status) override;

    Ref<AudioSource> audioSource;
    AssetRef<AudioClip> clickSoundEffect;
};
}
