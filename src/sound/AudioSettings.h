#pragma once

#include "core/Game.h"

namespace game
{
/// How many seconds must pass before a clip may sound again.
struct SpecificDelaySound
{
    static void Describe(Description<SpecificDelaySound>& d);

    std::string name;
    float delay = 0.0f;
};

/// The clips whose repeat window is not the usual one.
class AudioSettings final : public SettingsAsset
{
public:
    static void Describe(Description<AudioSettings>& d);

    std::vector<SpecificDelaySound> delays;
};
}
