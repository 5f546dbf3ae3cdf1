#pragma once

#include "engine/math/Math.h"
#include "engine/render/Bitmap.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine
{
class SoundStream;

/// Where a movie's bytes are: in memory, as a bundle holds them, or else in a file.
struct MovieSource
{
    /// For messages: the asset's or the file's name.
    std::string name;
    std::shared_ptr<const std::string> bytes;
    std::filesystem::path path;
    /// How far its packets reach, when a probe has read them all: the length it plays, whatever its header says.
    std::optional<double> seconds;
};

/// What a movie's header says of it.
struct MovieInfo
{
    Vec2i size{};
    double frameRate = 0.0;
    /// As far as its packets reach, when they were all read: a cut file's header still says the whole length.
    double seconds = 0.0;
    bool hasSound = false;
    /// What a read of all its packets found wrong, the file's name first; empty when it holds what its header says.
    std::string damage;
};

/// A movie that cannot be played; the text begins with its name.
class MovieError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// One picture of a movie, RGBA rows from the bottom up, and the second of the movie at which it shows.
struct MovieFrame
{
    Bitmap pixels;
    double time = 0.0;
};

/// Decodes a movie on a thread of its own, a little ahead of what is shown: its pictures into a short queue and its sound,
/// resampled, into a stream. Each call from the player's thread only takes what is ready, unless it asks to wait.
class MovieDecoder
{
public:
    /// What the decoder does with sound that finds the stream full.
    enum class OnFullStream
    {
        /// Waits for the device to take it: the stream is the clock.
        Wait,
        /// Drops it: nobody reads the stream, or nobody hears it.
        Drop
    };

    /// Opens the movie on a thread of its own and begins to decode it there: nothing of it is read on the caller's thread.
    /// Opening reads the header and, unless the source knows its length, every packet, without decoding it, to find how far
    /// the movie reaches. Until it is open, `isOpen` is false; a movie that cannot be played fails with a MovieError text
    /// that begins with its name.
    MovieDecoder(const MovieSource& source, std::shared_ptr<SoundStream> sound, OnFullStream onFullStream);
    /// Reads the header and every packet here and now, and decodes nothing: what a tool asks of a file. Throws a MovieError
    /// when there is no movie to play.
    static MovieInfo Probe(const MovieSource& source);
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;
    ~MovieDecoder();

    /// Once the movie is open: what it holds.
    const MovieInfo& info() const;
    /// The movie has been opened on the decoder's thread, and `info` is known.
    bool isOpen() const;
    /// Why the movie could not be opened, its name first; none while it opens and once it is open.
    std::optional<std::string> failure() const;
    /// Waits until the decoder's thread has opened the movie or found that it cannot: for the silent form, which shows the
    /// same pictures in every run, and for tools.
    void WaitUntilOpened();

    /// The last of the waiting pictures whose time has come, if any; the earlier ones are skipped. With `wait`, the call
    /// waits for the decoder until it knows that no picture due by then is still to come.
    std::optional<MovieFrame> TakeDue(double time, bool wait);
    /// Memory of a picture that has been shown, for a picture to come.
    void GiveBack(Bitmap pixels);
    /// From now on sound that finds the stream full is dropped: nobody hears it after all.
    void DropSound();
    /// Goes back to the first picture; what waits is dropped.
    void Rewind();
    /// Every picture has been decoded and taken.
    bool hasEnded() const;
    /// All the sound has gone into the stream.
    bool hasWrittenAllSound() const;
    /// A fault that decoding met, once: a damaged or shortened file.
    std::optional<std::string> TakeError();

private:
    struct State;
    std::unique_ptr<State> state;
};
}
