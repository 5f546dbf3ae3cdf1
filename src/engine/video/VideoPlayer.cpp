/*
 * Plays a movie by matching a clock to the pictures that a decoder makes on its own thread.
 * `Prepare` creates the decoder and `TakeOpened` makes the texture once the header is known; until
 * then a wish to play is only noted. Each update then moves the clock, shows the picture that is
 * due and looks for the end. The form of the backend, read in `Prepare`, decides whether these
 * steps wait for the decoder.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundStream.h"
#include "engine/base/Console.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoBackend.h"

#include <cmath>
#include <filesystem>

namespace engine
{
namespace
{
/// Sound decoded ahead of the device, which is far more than the pictures that wait beside it.
constexpr double soundAheadSeconds = 1.0;
// The clock and the end of a picture are computed by different sums, so rounding may leave the
// clock a hair short of an equal moment.
constexpr double sameMoment = 1e-6;

AudioBackend::Voice NewVoice()
{
    // Far from the audio sources' own numbers, which count up from 1.
    static AudioBackend::Voice last = 1 << 30;
    return ++last;
}
}

void VideoPlayer::Describe(Description<VideoPlayer>& d)
{
    d.Field("clip", &VideoPlayer::clip);
    d.Field("url", &VideoPlayer::url);
    d.Field("targetImage", &VideoPlayer::targetImage);
    d.Field("audioSource", &VideoPlayer::audioSource);
    d.Field("volume", &VideoPlayer::loudness);
    d.Field("playOnAwake", &VideoPlayer::playOnAwake);
    d.Operation("Play", &VideoPlayer::Play);
    d.Operation("Pause", &VideoPlayer::Pause);
    d.Operation("Stop", &VideoPlayer::Stop);
    d.Operation("Rewind", &VideoPlayer::Rewind);
}

void VideoPlayer::OnEnable()
{
    if (playOnAwake && !isStarted && !ended)
        Play();
    else if (isPlaying() && isHeard)
        AudioBackend::current().SetPaused(voice, false);
}

void VideoPlayer::OnDisable()
{
    if (isHeard)
        AudioBackend::current().SetPaused(voice, true);
}

bool VideoPlayer::Prepare()
{
    // A decoder that is still opening counts too, so callers must look at `preparing` before they
    // use the header.
    if (decoder)
        return true;
    Close();
    ended = false;
    endAnnounced = false;
    damageReported = false;

    MovieSource source;
    if (clip)
        source = clip->source();
    else if (!url.empty())
    {
        source = {url, nullptr, url};
        if (std::error_code error; !std::filesystem::is_regular_file(source.path, error))
        {
            Fail(url + ": there is no such file");
            return false;
        }
    }
    else
    {
        Fail(Owner().Name() + ": the video player has no movie to play");
        return false;
    }

    // Fixed for the whole movie: the decoder's choice below and each later wait must agree on it.
    followsDevice = VideoBackend::current().followsDevice();
    sound = std::make_shared<SoundStream>(soundAheadSeconds);
    decoder = std::make_unique<MovieDecoder>(source, sound,
                                             followsDevice ? MovieDecoder::OnFullStream::Wait : MovieDecoder::OnFullStream::Drop);
    preparing = true;
    header = {};
    if (!followsDevice)
        return TakeOpened(true);
    return true;
}

void VideoPlayer::FinishPreparing()
{
    if (isPreparing())
        TakeOpened(true);
}

// False means either that opening failed, and `Fail` has already destroyed the decoder, or,
// without `wait`, that it is not open yet.
bool VideoPlayer::TakeOpened(bool wait)
{
    if (wait)
        decoder->WaitUntilOpened();
    if (const auto failure = decoder->failure())
    {
        Fail(*failure);
        return false;
    }
    if (!decoder->isOpen())
        return false;
    preparing = false;
    header = decoder->info();
    if (!header.damage.empty())
        ReportOnce(header.damage);
    pictures = Texture::Streamed(Bitmap(header.size.x, header.size.y, Color{0, 0, 0, 1}));
    picture = Sprite::Create(pictures, {0, 0, static_cast<float>(header.size.x), static_cast<float>(header.size.y)});
    if (targetImage)
        targetImage->sprite = picture;
    // The clock is still 0, so the first picture can show before anything plays.
    ShowDuePicture(!followsDevice);
    if (std::exchange(playsWhenPrepared, false))
        Start();
    return true;
}

void VideoPlayer::Play()
{
    if (!decoder && !Prepare())
        return;
    // Not reached in the silent form, where `Prepare` has already waited; otherwise `TakeOpened`
    // starts the movie later, unless `Pause` withdraws the wish.
    if (preparing)
    {
        playsWhenPrepared = true;
        isHeld = false;
        return;
    }
    Start();
}

void VideoPlayer::Start()
{
    if (ended)
        Rewind();
    if (!isStarted)
    {
        voice = NewVoice();
        isHeard = header.hasSound && followsDevice && AudioBackend::current().PlayStream(voice, sound, HeardVolume());
        // With no voice nothing empties the stream, and a decoder told to wait for room in it
        // would wait in vain.
        if (!isHeard)
            decoder->DropSound();
        appliedVolume = HeardVolume();
    }
    else if (isHeard)
        AudioBackend::current().SetPaused(voice, false);
    isStarted = true;
    isHeld = false;
}

void VideoPlayer::Pause()
{
    if (isPreparing())
        playsWhenPrepared = false;
    if (!isStarted)
        return;
    isHeld = true;
    if (isHeard)
        AudioBackend::current().SetPaused(voice, true);
}

void VideoPlayer::Stop()
{
    Close();
    ended = false;
    endAnnounced = false;
}

// Leaves the started and held states alone: a playing movie goes on from its first picture, a
// paused one stays paused.
void VideoPlayer::Rewind()
{
    if (!decoder || preparing)
        return;
    decoder->Rewind();
    steps = 0;
    clock = 0.0;
    shownUntil = 0.0;
    ended = false;
    endAnnounced = false;
    ShowDuePicture(!followsDevice);
}

void VideoPlayer::SetVolume(float value)
{
    loudness = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void VideoPlayer::OnUpdate()
{
    if (isPreparing())
        TakeOpened(!followsDevice);
    if (isPlaying() && !preparing)
    {
        // The audio source's volume or mute can change without passing through `SetVolume`, so it
        // is compared here.
        if (HeardVolume() != appliedVolume)
            ApplyVolume();
        AdvanceClock();
        ShowDuePicture(!followsDevice);
        ReportDamage();
        // The last picture is taken as soon as it is due but must still stand for its own time: at
        // 25 pictures a second, one due at 1.96 keeps the movie going until 2.0.
        if (decoder->hasEnded() && clock + sameMoment >= shownUntil)
        {
            ended = true;
            if (isHeard)
                AudioBackend::current().Stop(voice);
            isHeard = false;
            // Played again, it starts over with a voice of its own.
            isStarted = false;
        }
    }
    // Outside the block above, so that a failure, which sets `ended` without playing, is announced
    // too. The flag is set before the signal, so a handler that plays or stops the movie can clear
    // it again.
    if (ended && !std::exchange(endAnnounced, true))
        endedSignal();
}

void VideoPlayer::AdvanceClock()
{
    // A queue that is empty while the decoder still has sound to write does not end the sound's
    // lead; the clock then holds to what was played.
    const bool soundRuns = isHeard && !(decoder->hasWrittenAllSound() && sound->secondsQueued() <= 0.0);
    if (soundRuns)
    {
        clock = std::max(clock, sound->secondsPlayed());
        // Keeps the steps level with the sound, so they take over without a jump: if sound ends at
        // 1.51 with 50 steps a second, steps is 75 and the next gives 1.52.
        steps = static_cast<std::int64_t>(std::floor(clock * Time::stepsPerSecond));
        return;
    }
    ++steps;
    clock = std::max(clock, static_cast<double>(steps) / Time::stepsPerSecond);
}

void VideoPlayer::ShowDuePicture(bool wait)
{
    auto due = decoder->TakeDue(clock, wait);
    if (!due)
        return;
    shownUntil = due->time + 1.0 / header.frameRate;
    decoder->GiveBack(pictures->Replace(std::move(due->pixels)));
}

void VideoPlayer::ReportDamage()
{
    if (auto error = decoder->TakeError())
        ReportOnce(*error);
}

// One message for each preparation: damage found in the header silences later decoding faults, and
// a rewind does not reset this.
void VideoPlayer::ReportOnce(const std::string& damage)
{
    if (!std::exchange(damageReported, true))
        Console::Error(damage);
}

// `ended` is set after `Close`, so the next update announces the end and enabling again does not
// retry; `Play` does, since no decoder is left.
void VideoPlayer::Fail(const std::string& reason)
{
    Console::Error(reason);
    Close();
    header = {};
    ended = true;
    endAnnounced = false;
}

// Leaves the texture and sprite in place, so the target image keeps the last picture, and leaves
// `ended` to the callers.
void VideoPlayer::Close()
{
    if (voice != 0 && isHeard)
        AudioBackend::current().Stop(voice);
    decoder.reset();
    sound.reset();
    voice = 0;
    isHeard = false;
    isStarted = false;
    isHeld = false;
    preparing = false;
    playsWhenPrepared = false;
    steps = 0;
    clock = 0.0;
    shownUntil = 0.0;
}

float VideoPlayer::HeardVolume() const
{
    const float source = !audioSource ? 1.0f : audioSource->mute() ? 0.0f : audioSource->volume();
    return loudness * source;
}

void VideoPlayer::ApplyVolume() const
{
    // Remembered even when nothing is heard, or every update would find a difference again.
    appliedVolume = HeardVolume();
    if (isHeard)
        AudioBackend::current().SetVolume(voice, appliedVolume);
}
}

template class engine::Registered<engine::VideoPlayer>;
