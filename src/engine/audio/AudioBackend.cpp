/*
 * Plays the game's sounds through SDL_mixer. A sound goes one of three ways: a long one to the
 * single music slot if that is idle, another long Ogg to a channel that decodes it bit by bit, and
 * the rest to a channel as a fully decoded chunk. Streams written by another thread also take a
 * channel. A table from channel to voice lets later calls find the playing again. Channel effects
 * run on the device's thread with raw pointers, so their objects must outlive the effect's
 * registration.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/SoundStream.h"
#include "engine/audio/VorbisReading.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <span>
#include <vector>

namespace engine
{
namespace
{
/// A long Ogg Vorbis sound decoded a part at a time as the device takes it, in the device's format: interleaved 16-bit
/// stereo at 44100 samples a second.
class DecodedInParts
{
public:
    DecodedInParts(std::shared_ptr<const EncodedSound> encoded, bool loop, double fromSeconds)
        : sound(std::move(encoded)), loop(loop)
    {
        const ov_callbacks access = VorbisReadingFromStream();
        reader = SDL_RWFromConstMem(sound->bytes.data(), static_cast<int>(sound->bytes.size()));
        // Each early return leaves the converter null, which isReady reports, so the caller can
        // fall back to decoding the sound whole. The reader does not copy the bytes; the shared
        // pointer keeps them alive.
        if (!reader || ov_open_callbacks(reader, &file, nullptr, 0, access) != 0)
            return;
        opened = true;
        if (fromSeconds > 0.0 && ov_time_seek(&file, fromSeconds) != 0)
            return;
        const vorbis_info* info = ov_info(&file, -1);
        converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                       AUDIO_S16SYS, 2, 44100);
    }

    ~DecodedInParts()
    {
        // Only what was actually set up is released, since construction can stop at several
        // points. The Vorbis file goes before the reader it reads from.
        if (converter)
            SDL_FreeAudioStream(converter);
        if (opened)
            ov_clear(&file);
        if (reader)
            SDL_RWclose(reader);
    }

    DecodedInParts(const DecodedInParts&) = delete;
    DecodedInParts& operator=(const DecodedInParts&) = delete;

    bool isReady() const { return converter != nullptr; }
    bool hasEnded() const { return ended; }

    /// On the sound device's thread: the next samples, and silence once the sound has ended.
    void Fill(std::uint8_t* out, int bytes)
    {
        // Decodes until the converter holds enough for this request. A gap in the data is skipped,
        // and a loop seeks back to the first sample at the end of the file; an end without a loop,
        // or an error, finishes the sound.
        while (!ended && SDL_AudioStreamAvailable(converter) < bytes)
        {
            char part[8192];
            int section = 0;
            const long read = ov_read(&file, part, sizeof part, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
            if (read > 0)
                SDL_AudioStreamPut(converter, part, static_cast<int>(read));
            else if (read == OV_HOLE)
                continue;
            else if (read == 0 && loop && ov_pcm_seek(&file, 0) == 0)
                continue;
            else
            {
                // The converter holds back some samples while resampling; flushing releases them,
                // so the tail of the sound is heard.
                SDL_AudioStreamFlush(converter);
                ended = true;
            }
        }
        // The converter can return fewer bytes than asked, or -1 on error. If 4096 are wanted and
        // 1000 remain, the last 3096 become zeros.
        const int got = std::max(SDL_AudioStreamGet(converter, out, bytes), 0);
        std::fill(out + got, out + bytes, std::uint8_t{0});
    }

private:
    std::shared_ptr<const EncodedSound> sound;
    bool loop = false;
    SDL_RWops* reader = nullptr;
    OggVorbis_File file{};
    bool opened = false;
    SDL_AudioStream* converter = nullptr;
    /// Set on the sound device's thread.
    std::atomic<bool> ended = false;
};

/// Effects are decoded once and mixed on channels. One long sound at a time is streamed as the music is; others as long,
/// such as the ambience beside the music, are decoded in parts on a channel, since decoding them whole would hold up a
/// frame and the memory of minutes of samples.
class MixerAudioBackend final : public AudioBackend
{
public:
    MixerAudioBackend() { Mix_AllocateChannels(channelCount); }

    ~MixerAudioBackend() override
    {
        // Playback stops and effects are unregistered before the objects they point to are
        // destroyed. Chunks and music are freed while the mixer is still open, and the device is
        // closed last.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (const auto& [channel, sound] : streams)
            Mix_UnregisterAllEffects(channel);
        for (const auto& [channel, sound] : inParts)
            Mix_UnregisterAllEffects(channel);
        streams.clear();
        inParts.clear();
        partsOfChunks.clear();
        // Assignment goes member by member, so the music is freed before the bytes it reads from
        // are let go.
        stream = {};
        chunks.clear();
        silence.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(Voice voice, const std::shared_ptr<const EncodedSound>& sound, float volume, bool loop) override
    {
        PlayFrom(voice, sound, volume, loop, 0.0);
    }

    void PlayFrom(Voice voice, const std::shared_ptr<const EncodedSound>& sound, float volume, bool loop,
                  double fromSeconds) override
    {
        const int repeats = loop ? -1 : 0;
        // SDL_mixer plays one piece of music at a time, so a second long sound goes on to the
        // channels below.
        if (sound->seconds > longestEffectSeconds && !Mix_PlayingMusic())
        {
            // The old music is freed here while its sound is still held by the next field, and the
            // new sound is then kept because the music reads its bytes as it plays.
            stream.music.reset(Mix_LoadMUS_RW(Reader(*sound), SDL_TRUE));
            stream.sound = sound;
            stream.voice = voice;
            Mix_VolumeMusic(Level(volume));
            Mix_PlayMusic(stream.music.get(), repeats);
            if (fromSeconds > 0.0)
                Mix_SetMusicPosition(fromSeconds);
            return;
        }
        // Ended sounds are cleared first, as their channels would otherwise still count as busy.
        LetGoOfEndedParts();
        // Gives -1 when all 48 channels are playing; the new sound is then dropped rather than
        // cutting off another.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0)
            return;
        // A voice stands in the table at most once, because OnChannel acts on the first match;
        // zero marks an entry without a voice.
        std::ranges::replace(channels, voice, 0);
        channels[static_cast<std::size_t>(channel)] = voice;
        Mix_Volume(channel, Level(volume));
        // WAV data, which begins with "RIFF", cannot go through the Vorbis decoder and is decoded
        // whole. So is any sound when the device's format differs from the fixed one of the parts.
        if (sound->seconds > longestEffectSeconds && !sound->bytes.starts_with("RIFF") && DeviceTakesStereo())
            if (auto parts = std::make_unique<DecodedInParts>(sound, loop, fromSeconds); parts->isReady())
            {
                // The channel loops silence, and its effect puts the sound's samples in the place of it.
                Mix_RegisterEffect(channel, FillFromParts, nullptr, parts.get());
                // Moving the pointer leaves the object where it is, so the address given to the
                // effect stays valid.
                inParts[channel] = std::move(parts);
                Mix_PlayChannel(channel, Silence(), -1);
                return;
            }
        // This is null for a sound that cannot be decoded; Mix_PlayChannel then refuses it and
        // nothing is heard.
        Mix_Chunk* whole = Decoded(sound);
        if (fromSeconds > 0.0 && whole)
        {
            Mix_PlayChannel(channel, PartOf(channel, *whole, fromSeconds, loop), repeats);
            return;
        }
        Mix_PlayChannel(channel, whole, repeats);
    }

    bool PlayStream(Voice voice, const std::shared_ptr<SoundStream>& sound, float volume) override
    {
        LetGoOfEndedParts();
        // The stream's samples reach the device unconverted, so a device of another format is
        // treated like a lack of free channels, and the caller is told false.
        const int channel = DeviceTakesStereo() ? Mix_GroupAvailable(-1) : -1;
        if (channel < 0)
            return false;
        std::ranges::replace(channels, voice, 0);
        channels[static_cast<std::size_t>(channel)] = voice;
        streams[channel] = sound;
        // The channel loops silence, and its effect puts the stream's samples in the place of it before the volume is applied.
        Mix_RegisterEffect(channel, FillFromStream, nullptr, sound.get());
        Mix_Volume(channel, Level(volume));
        Mix_PlayChannel(channel, Silence(), -1);
        return true;
    }

    void SetVolume(Voice voice, float volume) override
    {
        // The voice may be the music's or a channel's; both are tried, and the one that does not
        // match does nothing.
        if (voice == stream.voice)
            Mix_VolumeMusic(Level(volume));
        OnChannel(voice, [&](int channel) { Mix_Volume(channel, Level(volume)); });
    }

    void SetPaused(Voice voice, bool paused) override
    {
        if (voice == stream.voice)
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        OnChannel(voice, paused ? Mix_Pause : Mix_Resume);
    }

    void Stop(Voice voice) override
    {
        if (voice == stream.voice)
            Mix_HaltMusic();
        // The order matters: the channel is halted and its effect removed before the stream or
        // decoder is erased, or the device's thread could call into a destroyed object. The
        // samples of a partial chunk also go only once nothing plays them.
        OnChannel(voice, [this](int channel) {
            Mix_HaltChannel(channel);
            if (streams.contains(channel) || inParts.contains(channel))
                Mix_UnregisterAllEffects(channel);
            streams.erase(channel);
            inParts.erase(channel);
            partsOfChunks.erase(channel);
        });
    }

private:
    static constexpr int channelCount = 48;
    static constexpr float longestEffectSeconds = 10.0f;

    using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
    using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

    // The chunk points into the samples without owning them. It is declared last so that it is
    // destroyed first.
    struct PartOfChunk
    {
        std::vector<Uint8> samples;
        Chunk chunk;
    };

    struct Stream
    {
        Music music;
        std::shared_ptr<const EncodedSound> sound;
        Voice voice = 0;
    };

    static constexpr int silenceSamples = 4096;

    static void FillFromStream(int /*channel*/, void* samples, int bytes, void* stream)
    {
        // The mixer counts in bytes and the stream in 16-bit values, left and right counted
        // separately: 4096 bytes are 2048 values.
        static_cast<SoundStream*>(stream)->Read(
            std::span(static_cast<std::int16_t*>(samples), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
    }

    static void FillFromParts(int /*channel*/, void* samples, int bytes, void* sound)
    {
        static_cast<DecodedInParts*>(sound)->Fill(static_cast<std::uint8_t*>(samples), bytes);
    }

    // Effects write straight into the mixer's buffer, with no conversion after them, so rate,
    // sample format and channel count must all match.
    static bool DeviceTakesStereo()
    {
        int rate = 0;
        Uint16 format = 0;
        int channelsOfDevice = 0;
        Mix_QuerySpec(&rate, &format, &channelsOfDevice);
        return rate == SoundStream::sampleRate && format == AUDIO_S16SYS && channelsOfDevice == SoundStream::channels;
    }

    /// A sound decoded in parts that has played to its end leaves its channel, whose silence would loop on; the samples of
    /// an effect begun part way go with their playing.
    void LetGoOfEndedParts()
    {
        // Runs on the caller's thread: the device's thread only sets the ended flag, and the
        // decoder is destroyed here after its effect is gone.
        std::erase_if(inParts, [](const auto& entry) {
            if (!entry.second->hasEnded())
                return false;
            Mix_HaltChannel(entry.first);
            Mix_UnregisterAllEffects(entry.first);
            return true;
        });
        std::erase_if(partsOfChunks, [](const auto& entry) { return Mix_Playing(entry.first) == 0; });
    }

    /// The samples of a decoded effect from that second on, as a chunk of their own on the channel: for a loop, followed by
    /// those before it, so that each pass after the first is whole.
    Mix_Chunk* PartOf(int channel, const Mix_Chunk& whole, double fromSeconds, bool loop)
    {
        int rate = 0;
        Uint16 format = 0;
        int channelsOfDevice = 0;
        Mix_QuerySpec(&rate, &format, &channelsOfDevice);
        // The bytes of one sample for all channels together: 16-bit stereo gives 16 / 8 * 2 = 4.
        // Offsets are multiples of this, or left and right would be swapped or samples split.
        const std::size_t frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<std::size_t>(channelsOfDevice);
        const std::size_t length = whole.alen;
        std::size_t from = static_cast<std::size_t>(fromSeconds * rate) * frameBytes;
        // A loop wraps a start beyond its end: 12 seconds into a 5 second loop at 44100 Hz and 4
        // bytes a frame is 2116800 % 882000 = 352800, which is 2 seconds in. Without a loop the
        // start stops at the end, leaving no whole frame to play.
        if (frameBytes == 0 || length < frameBytes)
            from = 0;
        else if (loop)
            from %= length - length % frameBytes;
        else
            from = std::min(from, length - length % frameBytes);
        PartOfChunk& part = partsOfChunks[channel];
        // The channel's previous chunk points into the samples about to be replaced, so it is
        // freed first.
        part.chunk.reset();
        part.samples.assign(whole.abuf + from, whole.abuf + length);
        // A 5 second loop begun at 2 seconds becomes seconds 2 to 5 followed by 0 to 2, and
        // repeating that sounds continuous.
        if (loop)
            part.samples.insert(part.samples.end(), whole.abuf, whole.abuf + from);
        part.chunk.reset(Mix_QuickLoad_RAW(part.samples.data(), static_cast<Uint32>(part.samples.size())));
        return part.chunk.get();
    }

    Mix_Chunk* Silence()
    {
        // Made once and shared by all channels that need it. The samples are never resized
        // afterwards, as the chunk points into them.
        if (!silence)
        {
            silentSamples.assign(silenceSamples, 0);
            silence.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silentSamples.data()),
                                            static_cast<Uint32>(silentSamples.size() * sizeof(std::int16_t))));
        }
        return silence.get();
    }

    // Maps 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64, and 1.7 is clamped to 128.
    static int Level(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

    static SDL_RWops* Reader(const EncodedSound& sound)
    {
        return SDL_RWFromConstMem(sound.bytes.data(), static_cast<int>(sound.bytes.size()));
    }

    Mix_Chunk* Decoded(const std::shared_ptr<const EncodedSound>& sound)
    {
        // Decoded samples are kept only as long as someone holds the encoded sound. Freeing a
        // chunk also halts any channel playing it, so a caller holds the sound for as long as it
        // should be heard. Ordering by owner keeps the keys in place even after they expire.
        std::erase_if(chunks, [](const auto& entry) { return entry.first.expired(); });
        Chunk& chunk = chunks[sound];
        if (!chunk)
            chunk.reset(Mix_LoadWAV_RW(Reader(*sound), SDL_TRUE));
        return chunk.get();
    }

    void OnChannel(Voice voice, const auto& action)
    {
        // The position in the table is the channel number. A voice that is not there is ignored.
        if (const auto found = std::ranges::find(channels, voice); found != channels.end())
            action(static_cast<int>(found - channels.begin()));
    }

    std::array<Voice, channelCount> channels{};
    std::map<std::weak_ptr<const EncodedSound>, Chunk, std::owner_less<>> chunks;
    Stream stream;
    std::map<int, std::shared_ptr<SoundStream>> streams;
    std::map<int, std::unique_ptr<DecodedInParts>> inParts;
    std::map<int, PartOfChunk> partsOfChunks;
    std::vector<std::int16_t> silentSamples;
    Chunk silence;
};

std::unique_ptr<AudioBackend>& InstalledAudioBackend()
{
    // Never destroyed: sources that outlive main still stop their voices.
    static auto& backend = *new std::unique_ptr<AudioBackend>;
    return backend;
}
}

std::unique_ptr<AudioBackend> AudioBackend::MakeReal()
{
    constexpr int sampleRate = 44100;
    constexpr int stereo = 2;
    constexpr int bufferSamples = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    // On success the backend's destructor closes the device and shuts down the audio subsystem; on
    // failure no backend exists to do it, so it is shut down below.
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0)
        return std::make_unique<MixerAudioBackend>();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend)
{
    InstalledAudioBackend() = std::move(backend);
}

AudioBackend& AudioBackend::current()
{
    auto& backend = InstalledAudioBackend();
    // Covers both the first use and an installed null, so callers always get a backend.
    if (!backend)
        backend = std::make_unique<AudioBackend>();
    return *backend;
}
}
