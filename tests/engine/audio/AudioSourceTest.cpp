/*
 * Plays a half-second clip through audio sources and checks what is heard and for how long. One
 * test installs a backend that records the volume of every voice; others use the real mixer on
 * SDL's dummy driver, so that passes of the clip can be timed without a sound device. A backend is
 * installed before the source that plays through it is made, and simulated steps move the sound
 * on. The last test measures heap use while two long sounds play together.
 */
#include "engine/audio/AudioSource.h"
#include "engine/assets/ZipArchive.h"
#include "engine/platform/Application.h"
#include "support/Support.h"

#include <filesystem>
#include <malloc.h>

using namespace engine;

namespace
{
/// Half a second of silence: 4000 bytes, one for each sample, at 8000 samples a second.
AssetRef<AudioClip> HalfSecondClip()
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the header; taken as a plain C string it would end
    // at the first of them.
    const auto header = "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\xa0\x0f\0\0"s;
    // Samples of eight bits are unsigned in a WAV file, so silence is the middle value 0x80 and
    // not zero.
    return AudioClip::FromBytes("hush", header + std::string(4000, '\x80'));
}

// Keeps the present volume of the voices that are playing: a voice enters the map when played and
// leaves it when stopped.
struct HeardVoices final : AudioBackend
{
    void Play(Voice voice, const std::shared_ptr<const EncodedSound>&, float volume, bool) override { volumes[voice] = volume; }
    // at() throws for a voice that is not playing, so a volume sent to a stopped voice fails the
    // test.
    void SetVolume(Voice voice, float volume) override { volumes.at(voice) = volume; }
    void Stop(Voice voice) override { volumes.erase(voice); }

    // Static because the installed backend is handed over to the engine, while the tests still
    // need to read the volumes. The map sorts by voice, which gives the expectations their order.
    static inline std::map<Voice, float> volumes;
};
}

TEST(AudioSource, OneShotsOverlapTheLoopAndAllFollowVolumeAndMute)
{
    using testing::ElementsAre;
    using testing::Pair;
    AudioBackend::Install(std::make_unique<HeardVoices>());
    const auto source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
    source->clip = HalfSecondClip();
    source->loop = true;
    source->Play();
    source->PlayOneShot(source->clip, 0.5f);
    source->SetVolume(0.5f);
    // The one-shot's own 0.5 is multiplied by the source's 0.5, giving 0.25.
    EXPECT_THAT(HeardVoices::volumes, ElementsAre(Pair(1, 0.5f), Pair(2, 0.25f)));

    // Playing again replaces the loop, voice 1, by voice 3, and leaves the one-shot, voice 2,
    // running. Muting then sets both to zero without stopping them.
    source->Play();
    source->SetMute(true);
    EXPECT_THAT(HeardVoices::volumes, ElementsAre(Pair(2, 0.0f), Pair(3, 0.0f)));
    DestroyImmediate(source->OwnerRef());
    EXPECT_TRUE(HeardVoices::volumes.empty());
}

TEST(AudioSource, ALoopThatIsSwitchedOffEndsWithItsPassAndPausesDoNotCount)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = AudioBackend::MakeReal();
    ASSERT_TRUE(mixer);
    AudioBackend::Install(std::move(mixer));
    const auto source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
    source->clip = HalfSecondClip();
    source->loop = true;
    source->Play();
    // Stopped game time does not hold the sound back: the passes below are counted with the scale
    // at zero.
    Time::SetScale(0.0f);
    support::StepSeconds(1.1f);

    // After 1.1 seconds the third pass is 0.1 in and has 0.4 left. The two paused seconds take
    // nothing from it, so it still plays after another 0.3 and is over after 0.5.
    source->loop = false;
    source->Pause();
    support::StepSeconds(2.0f);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    support::StepSeconds(0.3f);
    EXPECT_TRUE(source->isPlaying());
    support::StepSeconds(0.2f);
    EXPECT_FALSE(source->isPlaying());
    // The right first letters are not enough: bytes that cannot be read as a sound give no clip.
    EXPECT_FALSE(AudioClip::FromBytes("noise", "OggS, or so it says"));
    AudioBackend::Install(nullptr);
}

