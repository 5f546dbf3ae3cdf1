#pragma once

#include "engine/timeline/Track.h"

namespace engine
{

/// A cutscene's tracks in order, and how long it lasts. docs/architecture.md gives the format of a ".timeline.json".
class TimelineAsset final : public Asset
{
public:
    static constexpr const char* suffix = ".timeline.json";
    static AssetRef<TimelineAsset> Load(const AssetFile& file);
    /// `label` names the file in errors, which also name the track and the time.
    static AssetRef<TimelineAsset> Read(const Data& data, const std::string& label);

    /// The first track of that name; null when there is none.
    const Track* FindTrack(std::string_view trackName) const;

    /// Seconds; the end of the last clip unless the file gives it.
    float duration = 0;
    std::vector<std::shared_ptr<Track>> tracks;
};

}
