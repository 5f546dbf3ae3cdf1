#pragma once

#include "engine/assets/Asset.h"
#include "engine/video/MovieDecoder.h"

namespace engine
{
/// A movie with its sound, as a bundle holds it: WebM with VP9 or VP8 pictures and Opus or Vorbis sound. Loading it only
/// keeps its bytes: what it holds is read by the player that opens it, on its decoder's thread.
class VideoClip final : public Asset
{
public:
    static constexpr const char* suffix = ".webm";
    static AssetRef<VideoClip> Load(const AssetFile& file);
    static AssetRef<VideoClip> FromBytes(std::string name, std::string bytes);

    MovieSource source() const { return {label, bytes, {}, std::nullopt}; }
    /// Reads its header and every packet on this thread: what a tool asks of it. Throws a MovieError when it holds no movie.
    MovieInfo Probe() const { return MovieDecoder::Probe(source()); }

private:
    /// The file's place, for messages.
    std::string label;
    std::shared_ptr<const std::string> bytes;
};
}
