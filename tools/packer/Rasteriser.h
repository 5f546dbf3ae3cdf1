#pragma once

#include "AtlasLayout.h"

namespace packer
{
/// Turns drawings and pages into PNG files, kept by content hash in a folder that several builds may use at once.
class Rasteriser
{
public:
    explicit Rasteriser(fs::path cacheFolder);

    /// Makes, on all processors, whatever the pages need that is not in the cache.
    /// The result is the PNG of each page by its key, empty for a page that failed.
    std::map<std::string, std::string> Paint(const std::vector<const Page*>& pages, Problems& problems) const;

private:
    fs::path FileOf(const std::string& key) const;
    /// The cached bytes, made first if need be. Of several builds that want the same picture, one makes it.
    std::string Cached(const std::string& key, const std::function<std::string()>& make) const;
    std::string PaintDrawing(const Drawing& drawing) const;
    std::string PaintPage(const Page& page) const;

    fs::path cacheFolder;
};
}
