#pragma once

#include "engine/assets/Asset.h"
#include "engine/video/MovieDecoder.h"

namespace engine
{
/// A movie with its sound, as a bundle holds it: WebM with VP9 or VP8 pictures and Opus or Vorbis sound.
class VideoClip final : public Asset
{
public:
    static constexpr const char* suffix = ".webm";
    /// Reads the header; a file that holds no movie is a ContentError.
    static AssetRef<VideoClip> Load(const AssetFile& file);
    /// None, with the reason logged, when the bytes hold no movie.
    static AssetRef<VideoClip> FromBytes(std::string name, std::string bytes);

    /// Seconds: as far as the file reaches, which for a cut one is less than its header says.
    double length() const { return header.seconds; }
    double frameRate() const { return header.frameRate; }
    Vec2i size() const { return header.size; }
    const MovieInfo& info() const { return header; }
    MovieSource source() const { return {label, bytes, {}, header.seconds}; }

private:
    static AssetRef<VideoClip> Make(std::string name, std::string bytes);

    /// The file's place, for messages.
    std::string label;

    std::shared_ptr<const std::string> bytes;
    MovieInfo header;
};
}
