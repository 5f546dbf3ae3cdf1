/*
 * Plays small generated movies and checks picture, time, sound and damage handling of the player.
 * The pictures grow steadily brighter, so one pixel tells which of them is on show. With the
 * default backends the movie advances with the game's steps; the tests that install their own
 * backends check that it follows the sound device instead, or that it opens on the decoder's
 * thread. Such a test has to put the former backends back at its end, because they are shared by
 * the whole process.
 */
#include "engine/video/VideoPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundStream.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoBackend.h"
#include "support/Support.h"
#include "support/TestCanvas.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

using namespace engine;

namespace
{
constexpr int side = 64;

/// A second at 30 pictures a second: a ramp above, and below a grey that brightens with each picture; under it a tone.
std::filesystem::path BarsWithATone(int toneSeconds = 1)
{
    // The name carries the tone's length, so movies with different tones do not overwrite each
    // other. The pictures last one second whatever the tone does.
    const auto file = Application::persistentDataPath() / fmt::format("bars{}.webm", toneSeconds);
    // Picture N has luma 16 + 7N below, from 16 for the first to 219 for the thirtieth, which
    // stays under video white at 235. One picture to the next is about 8 of 255 in grey, enough to
    // survive the compression.
    const std::string pictures = fmt::format(
        "color=c=black:s={0}x{0}:r=30:d=1,format=yuv420p,geq=lum='if(lt(Y,{1}),16+X*3,16+N*7)':cb=128:cr=128", side, side / 2);
    const std::string command =
        fmt::format("ffmpeg -v error -y -f lavfi -i \"{}\" -f lavfi -i sine=f=440:d={}:r=48000 -c:v libvpx-vp9 -crf 10 -b:v 0 "
                    "-c:a libopus '{}'",
                    pictures, toneSeconds, file.string());
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("ffmpeg cannot make " + file.string());
    return file;
}

/// The grey of the lower half, which counts the pictures.
int Grey(const VideoPlayer& player)
{
    // A quarter of the height up from the bottom is the middle of the grey half, well away from
    // the ramp, whose edge the compression may blur. The texture must exist already.
    return static_cast<int>(std::lround(player.texture()->ReadPixels().GetPixel(side / 2, side / 4).r * 255));
}

Ref<VideoPlayer> PlayerOf(const std::string& url)
{
    const auto player = SceneObject::Create("Movie")->AddComponent<VideoPlayer>();
    player->url = url;
    return player;
}

/// Takes a movie's sound as a device would, when the test reads it.
struct Device final : AudioBackend
{
    bool PlayStream(Voice voice, const std::shared_ptr<SoundStream>& sound, float volume) override
    {
        stream = sound;
        volumes[voice] = volume;
        return true;
    }
    // at() throws for a voice that was not started or has been stopped, so a stray volume change
    // does not pass unnoticed.
    void SetVolume(Voice voice, float volume) override { volumes.at(voice) = volume; }
    void SetPaused(Voice, bool paused) override { isPaused = paused; }
    void Stop(Voice voice) override { volumes.erase(voice); }

    // Static because the installed backend owns the Device object and the test keeps no pointer to
    // it. An entry in volumes lives from PlayStream to Stop, so an empty map means that nothing
    // plays.
    static inline std::shared_ptr<SoundStream> stream;
    static inline std::map<Voice, float> volumes;
    static inline bool isPaused = false;
};
}

TEST(VideoPlayer, ShowsEachPictureInTurnWithTheStepsAndEndsOnce)
{
    const auto player = PlayerOf(BarsWithATone());
    const auto image = player->Owner().AddComponent<Image>();
    player->targetImage = image;
    int ends = 0;
    player->OnEnded().Add([&] { ++ends; });
    ASSERT_TRUE(player->Prepare());
    EXPECT_NEAR(player->length(), 1.0, 0.05);
    EXPECT_EQ(player->frameRate(), 30.0);
    EXPECT_EQ(player->size(), Vec2i(side, side));
    EXPECT_EQ(image->sprite, player->sprite());

    std::vector<int> greys = {Grey(*player)};
    player->Play();
    // The limit of 100 keeps a movie that never ends from hanging the test; the size check below
    // then fails.
    while (!player->hasEnded() && greys.size() < 100)
    {
        Loop::Step();
        greys.push_back(Grey(*player));
    }
    // Thirty pictures, each for two steps and each brighter than the last; the last one's time is up with the 60th step.
    ASSERT_EQ(greys.size(), 61u);
    // greys[0] is the picture before the first step. Step 1 still shows it, step 2 brings the next
    // one, and step 60 ends the movie without a new picture, hence its own case. The margin of 4
    // is about half of the expected rise of 8.
    for (std::size_t step = 1; step < greys.size(); ++step)
        if (step % 2 == 1 || step == 60)
            EXPECT_EQ(greys[step], greys[step - 1]) << step;
        else
            EXPECT_GT(greys[step], greys[step - 1] + 4) << step;
    EXPECT_NEAR(player->time(), 1.0, 1e-9);
    // A further second after the end must not report the end again.
    support::StepSeconds(1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());

    player->Play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(Grey(*player), greys[0]);
    support::StepSeconds(1.1f);
    EXPECT_EQ(ends, 2);
}

