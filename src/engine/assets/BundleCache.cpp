#include "engine/assets/BundleCache.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/ZipArchive.h"
#include "engine/base/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine
{
namespace
{
std::filesystem::path BundleCacheRoot()
{
    return Application::persistentDataPath() / "BundleCache";
}

/// Escaped and suffixed, so that whatever the name is, this is one folder directly inside the cache.
std::filesystem::path VersionsFolder(const std::string& name)
{
    return BundleCacheRoot() / (HttpRequest::EscapeURL(name) + ".versions");
}

std::vector<std::filesystem::path> CachedFiles(const std::string& name)
{
    std::error_code missing;
    return {std::filesystem::directory_iterator(VersionsFolder(name), missing), std::filesystem::directory_iterator()};
}

/// What cannot be removed only takes up room.
void RemoveFromCache(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
}

std::filesystem::path BundleCache::FileOf(const std::string& name, int version)
{
    return VersionsFolder(name) / std::to_string(version);
}

bool BundleCache::HasAnyVersion(const std::string& name)
{
    return !CachedFiles(name).empty();
}

void BundleCache::ClearOtherVersions(const std::string& name, int version)
{
    for (const auto& file : CachedFiles(name))
        if (file != FileOf(name, version))
            RemoveFromCache(file);
}

void BundleCache::ClearAllVersions(const std::string& name)
{
    RemoveFromCache(VersionsFolder(name));
}

void BundleCache::Clear()
{
    RemoveFromCache(BundleCacheRoot());
}

BundleRequest::BundleRequest(std::string url, std::string name, int version)
    : name(std::move(name)), cacheFile(BundleCache::FileOf(this->name, version))
{
    if (!OpenCached())
        download.emplace(HttpRequest::Get(std::move(url)));
}

bool BundleRequest::Poll()
{
    // Without a download the bundle was opened from the cache in the constructor.
    if (pack || !failure.empty() || !download)
        return true;
    if (!download->isDone())
        return false;
    failure = download->error();
    if (failure.empty())
        OpenDownloaded(*download);
    return true;
}

bool BundleRequest::OpenCached()
{
    if (std::error_code missing; !std::filesystem::exists(cacheFile, missing))
        return false;
    try
    {
        pack = std::make_shared<AssetPack>(name, ZipArchive::OpenFile(cacheFile));
    }
    catch (const std::runtime_error&)
    {
        RemoveFromCache(cacheFile);
    }
    return pack != nullptr;
}

void BundleRequest::OpenDownloaded(const HttpRequest& finished)
{
    std::unique_ptr<ZipArchive> downloaded;
    try
    {
        downloaded = ZipArchive::OpenBytes(std::string(finished.body()), finished.url());
        // Not synced: a copy spoilt by a power cut is noticed when it is opened.
        Files::WriteAtomically(cacheFile, finished.body(), Files::Durability::Lazy);
        // Read from the cached copy as it is needed, rather than held whole in memory for as long as the game runs.
        pack = std::make_shared<AssetPack>(name, ZipArchive::OpenFile(cacheFile));
    }
    catch (const std::runtime_error& error)
    {
        // A full disk does not keep the player from a bundle that has arrived.
        if (downloaded)
        {
            Console::Warn(error.what());
            pack = std::make_shared<AssetPack>(name, std::move(downloaded));
        }
        else
            failure = error.what();
    }
}
}