TEST(AudioSource, BegunPartWayItPlaysWhatIsLeftOrLoopsOnFromThere)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = AudioBackend::MakeReal();
    ASSERT_TRUE(mixer);
    AudioBackend::Install(std::move(mixer));
    const auto source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
    source->clip = HalfSecondClip();
    source->PlayFrom(0.25f);
    support::StepSeconds(0.2f);
    EXPECT_TRUE(source->isPlaying());
    support::StepSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying()) << "a quarter of a second was left";

    source->PlayFrom(0.6f);
    EXPECT_FALSE(source->isPlaying()) << "past its end, nothing is left to play";
    source->loop = true;
    // A looping start past the end wraps round: 1.6 is three passes and 0.1. Half a second later
    // it is again 0.1 into a pass with 0.4 left, so it plays on after 0.35 and has ended after
    // 0.45.
    source->PlayFrom(1.6f);
    support::StepSeconds(0.5f);
    EXPECT_TRUE(source->isPlaying());
    source->loop = false;
    support::StepSeconds(0.35f);
    EXPECT_TRUE(source->isPlaying()) << "the pass under way when the loop was switched off is whole";
    support::StepSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
    DestroyImmediate(source->OwnerRef());
    AudioBackend::Install(nullptr);
}

TEST(AudioSource, WithNoSoundDeviceTheGamePlaysOnSilently)
{
    // SDL finds no driver of this name, so the real mixer cannot be made.
    setenv("SDL_AUDIODRIVER", "none of this machine's", 1);
    EXPECT_FALSE(AudioBackend::MakeReal());
    Application::UseRealBackends();
    const auto source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
    source->clip = HalfSecondClip();
    source->Play();
    source->PlayOneShot(source->clip, 0.5f);
    // The source keeps time though nothing is heard: game code that waits for a sound to end still
    // sees it end.
    EXPECT_TRUE(source->isPlaying());
    support::StepSeconds(0.6f);
    EXPECT_FALSE(source->isPlaying());
    Application::UseSilentBackends();
}

TEST(AudioSource, ALongSoundBesideTheMusicIsDecodedInPartsAsItPlays)
{
    const auto sounds = ZipArchive::OpenFile(Application::dataPath() / "bundles" / "sounds");
    ASSERT_TRUE(sounds);
    const auto music = AudioClip::FromBytes("music", sounds->Read("background_Location.ogg"));
    const auto ambience = AudioClip::FromBytes("ambience", sounds->Read("background_Location_ambient.ogg"));
    ASSERT_TRUE(music && ambience);
    ASSERT_GT(ambience->length(), 40.0f);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = AudioBackend::MakeReal();
    ASSERT_TRUE(mixer);
    AudioBackend::Install(std::move(mixer));
    const auto source = SceneObject::Create("Music")->AddComponent<AudioSource>();
    source->clip = music;
    source->loop = true;
    source->Play();
    const auto heap = [] {
        const auto now = mallinfo2();
        // Large blocks are mapped outside the heap's arenas and counted apart, so both figures are
        // added; otherwise a big decoding buffer could go unseen.
        return static_cast<double>(now.uordblks + now.hblkhd) / (1 << 20);
    };
    // Taken once the music is playing, so that its own cost is not counted against the second
    // sound.
    const double before = heap();
    // Decoded whole, 48 seconds of stereo would take 8 MB.
    const auto beside = SceneObject::Create("Ambience")->AddComponent<AudioSource>();
    beside->clip = ambience;
    beside->loop = true;
    beside->Play();
    support::StepSeconds(0.5f);
    EXPECT_TRUE(beside->isPlaying());
    EXPECT_LT(heap() - before, 1.0);
    beside->Stop();
    source->Stop();
    AudioBackend::Install(nullptr);
}
