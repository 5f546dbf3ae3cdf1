#pragma once

#include <memory>
#include <string>

namespace engine
{
class SoundStream;

/// The bytes of an Ogg Vorbis or WAV file, and how long they play.
struct EncodedSound
{
    std::string bytes;
    float seconds = 0.0f;
};

/// Makes sounds heard. It is only ever told, never asked, so the game plays the same with and without a device.
/// This base class is the silent form.
class AudioBackend
{
public:
    /// Names one playing of a sound. Calls about a voice that has ended do nothing.
    using Voice = int;

    virtual ~AudioBackend() = default;
    virtual void Play(Voice, const std::shared_ptr<const EncodedSound>&, float /*volume*/, bool /*loop*/) {}
    /// Plays the sound from that many seconds into it; a loop goes on from its beginning after the first pass. By default
    /// from its beginning, for a form that cannot seek.
    virtual void PlayFrom(Voice voice, const std::shared_ptr<const EncodedSound>& sound, float volume, bool loop,
                          double /*fromSeconds*/)
    {
        Play(voice, sound, volume, loop);
    }
    /// Plays what another thread writes into the stream as it goes. False when nothing will take its sound, as in the silent
    /// form, whose streams fill up and stay so.
    virtual bool PlayStream(Voice, const std::shared_ptr<SoundStream>&, float /*volume*/) { return false; }
    virtual void SetVolume(Voice, float /*volume*/) {}
    virtual void SetPaused(Voice, bool /*paused*/) {}
    virtual void Stop(Voice) {}

    /// None when the machine has no sound device.
    static std::unique_ptr<AudioBackend> MakeReal();
    /// None installs the silent form.
    static void Install(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& current();
};
}
