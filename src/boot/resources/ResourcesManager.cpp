/*
 * Finds paths in the resources pack and logs misses for the loading templates.
 */
#include "boot/resources/ResourcesManager.h"

#include "core/log/Logger.h"
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fmt/format.h>

namespace game
{
// An empty list passes, as it holds no empty string.
bool ResourcesManager::CheckStrings(const std::vector<std::string>& strings)
{
    return std::ranges::none_of(strings, &std::string::empty);
}

std::string ResourcesManager::GetFullPathFromParts(const std::vector<std::string>& parts)
{
    return fmt::format("{}", fmt::join(parts, "/"));
}

void ResourcesManager::ReportMiss(const std::string& path)
{
    Logger::LogError("Can't load resource at " + path);
}

AssetPack& ResourcesManager::Resources()
{
    return *Assets::Pack(Assets::resources);
}

// Folder UI and name WindowPlay match "UI/Windows/WindowPlay"; the added slash keeps MyWindowPlay
// from matching. The first hit wins. Without one the plain joined path is returned, so the load
// that follows can log it.
std::string ResourcesManager::PathBelow(const std::string& folder, const std::string& resourceName, const char* suffix)
{
    if (CheckStrings({folder, resourceName}))
        for (const std::string& path : Resources().Names(suffix, folder))
            if (path.ends_with("/" + resourceName))
                return path;
    return ResourceFolders::GetPath(folder, resourceName);
}
}
