#include "engine/video/MovieDecoder.h"

#include "engine/audio/SoundStream.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <span>
#include <thread>
#include <utility>
#include <vector>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine
{
namespace
{
/// Pictures decoded ahead. At 720p each holds 3.7 MB.
constexpr std::size_t queuedPictures = 6;
/// The queue may grow to this while the sound runs short, so that the device never starves for a picture's sake.
constexpr std::size_t mostQueuedPictures = 2 * queuedPictures;
/// Below this much waiting sound the decoder goes on past a full queue of pictures.
constexpr double soundLowSeconds = 0.15;
/// How often a decoder that waits on the stream looks again: the device does not say when it reads.
constexpr auto soundPoll = std::chrono::milliseconds(10);
constexpr int ioBufferBytes = 64 * 1024;
constexpr int largestSide = 4096;
/// A movie whose last packet, of picture or of sound, ends this long before the end that its header gives has been cut short.
constexpr double shortfallOfACutMovie = 0.1;
constexpr double sameTime = 1e-6;
constexpr double timeBaseSlack = 0.001;

std::string Describe(int error)
{
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(error, text.data(), text.size());
    return text.data();
}

/// Reads a movie held in memory.
struct MemoryReader
{
    std::shared_ptr<const std::string> bytes;
    std::int64_t at = 0;

    static int Read(void* opaque, std::uint8_t* buffer, int size)
    {
        auto& reader = *static_cast<MemoryReader*>(opaque);
        const auto left = static_cast<std::int64_t>(reader.bytes->size()) - reader.at;
        if (left <= 0)
            return AVERROR_EOF;
        const auto count = static_cast<int>(std::min<std::int64_t>(left, size));
        std::memcpy(buffer, reader.bytes->data() + reader.at, static_cast<std::size_t>(count));
        reader.at += count;
        return count;
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence)
    {
        auto& reader = *static_cast<MemoryReader*>(opaque);
        const auto size = static_cast<std::int64_t>(reader.bytes->size());
        if ((whence & AVSEEK_SIZE) != 0)
            return size;
        const std::int64_t base = (whence & 3) == SEEK_CUR ? reader.at : (whence & 3) == SEEK_END ? size : 0;
        if (base + offset < 0 || base + offset > size)
            return -1;
        return reader.at = base + offset;
    }
};

struct FormatCloser
{
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct IoCloser
{
    void operator()(AVIOContext* io) const
    {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct CodecCloser
{
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct PacketCloser
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameCloser
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerCloser
{
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerCloser
{
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;
}

struct MovieDecoder::State
{
    std::string name;
    MovieInfo info;
    std::shared_ptr<SoundStream> sound;
    OnFullStream onFullStream = OnFullStream::Drop;

    MemoryReader reader;
    std::unique_ptr<AVIOContext, IoCloser> io;
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    int pictureIndex = -1;
    int soundIndex = -1;
    Codec pictureCodec;
    Codec soundCodec;
    std::unique_ptr<SwsContext, ScalerCloser> scaler;
    std::unique_ptr<SwrContext, ResamplerCloser> resampler;
    std::unique_ptr<AVPacket, PacketCloser> packet{av_packet_alloc()};
    std::unique_ptr<AVFrame, FrameCloser> frame{av_frame_alloc()};
    std::vector<std::int16_t> resampled;
    double lastPictureTime = -1.0;
    /// Seconds from the movie's start.
    double lastPacketEnd = 0.0;

    // Shared with the player's thread, under `lock`.
    std::mutex lock;
    std::condition_variable changed;
    std::deque<MovieFrame> pictures;
    std::vector<Bitmap> spare;
    std::optional<std::string> error;
    bool isOpen = false;
    std::optional<std::string> openFailure;
    bool decodedAll = false;
    bool soundWritten = false;
    bool rewindAsked = false;
    /// Also read by FFmpeg's reading, which gives up when it is set: a decoder closed while it opens is let go at once.
    std::atomic<bool> stopping = false;
    std::jthread worker;

    [[noreturn]] void Fail(const std::string& what) const { throw MovieError(fmt::format("{}: {}", name, what)); }

    void Open(const MovieSource& source);
    /// Reads every packet to find where the movie ends.
    void MeasureLength();
    /// On the decoder's thread: opens the movie, measures it unless its length is known, and decodes it.
    void OpenAndRun(const MovieSource& source);
    Codec OpenCodec(int index) const;
    void Run();
    bool WaitForRoom(std::unique_lock<std::mutex>& held);
    void SeekToStart();
    void NoteEnd(const AVPacket& read);
    void Decode(AVCodecContext& codec, const AVPacket* sent);
    void AddPicture(const AVFrame& decoded);
    void AddSound(const AVFrame& decoded);
    void WriteSound(std::unique_lock<std::mutex>& held, std::span<const std::int16_t> samples);
    void Report(std::string what);
};

void MovieDecoder::State::Open(const MovieSource& source)
{
    name = source.name;
    AVFormatContext* opened = avformat_alloc_context();
    opened->interrupt_callback.callback = [](void* state) { return static_cast<State*>(state)->stopping.load() ? 1 : 0; };
    opened->interrupt_callback.opaque = this;
    if (source.bytes)
    {
        reader.bytes = source.bytes;
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(ioBufferBytes));
        io.reset(avio_alloc_context(buffer, ioBufferBytes, 0, &reader, &MemoryReader::Read, nullptr, &MemoryReader::Seek));
        opened->pb = io.get();
        opened->flags |= AVFMT_FLAG_CUSTOM_IO;
    }
    const std::string path = source.bytes ? std::string() : source.path.string();
    if (const int result = avformat_open_input(&opened, source.bytes ? nullptr : path.c_str(), nullptr, nullptr); result < 0)
        Fail(fmt::format("not a movie ({})", Describe(result)));
    format.reset(opened);
    if (const int result = avformat_find_stream_info(opened, nullptr); result < 0)
        Fail(fmt::format("its streams cannot be read ({})", Describe(result)));

    pictureIndex = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (pictureIndex < 0)
        Fail("there is no picture in it");
    pictureCodec = OpenCodec(pictureIndex);
    const AVStream& pictureStream = *opened->streams[pictureIndex];
    info.size = {pictureCodec->width, pictureCodec->height};
    if (info.size.x <= 0 || info.size.y <= 0 || info.size.x > largestSide || info.size.y > largestSide)
        Fail(fmt::format("its pictures cannot be {}x{}", info.size.x, info.size.y));
    info.frameRate = av_q2d(av_guess_frame_rate(opened, opened->streams[pictureIndex], nullptr));
    if (!(info.frameRate > 0.0))
        Fail("its pictures have no rate");
    if (opened->duration > 0)
        info.seconds = static_cast<double>(opened->duration) / AV_TIME_BASE;
    else if (pictureStream.duration > 0)
        info.seconds = static_cast<double>(pictureStream.duration) * av_q2d(pictureStream.time_base);
    if (source.seconds)
        info.seconds = *source.seconds;

    soundIndex = av_find_best_stream(opened, AVMEDIA_TYPE_AUDIO, -1, pictureIndex, nullptr, 0);
    if (soundIndex >= 0)
    {
        soundCodec = OpenCodec(soundIndex);
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* made = nullptr;
        if (swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, SoundStream::sampleRate, &soundCodec->ch_layout,
                                soundCodec->sample_fmt, soundCodec->sample_rate, 0, nullptr) < 0 ||
            swr_init(made) < 0)
        {
            swr_free(&made);
            Fail("its sound cannot be resampled");
        }
        resampler.reset(made);
        info.hasSound = true;
    }
}

Codec MovieDecoder::State::OpenCodec(int index) const
{
    const AVCodecParameters& parameters = *format->streams[index]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(parameters.codec_id);
    if (!decoder)
        Fail(fmt::format("no decoder for {}", avcodec_get_name(parameters.codec_id)));
    Codec codec(avcodec_alloc_context3(decoder));
    if (avcodec_parameters_to_context(codec.get(), &parameters) < 0)
        Fail(fmt::format("the {} stream is damaged", avcodec_get_name(parameters.codec_id)));
    // One core decodes: the game draws on the others.
    codec->thread_count = 1;
    if (const int result = avcodec_open2(codec.get(), decoder, nullptr); result < 0)
        Fail(fmt::format("{} cannot be decoded ({})", avcodec_get_name(parameters.codec_id), Describe(result)));
    return codec;
}

void MovieDecoder::State::Report(std::string what)
{
    const std::scoped_lock held(lock);
    if (!error)
        error = fmt::format("{}: {}", name, what);
}

bool MovieDecoder::State::WaitForRoom(std::unique_lock<std::mutex>& held)
{
    const auto mayGoOn = [this] {
        if (stopping || rewindAsked)
            return true;
        if (decodedAll)
            return false;
        const bool soundIsShort =
            sound && onFullStream == OnFullStream::Wait && !soundWritten && sound->secondsQueued() < soundLowSeconds;
        return pictures.size() < queuedPictures || (soundIsShort && pictures.size() < mostQueuedPictures);
    };
    const bool watchesSound = sound && onFullStream == OnFullStream::Wait;
    while (!mayGoOn())
        if (watchesSound && !decodedAll)
            changed.wait_for(held, soundPoll);
        else
            changed.wait(held);
    return !stopping;
}

void MovieDecoder::State::Run()
{
    std::unique_lock held(lock);
    while (WaitForRoom(held))
    {
        if (std::exchange(rewindAsked, false))
        {
            SeekToStart();
            continue;
        }
        held.unlock();
        const int result = av_read_frame(format.get(), packet.get());
        if (result >= 0)
        {
            NoteEnd(*packet);
            if (packet->stream_index == pictureIndex)
                Decode(*pictureCodec, packet.get());
            else if (packet->stream_index == soundIndex)
                Decode(*soundCodec, packet.get());
            av_packet_unref(packet.get());
        }
        else
        {
            if (result != AVERROR_EOF)
                Report(fmt::format("damaged after {:.2f} s ({})", std::max(lastPictureTime, 0.0), Describe(result)));
            Decode(*pictureCodec, nullptr);
            if (soundCodec)
                Decode(*soundCodec, nullptr);
            if (lastPacketEnd + shortfallOfACutMovie < info.seconds)
                Report(fmt::format("ends at {:.2f} s of its {:.2f} s", lastPacketEnd, info.seconds));
        }
        held.lock();
        if (result < 0 && !rewindAsked)
        {
            decodedAll = true;
            soundWritten = true;
            changed.notify_all();
        }
    }
}

void MovieDecoder::State::MeasureLength()
{
    int result = 0;
    while (!stopping && (result = av_read_frame(format.get(), packet.get())) >= 0)
    {
        NoteEnd(*packet);
        av_packet_unref(packet.get());
    }
    if (stopping)
        Fail("closed while it opened");
    if (lastPacketEnd <= 0.0)
        Fail("it holds no picture or sound");
    if (result != AVERROR_EOF)
        info.damage = fmt::format("{}: damaged after {:.2f} s ({})", name, lastPacketEnd, Describe(result));
    else if (lastPacketEnd + shortfallOfACutMovie < info.seconds)
        info.damage = fmt::format("{}: ends at {:.2f} s of its {:.2f} s", name, lastPacketEnd, info.seconds);
    if (!info.damage.empty() || !(info.seconds > 0.0))
        info.seconds = lastPacketEnd;
}

void MovieDecoder::State::NoteEnd(const AVPacket& read)
{
    if (read.pts == AV_NOPTS_VALUE)
        return;
    const AVStream& stream = *format->streams[read.stream_index];
    const double movieStart = format->start_time != AV_NOPTS_VALUE ? static_cast<double>(format->start_time) / AV_TIME_BASE : 0.0;
    const auto end = static_cast<double>(read.pts + std::max<std::int64_t>(read.duration, 0)) * av_q2d(stream.time_base);
    lastPacketEnd = std::max(lastPacketEnd, end - movieStart);
}

void MovieDecoder::State::SeekToStart()
{
    if (const int result = av_seek_frame(format.get(), -1, 0, AVSEEK_FLAG_BACKWARD); result < 0)
        error = fmt::format("{}: cannot go back to its start ({})", name, Describe(result));
    avcodec_flush_buffers(pictureCodec.get());
    if (soundCodec)
    {
        avcodec_flush_buffers(soundCodec.get());
        swr_init(resampler.get());
    }
    lastPictureTime = -1.0;
    lastPacketEnd = 0.0;
    decodedAll = false;
    soundWritten = false;
}

void MovieDecoder::State::Decode(AVCodecContext& codec, const AVPacket* sent)
{
    if (const int result = avcodec_send_packet(&codec, sent); result < 0 && result != AVERROR_EOF)
    {
        Report(fmt::format("damaged near {:.2f} s ({})", std::max(lastPictureTime, 0.0), Describe(result)));
        return;
    }
    while (avcodec_receive_frame(&codec, frame.get()) >= 0)
    {
        if (&codec == pictureCodec.get())
            AddPicture(*frame);
        else
            AddSound(*frame);
        av_frame_unref(frame.get());
    }
}

void MovieDecoder::State::AddPicture(const AVFrame& decoded)
{
    const AVStream& stream = *format->streams[pictureIndex];
    const std::int64_t stamp = decoded.best_effort_timestamp != AV_NOPTS_VALUE ? decoded.best_effort_timestamp : decoded.pts;
    const double start = stream.start_time != AV_NOPTS_VALUE ? static_cast<double>(stream.start_time) : 0.0;
    double time = stamp != AV_NOPTS_VALUE ? (static_cast<double>(stamp) - start) * av_q2d(stream.time_base)
                                          : lastPictureTime + 1.0 / info.frameRate;
    // WebM counts in milliseconds, so a picture at 2/30 s says 0.067 s: it is shown on the step that its frame falls on.
    if (const double onGrid = std::round(time * info.frameRate) / info.frameRate; std::abs(onGrid - time) < timeBaseSlack)
        time = onGrid;
    if (decoded.width != info.size.x || decoded.height != info.size.y)
    {
        Report(fmt::format("a picture at {:.2f} s is {}x{}", time, decoded.width, decoded.height));
        return;
    }

    Bitmap pixels;
    {
        const std::scoped_lock held(lock);
        if (!spare.empty())
        {
            pixels = std::move(spare.back());
            spare.pop_back();
        }
    }
    if (pixels.width != info.size.x || pixels.height != info.size.y)
        pixels = Bitmap(info.size.x, info.size.y);

    scaler.reset(sws_getCachedContext(scaler.release(), decoded.width, decoded.height, static_cast<AVPixelFormat>(decoded.format),
                                      info.size.x, info.size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler)
    {
        Report("its pictures cannot be converted");
        return;
    }
    const int colourSpace = decoded.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
    const int* coefficients = sws_getCoefficients(colourSpace);
    sws_setColorspaceDetails(scaler.get(), coefficients, decoded.color_range == AVCOL_RANGE_JPEG ? 1 : 0, coefficients, 1, 0,
                             1 << 16, 1 << 16);
    // Rows go from the bottom up, so the first row written is the last in memory.
    const int rowBytes = info.size.x * 4;
    std::uint8_t* const rows[4] = {pixels.bytes.data() + static_cast<std::ptrdiff_t>(info.size.y - 1) * rowBytes};
    const int strides[4] = {-rowBytes};
    sws_scale(scaler.get(), decoded.data, decoded.linesize, 0, decoded.height, rows, strides);
    lastPictureTime = time;

    const std::scoped_lock held(lock);
    if (rewindAsked)
        return;
    pictures.push_back({std::move(pixels), time});
    changed.notify_all();
}

void MovieDecoder::State::AddSound(const AVFrame& decoded)
{
    const int most = swr_get_out_samples(resampler.get(), decoded.nb_samples);
    if (most <= 0)
        return;
    resampled.resize(static_cast<std::size_t>(most) * SoundStream::channels);
    auto* out = reinterpret_cast<std::uint8_t*>(resampled.data());
    const int made =
        swr_convert(resampler.get(), &out, most, const_cast<const std::uint8_t**>(decoded.extended_data), decoded.nb_samples);
    if (made <= 0 || !sound)
        return;
    std::unique_lock held(lock);
    WriteSound(held, std::span(resampled).first(static_cast<std::size_t>(made) * SoundStream::channels));
}

void MovieDecoder::State::WriteSound(std::unique_lock<std::mutex>& held, std::span<const std::int16_t> samples)
{
    // Written under the lock, so that a rewind never finds sound from before it in the stream.
    while (!samples.empty() && !rewindAsked && !stopping)
    {
        samples = samples.subspan(sound->Write(samples));
        if (onFullStream == OnFullStream::Drop)
            return;
        if (!samples.empty())
            changed.wait_for(held, soundPoll);
    }
}

void MovieDecoder::State::OpenAndRun(const MovieSource& source)
{
    try
    {
        Open(source);
        if (!source.seconds)
        {
            MeasureLength();
            const std::scoped_lock held(lock);
            SeekToStart();
        }
    }
    catch (const std::exception& failed)
    {
        const std::scoped_lock held(lock);
        // A MovieError names the movie itself; anything else thrown while it opened is told under its name too.
        openFailure = dynamic_cast<const MovieError*>(&failed) ? failed.what() : fmt::format("{}: {}", name, failed.what());
        decodedAll = true;
        soundWritten = true;
        changed.notify_all();
        return;
    }
    {
        const std::scoped_lock held(lock);
        isOpen = true;
        changed.notify_all();
    }
    Run();
}

namespace
{
void QuietenTheLibraries()
{
    static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    (void)quiet;
}
}

MovieDecoder::MovieDecoder(const MovieSource& source, std::shared_ptr<SoundStream> sound, OnFullStream onFullStream)
    : state(std::make_unique<State>())
{
    QuietenTheLibraries();
    state->sound = std::move(sound);
    state->onFullStream = onFullStream;
    state->worker = std::jthread([this, source] { state->OpenAndRun(source); });
}

MovieInfo MovieDecoder::Probe(const MovieSource& source)
{
    QuietenTheLibraries();
    State probe;
    probe.Open(source);
    probe.MeasureLength();
    return probe.info;
}

MovieDecoder::~MovieDecoder()
{
    {
        const std::scoped_lock held(state->lock);
        state->stopping = true;
        state->changed.notify_all();
    }
    if (state->worker.joinable())
        state->worker.join();
}

const MovieInfo& MovieDecoder::info() const
{
    return state->info;
}

bool MovieDecoder::isOpen() const
{
    const std::scoped_lock held(state->lock);
    return state->isOpen;
}

std::optional<std::string> MovieDecoder::failure() const
{
    const std::scoped_lock held(state->lock);
    return state->openFailure;
}

void MovieDecoder::WaitUntilOpened()
{
    std::unique_lock held(state->lock);
    state->changed.wait(held, [this] { return state->isOpen || state->openFailure; });
}

std::optional<MovieFrame> MovieDecoder::TakeDue(double time, bool wait)
{
    std::unique_lock held(state->lock);
    std::optional<MovieFrame> due;
    for (;;)
    {
        auto& pictures = state->pictures;
        while (!pictures.empty() && pictures.front().time <= time + sameTime)
        {
            if (due)
                state->spare.push_back(std::move(due->pixels));
            due = std::move(pictures.front());
            pictures.pop_front();
        }
        if (!wait || !pictures.empty() || state->decodedAll || state->openFailure || !state->worker.joinable())
            break;
        state->changed.wait(held);
    }
    state->changed.notify_all();
    return due;
}

void MovieDecoder::GiveBack(Bitmap pixels)
{
    const std::scoped_lock held(state->lock);
    if (state->spare.size() < mostQueuedPictures)
        state->spare.push_back(std::move(pixels));
}

void MovieDecoder::DropSound()
{
    const std::scoped_lock held(state->lock);
    state->onFullStream = OnFullStream::Drop;
    state->changed.notify_all();
}

void MovieDecoder::Rewind()
{
    const std::scoped_lock held(state->lock);
    for (MovieFrame& picture : state->pictures)
        state->spare.push_back(std::move(picture.pixels));
    state->pictures.clear();
    state->rewindAsked = true;
    state->decodedAll = false;
    state->soundWritten = false;
    if (state->sound)
        state->sound->Restart();
    state->changed.notify_all();
}

bool MovieDecoder::hasEnded() const
{
    const std::scoped_lock held(state->lock);
    return state->decodedAll && state->pictures.empty();
}

bool MovieDecoder::hasWrittenAllSound() const
{
    const std::scoped_lock held(state->lock);
    return !state->soundCodec || state->soundWritten;
}

std::optional<std::string> MovieDecoder::TakeError()
{
    const std::scoped_lock held(state->lock);
    return std::exchange(state->error, std::nullopt);
}
}