TEST(VideoPlayer, AnImageInACanvasShowsEachNewPicture)
{
    support::ShowCanvas(R"("Movie": {"components": {
        "RectTransform": {"size": [1920, 1080]}, "Image": {}, "VideoPlayer": {"targetImage": "."}}})");
    const auto player = support::At<VideoPlayer>("Movie");
    player->url = BarsWithATone();
    player->Play();
    // The lower half of the screen shows the grey that counts the pictures.
    const auto grey = [] { return Screen::Capture().GetPixel(960, 270).r; };
    const float first = grey();
    support::StepSeconds(0.5f);
    const float half = grey();
    support::StepSeconds(0.2f);
    EXPECT_LT(first, 0.05f);
    // After half a second about picture 15 is shown: 15 * 7 / 219 is 0.48 of full brightness.
    // Another 0.2 s adds six pictures, or 0.19, so the margins leave room for a picture more or
    // less.
    EXPECT_GT(half, 0.4f);
    EXPECT_GT(grey(), half + 0.1f);
}

TEST(VideoPlayer, APauseHoldsThePictureAndARewindShowsTheFirstAgain)
{
    const auto player = PlayerOf(BarsWithATone());
    player->Play();
    const int first = Grey(*player);
    support::StepSeconds(0.5f);
    player->Pause();
    const int held = Grey(*player);
    const double heldAt = player->time();
    support::StepSeconds(0.5f);
    EXPECT_TRUE(player->isPaused());
    EXPECT_EQ(Grey(*player), held);
    EXPECT_EQ(player->time(), heldAt);
    EXPECT_GT(held, first + 50);

    // The player is still paused here and no step follows, so the rewind itself has to bring back
    // the first picture.
    player->Rewind();
    EXPECT_EQ(player->time(), 0.0);
    EXPECT_EQ(Grey(*player), first);
    player->Play();
    support::StepSeconds(1.2f);
    EXPECT_TRUE(player->hasEnded());
}

TEST(VideoPlayer, ItsSoundKeepsTheTimeAndFollowsTheVolumeAndTheSourcesSwitch)
{
    Application::UseRealBackends();
    // Comes after UseRealBackends so that this Device is the sound backend in use. It takes
    // nothing from the stream by itself, which leaves the pace of the sound to the test.
    AudioBackend::Install(std::make_unique<Device>());
    const auto player = PlayerOf(BarsWithATone());
    const auto source = player->Owner().AddComponent<AudioSource>();
    player->audioSource = source;
    player->SetVolume(0.5f);
    source->SetVolume(0.5f);
    player->Play();
    player->FinishPreparing();
    ASSERT_TRUE(Device::stream);
    const auto voice = Device::volumes.begin()->first;
    // The player's volume times the source's: 0.5 * 0.5. Both are exact in a float, so the
    // comparison can be exact too.
    EXPECT_EQ(Device::volumes[voice], 0.25f);
    source->SetMute(true);
    Loop::Step();
    EXPECT_EQ(Device::volumes[voice], 0.0f);

    // The device plays a third of a second; the picture follows it, whatever the steps say.
    constexpr int slices = 20;
    constexpr double third = 1.0 / 3.0;
    // The cast cuts to whole frames before multiplying by the channels, so a slice never splits a
    // frame. What the cut loses over 20 slices is less than 20 frames, far below the tolerance of
    // 0.01 s.
    std::vector<std::int16_t> heard(static_cast<std::size_t>(third / slices * SoundStream::sampleRate) * SoundStream::channels);
    int loudest = 0;
    for (int slice = 0; slice < slices; ++slice)
    {
        // The decoder writes on as the device reads: a slice waits for it, not for a time.
        Device::stream->WaitUntilQueued(heard.size());
        Device::stream->Read(heard);
        for (const std::int16_t sample : heard)
            loudest = std::max(loudest, std::abs(int{sample}));
    }
    // One step alone would move the movie by a sixtieth of a second. Reaching a third shows that
    // the time is taken from what was read.
    Loop::Step();
    EXPECT_NEAR(player->time(), third, 0.01);
    // The source is still muted. Muting changes the voice's volume, not the samples in the stream,
    // so the tone is heard here at full strength.
    EXPECT_GT(loudest, 1000);

    player->Pause();
    EXPECT_TRUE(Device::isPaused);
    player->Stop();
    EXPECT_TRUE(Device::volumes.empty());
    Application::UseSilentBackends();
}

