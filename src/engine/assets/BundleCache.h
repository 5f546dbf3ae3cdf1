#pragma once

#include "engine/platform/Http.h"

#include <optional>

namespace engine
{
class Archive;
class AssetPack;

/// The bundles kept on the device, one file for each name and version.
class BundleCache
{
public:
    static std::filesystem::path FileOf(const std::string& name, int version);
    static bool HasAnyVersion(const std::string& name);
    static void ClearOtherVersions(const std::string& name, int version);
    static void ClearAllVersions(const std::string& name);
    static void Clear();
};

/// Opens one version of a bundle: from the cache, or else from its address and into the cache.
/// Only a whole, sound bundle is cached, and a cached one that has gone bad is fetched again.
class BundleRequest
{
public:
    BundleRequest(std::string url, std::string name, int version);

    /// Poll it: the bundle is opened in the call that finds the download ended.
    bool Poll();
    float downloadProgress() const { return download ? download->downloadProgress() : 1.0f; }
    std::int64_t downloadedBytes() const { return download ? download->downloadedBytes() : 0; }
    /// Empty unless the request failed.
    const std::string& error() const { return failure; }
    /// None unless the request succeeded.
    const std::shared_ptr<AssetPack>& bundle() const { return pack; }

private:
    bool OpenCached();
    void OpenDownloaded(const HttpRequest& finished);

    std::string name;
    std::filesystem::path cacheFile;
    std::optional<HttpRequest> download;
    std::shared_ptr<AssetPack> pack;
    std::string failure;
};
}
