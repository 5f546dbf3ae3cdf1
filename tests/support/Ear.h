#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>
#include <vector>

namespace support
{

/// Stands in for the sound device and notes what it is given, in order: the bytes of each sound that it hears.
class Ear final : public engine::AudioBackend
{
public:
    void Play(Voice, const std::shared_ptr<const engine::EncodedSound>& sound, float volume, bool) override
    {
        if (volume > 0.0f)
            heard.push_back(sound->bytes);
    }

    std::vector<std::string> heard;
};

} // namespace support