TEST(VideoPlayer, WithASoundDeviceThePictureKeepsToTheSoundThatHasBeenPlayed)
{
    /// The real device, with the stream it is given in sight.
    struct Overheard final : AudioBackend
    {
        explicit Overheard(std::unique_ptr<AudioBackend> device) : device(std::move(device)) {}
        void Play(Voice voice, const std::shared_ptr<const EncodedSound>& sound, float volume, bool loop) override
        {
            device->Play(voice, sound, volume, loop);
        }
        bool PlayStream(Voice voice, const std::shared_ptr<SoundStream>& sound, float volume) override
        {
            stream = sound;
            return device->PlayStream(voice, sound, volume);
        }
        void SetVolume(Voice voice, float volume) override { device->SetVolume(voice, volume); }
        void SetPaused(Voice voice, bool paused) override { device->SetPaused(voice, paused); }
        void Stop(Voice voice) override { device->Stop(voice); }

        std::unique_ptr<AudioBackend> device;
        std::shared_ptr<SoundStream> stream;
    };
    // Has to be set before the device is made, since SDL reads the driver's name when it opens its
    // audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = AudioBackend::MakeReal();
    ASSERT_TRUE(device) << "SDL's dummy device opens on every machine";
    // The installed backend owns the object; this plain pointer is good only until another backend
    // is installed, which happens at the end of the test.
    auto* heard = new Overheard(std::move(device));
    AudioBackend::Install(std::unique_ptr<AudioBackend>(heard));
    VideoBackend::Install(VideoBackend::MakeReal());
    const auto player = PlayerOf(BarsWithATone());
    player->Play();
    player->FinishPreparing();
    ASSERT_TRUE(heard->stream) << "the device plays the movie's sound";
    // A share of its own keeps the stream alive for the loop, whatever the player or the device
    // lets go of.
    const auto stream = heard->stream;

    // However far the device has read when a step comes, the step shows the movie at that second: it moves on with the
    // sound that has been played, never with the steps. Each round waits for the device to read on, not for a time.
    constexpr int rounds = 18;
    // 18 rounds wait for 0.3 s of sound in all, but take 54 steps, which would be 0.9 s of movie.
    // A player that counted steps would soon run ahead of the sound and break the upper bound.
    for (int round = 1; round <= rounds; ++round)
    {
        stream->WaitUntilPlayed(round / 60.0);
        for (int step = 0; step < 3; ++step)
        {
            // The device reads on its own thread, so the exact second used by the step cannot be
            // known. It must lie between a reading taken before and one taken after it.
            const double before = stream->secondsPlayed();
            Loop::Step();
            const double after = stream->secondsPlayed();
            ASSERT_GE(player->time(), before) << round;
            ASSERT_LE(player->time(), after) << round;
        }
    }
    EXPECT_GE(player->time(), rounds / 60.0);
    player->Stop();
    Application::UseSilentBackends();
}

