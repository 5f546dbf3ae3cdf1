#pragma once

#include "engine/assets/Asset.h"
#include "engine/video/MovieDecoder.h"

namespace engine
{
class Archive;

/// A movie with its sound, as a bundle holds it: WebM with VP9 or VP8 pictures and Opus or Vorbis sound. Loading it only
/// keeps its bytes: what it holds is read by the player that opens it, on its decoder's thread. A clip of a pack holds its
/// bytes only until a player or a probe has taken them, and for as long as one reads them: a movie once played holds no
/// memory while the asset stays (a template that names it keeps it for good), and is read from the pack again when played
/// again.
class VideoClip final : public Asset
{
public:
    static constexpr const char* suffix = ".webm";
    static AssetRef<VideoClip> Load(const AssetFile& file);
    static AssetRef<VideoClip> FromBytes(std::string name, std::string bytes);

    MovieSource source() const;
    /// Reads its header and every packet on this thread: what a tool asks of it. Throws a MovieError when it holds no movie.
    MovieInfo Probe() const { return MovieDecoder::Probe(source()); }
    /// Whether its bytes are in memory now.
    bool holdsBytes() const { return kept || !taken.expired(); }

private:
    /// The file's place, for messages.
    std::string label;
    /// The bytes that it holds itself: a clip made of bytes keeps them, one of a pack until they are first taken.
    mutable std::shared_ptr<const std::string> kept;
    /// The bytes that a player or a probe took, while one holds them.
    mutable std::weak_ptr<const std::string> taken;
    /// Where a clip of a pack reads them again: the pack's files, and its path there.
    std::shared_ptr<const Archive> files;
    std::string path;
};
}
