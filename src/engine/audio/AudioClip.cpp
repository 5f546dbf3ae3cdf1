/*
 * Turns the bytes of a sound file into a clip that keeps them encoded beside their length in
 * seconds. FromBytes lays an SDL stream over the bytes, picks the measuring function by their
 * first four letters, and puts bytes and length into one shared EncodedSound. Load does this for
 * an asset file and turns a null result into a ContentError.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetPack.h"
#include "engine/audio/VorbisReading.h"
#include "engine/base/Fault.h"

#include <SDL.h>

namespace engine
{
namespace
{
std::optional<float> VorbisSeconds(SDL_RWops* stream)
{
    const ov_callbacks access = VorbisReadingFromStream();
    OggVorbis_File file;
    if (ov_open_callbacks(stream, &file, nullptr, 0, access) != 0)
        return std::nullopt;
    const auto seconds = static_cast<float>(ov_time_total(&file, -1));
    ov_clear(&file);
    return seconds;
}

std::optional<float> WaveSeconds(SDL_RWops* stream)
{
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV_RW(stream, SDL_FALSE, &format, &samples, &byteCount))
        return std::nullopt;
    SDL_FreeWAV(samples);
    // For 16-bit stereo at 44100 this is 16 / 8 * 2 * 44100 = 176400, so 352800 bytes last 2
    // seconds.
    const int bytesPerSecond = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels * format.freq;
    return static_cast<float>(byteCount) / static_cast<float>(bytesPerSecond);
}
}

template class AssetKind<AudioClip>;

AssetRef<AudioClip> AudioClip::Load(const AssetFile& file)
{
    if (auto clip = FromBytes("", file.bytes))
        return clip;
    throw ContentError(file.label + ": not an Ogg Vorbis file");
}

AssetRef<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes)
{
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (!stream)
        return nullptr;
    const auto seconds = bytes.starts_with("RIFF") ? WaveSeconds(stream.get()) : VorbisSeconds(stream.get());
    if (!seconds)
        return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // The stream reads straight from `bytes`, so they may be moved away only now that the length
    // is known.
    clip->sound = std::make_shared<EncodedSound>(std::move(bytes), *seconds);
    return clip;
}
}