TEST(VideoPlayer, ADamagedOrMissingMovieLogsItsNameOnceAndCountsAsEnded)
{
    const std::string movie = engine::Files::Read(BarsWithATone()).value();
    const auto folder = Application::persistentDataPath();
    // The four files are broken in different ways: no bytes, a good start without the rest, plain
    // text, and a rest without the start. "nowhere.webm" below is not written, so it stands for a
    // missing file.
    const std::pair<std::string, std::string> damaged[] = {
        {"empty.webm", ""},
        {"shortened.webm", movie.substr(0, movie.size() / 2)},
        {"letter.webm", "Dear player, this is not a movie."},
        {"headless.webm", movie.substr(movie.size() / 3)},
    };
    for (const auto& [name, bytes] : damaged)
        engine::Files::WriteAtomically(folder / name, bytes, engine::Files::Durability::Lazy);

    for (const std::string name : {"empty.webm", "shortened.webm", "letter.webm", "headless.webm", "nowhere.webm"})
    {
        SCOPED_TRACE(name);
        const support::LogWatch log;
        const auto player = PlayerOf((folder / name).string());
        int ends = 0;
        player->OnEnded().Add([&] { ++ends; });
        player->Play();
        // Longer than the whole movie, so that the shortened one, which may play as far as it
        // goes, has also reached its end.
        support::StepSeconds(1.5f);
        EXPECT_TRUE(player->hasEnded());
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(log.exceptions, 0);
        EXPECT_THAT(log.text, testing::HasSubstr(name));
        // Counting line ends proves a single report, even though the steps go on after the
        // failure.
        EXPECT_EQ(std::ranges::count(log.text, '\n'), 1) << log.text;
    }

    // A tone that outlasts the pictures is no damage.
    const support::LogWatch log;
    const auto whole = PlayerOf(BarsWithATone(2));
    whole->Play();
    // The limit is longer than the two seconds of tone, so the test does not depend on whether the
    // pictures or the sound decide the end.
    EXPECT_TRUE(support::StepUntil([&whole] { return whole->hasEnded(); }, 3.0f));
    EXPECT_EQ(log.text, "");

    // The same log is still empty at this point, so the name found in it later comes from this
    // clip. For a clip the name is made of bundle and file.
    const auto pack = support::OpenPack("intro", {{"Intro.webm", movie.substr(0, 100)}});
    const auto player = SceneObject::Create("Movie")->AddComponent<VideoPlayer>();
    player->clip = pack->Load<VideoClip>("Intro");
    player->Play();
    Loop::Step();
    EXPECT_TRUE(player->hasEnded());
    EXPECT_THAT(log.text, testing::HasSubstr("intro/Intro.webm"));
}

TEST(VideoPlayer, ItOpensAMovieOnTheDecodersThreadAndSaysItIsPreparingUntilAStepFindsItOpen)
{
    // The real form never waits for the movie: a step takes what the decoder's thread has made by then.
    struct FollowsTheDevice final : VideoBackend
    {
        bool followsDevice() const override { return true; }
    };
    // Only the answer to followsDevice differs from the base class, and that is enough to have
    // movies opened on the decoder's thread.
    VideoBackend::Install(std::make_unique<FollowsTheDevice>());
    const std::string movie = engine::Files::Read(BarsWithATone()).value();
    const auto pack = support::OpenPack("intro", {{"Intro.webm", movie}, {"Torn.webm", movie.substr(0, 100)}});
    for (const char* name : {"Intro", "Torn"})
    {
        SCOPED_TRACE(name);
        const support::LogWatch log;
        const auto player = SceneObject::Create("Movie")->AddComponent<VideoPlayer>();
        player->clip = pack->Load<VideoClip>(name);
        ASSERT_TRUE(player->clip) << "loading a movie only keeps its bytes";
        player->Play();
        // No step has run since Play, so this holds however quickly the decoder's thread is done.
        EXPECT_TRUE(player->isPreparing());
        EXPECT_TRUE(player->isPlaying()) << "whoever waits for its end waits on";
        EXPECT_EQ(player->length(), 0.0) << "nothing of it has been read on the game's thread";
        EXPECT_FALSE(player->texture());

        // Waits for the decoder's thread, so that the step after it is sure to find the movie
        // either open or failed.
        player->FinishPreparing();
        Loop::Step();
        EXPECT_FALSE(player->isPreparing());
        // A string_view compares the letters; two char pointers would compare addresses.
        if (name == std::string_view("Intro"))
        {
            EXPECT_TRUE(player->isPlaying());
            EXPECT_NEAR(player->length(), 1.0, 0.05);
            EXPECT_EQ(player->size(), Vec2i(side, side));
            EXPECT_EQ(log.text, "");
        }
        else
        {
            EXPECT_TRUE(player->hasEnded()) << "and the game goes on";
            EXPECT_THAT(log.text, testing::HasSubstr("intro/Torn.webm: "));
            EXPECT_EQ(std::ranges::count(log.text, '\n'), 1) << log.text;
        }
        DestroyImmediate(player->OwnerRef());
    }
    // Takes FollowsTheDevice out again, or later tests would open their movies on the other thread
    // and find no length right after Play.
    VideoBackend::Install(nullptr);
}

