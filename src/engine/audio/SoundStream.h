#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace engine
{
/// Sound that one thread makes as it goes and the sound device takes on another: interleaved 16-bit stereo samples at
/// 44100 a second. What the device has taken so far is the clock of the picture that the sound belongs to.
class SoundStream
{
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    explicit SoundStream(double capacitySeconds);

    /// Copies in as many whole frames of these samples as there is room for, and gives how many samples it took.
    std::size_t Write(std::span<const std::int16_t> samples);
    /// Fills `out` with what was written, and with silence past it. For the device.
    void Read(std::span<std::int16_t> out);
    /// Drops what waits, as on a seek, and counts the played sound from nothing again.
    void Restart();

    double secondsPlayed() const;
    double secondsQueued() const;
    /// Waits until that many samples wait to be read, for whatever writes them: what a test that reads the stream as a
    /// device would asks, so that it waits for the writer, never for a time.
    void WaitUntilQueued(std::size_t samples);
    /// Waits until the device has taken that many seconds of sound: what a test of a real device asks, so that it waits for
    /// the device's reading, never for a time.
    void WaitUntilPlayed(double seconds);

private:
    mutable std::mutex lock;
    std::condition_variable written;
    std::condition_variable taken;
    std::vector<std::int16_t> ring;
    std::size_t first = 0;
    std::size_t queued = 0;
    std::int64_t playedSamples = 0;
};
}
