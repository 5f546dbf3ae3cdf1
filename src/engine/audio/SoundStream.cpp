/*
 * Hands samples from a writing thread to a reading one through a ring of fixed size, with one lock
 * over all its state. The waiting samples start at `first` and number `queued`, so Write appends
 * behind them and Read takes from their front. Each signals its own condition once it has moved
 * something, and the two waiting calls sleep on those. Silence that Read fills in is not counted
 * as played, so the clock stands still while the writer is behind.
 */
#include "engine/audio/SoundStream.h"

#include <algorithm>

namespace engine
{
namespace
{
constexpr double samplesPerSecond = double(SoundStream::sampleRate) * SoundStream::channels;
}

SoundStream::SoundStream(double capacitySeconds)
    : ring(std::max<std::size_t>(SoundStream::channels, static_cast<std::size_t>(capacitySeconds * sampleRate) * channels))
{
}

std::size_t SoundStream::Write(std::span<const std::int16_t> samples)
{
    const std::scoped_lock held(lock);
    const std::size_t room = ring.size() - queued;
    // Rounds down to whole frames: with room for 5 samples it takes 4, so left and right never
    // change places.
    const std::size_t taken = std::min(room, samples.size()) / channels * channels;
    for (std::size_t i = 0; i < taken; ++i)
        ring[(first + queued + i) % ring.size()] = samples[i];
    queued += taken;
    if (taken > 0)
        written.notify_all();
    return taken;
}

void SoundStream::Read(std::span<std::int16_t> out)
{
    const std::scoped_lock held(lock);
    const std::size_t given = std::min(queued, out.size());
    for (std::size_t i = 0; i < given; ++i)
        out[i] = ring[(first + i) % ring.size()];
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(given), out.end(), std::int16_t{0});
    first = (first + given) % ring.size();
    queued -= given;
    playedSamples += static_cast<std::int64_t>(given);
    if (given > 0)
        taken.notify_all();
}

void SoundStream::Restart()
{
    const std::scoped_lock held(lock);
    first = 0;
    queued = 0;
    playedSamples = 0;
}

double SoundStream::secondsPlayed() const
{
    const std::scoped_lock held(lock);
    return static_cast<double>(playedSamples) / samplesPerSecond;
}

void SoundStream::WaitUntilQueued(std::size_t samples)
{
    std::unique_lock held(lock);
    const std::size_t most = ring.size() / channels * channels;
    // Asking for more than the ring can hold would otherwise wait forever.
    written.wait(held, [&] { return queued >= std::min(samples, most); });
}

void SoundStream::WaitUntilPlayed(double seconds)
{
    std::unique_lock held(lock);
    taken.wait(held, [&] { return static_cast<double>(playedSamples) / samplesPerSecond >= seconds; });
}

double SoundStream::secondsQueued() const
{
    const std::scoped_lock held(lock);
    return static_cast<double>(queued) / samplesPerSecond;
}
}