TEST(VideoPlayer, ACutMovieOfABundleIsAsLongAsItReachesAndSaysSoOnceByItsName)
{
    const std::string movie = engine::Files::Read(BarsWithATone()).value();
    const support::LogWatch log;
    const auto pack = support::OpenPack("intro", {{"Intro.webm", movie.substr(0, movie.size() / 2)}});
    const auto player = SceneObject::Create("Movie")->AddComponent<VideoPlayer>();
    player->clip = pack->Load<VideoClip>("Intro");
    ASSERT_TRUE(player->clip) << "what can be decoded of it plays";
    player->Play();
    // Under the default backend Play opens the movie before it returns, so the length can be read
    // without a step. Half of the bytes need not be half of the time, hence the wide bounds.
    EXPECT_GT(player->length(), 0.1);
    EXPECT_LT(player->length(), 0.9) << "its header says 1 s";
    EXPECT_THAT(log.text, testing::HasSubstr("intro/Intro.webm: "));
    EXPECT_EQ(player->length(), player->clip->Probe().seconds);
    EXPECT_TRUE(support::StepUntil([&player] { return player->hasEnded(); }, 1.5f));
    // Checked last, so that neither the Probe above nor playing to the cut has added a second
    // line.
    EXPECT_EQ(std::ranges::count(log.text, '\n'), 1) << log.text;
}

TEST(VideoPlayer, AClipFromABundlePlaysAsAFileDoes)
{
    const auto pack = support::OpenPack("intro", {{"Intro.webm", engine::Files::Read(BarsWithATone()).value()}});
    const auto player = SceneObject::Create("Movie")->AddComponent<VideoPlayer>();
    player->clip = pack->Load<VideoClip>("Intro");
    ASSERT_TRUE(player->clip);
    EXPECT_NEAR(player->clip->Probe().seconds, 1.0, 0.05);
    player->playOnAwake = true;
    // playOnAwake was set after the component was added, so switching the object off and on is
    // what gives it the occasion to start.
    player->Owner().SetActive(false);
    player->Owner().SetActive(true);
    EXPECT_TRUE(player->isPlaying());
    support::StepSeconds(1.1f);
    EXPECT_TRUE(player->hasEnded());
}

TEST(VideoPlayer, AClipOfABundleHoldsItsBytesOnlyWhileAPlayerReadsThemAndPlaysAgainFromTheBundle)
{
    const auto pack = support::OpenPack("intro", {{"Intro.webm", engine::Files::Read(BarsWithATone()).value()}});
    const auto clip = pack->Load<VideoClip>("Intro");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->holdsBytes()) << "what loading read serves the first play";
    // The first round can use the bytes left from loading. The second begins with none held, so
    // Play has to get them from the bundle once more.
    for (int play = 0; play < 2; ++play)
    {
        SCOPED_TRACE(play);
        const auto player = SceneObject::Create("Movie")->AddComponent<VideoPlayer>();
        player->clip = clip;
        player->Play();
        EXPECT_TRUE(player->isPlaying());
        EXPECT_TRUE(clip->holdsBytes());
        EXPECT_TRUE(support::StepUntil([&player] { return player->hasEnded(); }, 1.5f));
        EXPECT_NEAR(player->length(), 1.0, 0.05);
        // The clip is still referenced by the test, so only the player's end can be the reason for
        // letting go of the bytes.
        DestroyImmediate(player->OwnerRef());
        EXPECT_FALSE(clip->holdsBytes()) << "the asset stays, its movie does not";
    }
    // No player is left and no bytes are held, yet the clip can still be probed.
    EXPECT_NEAR(clip->Probe().seconds, 1.0, 0.05);
}

TEST(VideoPlayer, TheIntroOfTheBuildIsHalfAMinuteAt1280x720WithSound)
{
    // Reads the asset of the build itself, not a generated movie, so replacing the intro with one
    // of another length, rate or size fails here.
    const auto intro = Assets::Find<VideoClip>("intro/Intro");
    ASSERT_TRUE(intro);
    const MovieInfo info = intro->Probe();
    EXPECT_NEAR(info.seconds, 30.0, 0.1);
    EXPECT_EQ(info.frameRate, 30.0);
    EXPECT_EQ(info.size, Vec2i(1280, 720));
    EXPECT_TRUE(info.hasSound);
    EXPECT_EQ(info.damage, "");
}
