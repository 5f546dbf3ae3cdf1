#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioBackend.h"

namespace engine
{
/// A sound effect or a piece of music.
class AudioClip final : public Asset
{
public:
    static constexpr const char* suffix = ".ogg";
    static AssetRef<AudioClip> Load(const AssetFile& file);
    /// From the bytes of an Ogg Vorbis or WAV file; none when they are neither.
    static AssetRef<AudioClip> FromBytes(std::string name, std::string bytes);

    /// Seconds.
    float length() const { return sound->seconds; }

private:
    friend class AudioSource;

    std::shared_ptr<const EncodedSound> sound;
};
}
