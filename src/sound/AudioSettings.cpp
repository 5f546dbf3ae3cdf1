/*
 * Names the fields of the per-clip repeat delays, which the sound manager looks up by clip name
 * before releasing a clip.
 */
#include "sound/AudioSettings.h"

#include "engine/describe/Description.h"

namespace game
{
void SpecificDelaySound::Describe(Description<SpecificDelaySound>& d)
{
    d.Field("name", &SpecificDelaySound::name);
    d.Field("delay", &SpecificDelaySound::delay);
}

void AudioSettings::Describe(Description<AudioSettings>& d)
{
    d.Field("delays", &AudioSettings::delays);
}
}

template class engine::Registered<game::AudioSettings>;
