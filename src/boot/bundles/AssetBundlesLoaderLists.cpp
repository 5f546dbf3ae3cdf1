/*
 * Finds the bundle list to work with and tells which bundles can come from the build itself. Lists
 * pass through UsableList before use: the server's comes first, then the build's or the saved copy
 * of an earlier fetch. LoadInBuildBundlesList must run before LoadBundlesList, which falls back on
 * its result. BuildCopyOf later compares a record with the build's list to spare a download.
 */
#include "boot/bundles/AssetBundlesLoader.h"

#include "boot/bundles/BundlesListSerializer.h"
#include "boot/loading/NavigationController.h"
#include "core/log/Logger.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"

#include <algorithm>

namespace game
{
namespace
{
/// The desktop takes Android's bundles.
constexpr auto platformList = &AssetBundlesContainer::androidAssetBundles;

std::filesystem::path SavedListFile()
{
    return AssetBundlesLoader::GetLocalBundlesListDirectoryFullPath() / JsonBundlesListSerializer::fileName;
}

/// Nothing for a list that the game could not start with, or whose names would lead out of the bundle folders.
std::optional<AssetBundlesContainer> UsableList(std::string_view bytes)
{
    const auto isSafe = [](const AssetBundleXmlInfo& record) {
        return Files::IsSafeRelativePath(record.bundleName) && Files::IsSafeRelativePath(record.path);
    };
    AssetBundlesContainer list;
    // Only the list behind `platformList` is checked, so those of the other platforms may be
    // empty. Empty bytes fail in LoadFromBytes, which lets callers pass them on without a test of
    // their own.
    if (list.LoadFromBytes(bytes) && !(list.*platformList).empty() && std::ranges::all_of(list.*platformList, isSafe))
        return list;
    return std::nullopt;
}

void SaveList(std::string_view bytes)
{
    // A failed write costs only the copy for a later start without the server; the list just
    // fetched is used all the same.
    try
    {
        Files::WriteAtomically(SavedListFile(), bytes);
    }
    catch (const std::system_error& error)
    {
        Logger::LogError(error.what());
    }
}
}

std::filesystem::path AssetBundlesLoader::GetLocalBundlesListDirectoryFullPath()
{
    return Application::persistentDataPath() / "Settings";
}

int AssetBundlesLoader::inBuildAssetBundlesCount() const
{
    return inBuildList ? static_cast<int>((*inBuildList.*platformList).size()) : 0;
}

Routine AssetBundlesLoader::LoadInBuildBundlesList()
{
    const std::string path = AssetBundlesManager::inBuildPath() + "/" + JsonBundlesListSerializer::fileName;
    const auto request = HttpRequest::Get(path);
    co_await Until([&request] { return request.isDone(); });
    const auto list = UsableList(request.body());
    if (request.isNetworkError())
        Tell("Error while downloading InBuildAssetBundleList: " + request.error());
    else if (!list)
        Tell("Could Not Load InBuild AssetBundles Dict: " + path + " is damaged");
    // After a failure the container is empty but not null, so LoadBundles does not fetch it again
    // and the count is 0.
    inBuildList = std::make_shared<AssetBundlesContainer>(list.value_or(AssetBundlesContainer()));
}

Routine AssetBundlesLoader::LoadBundlesList()
{
    const std::string server = AssetBundlesManager::currentPath();
    std::optional<AssetBundlesContainer> list;
    if (!server.empty())
    {
        const auto request = HttpRequest::Get(server + JsonBundlesListSerializer::fileName);
        co_await Until([&request] { return request.isDone(); });
        if (request.error().empty())
            list = UsableList(request.body());
        // The bytes are saved only once found usable, so a bad answer cannot replace the last good
        // copy.
        if (list)
            SaveList(request.body());
    }
    if (!list)
        list = ListWithoutServer(!server.empty());
    if (!list)
    {
        Tell("Could Not Load AssetBundles List");
        errors.push_back(AssetBundlesManager::Error::CouldNotLoadAssetBundlesList);
        co_return;
    }
    assetBundlesList = *list.*platformList;
    currentBundleVersion = list->currentBundleVersion;
}

std::optional<AssetBundlesContainer> AssetBundlesLoader::ListWithoutServer(bool hasHost) const
{
    const bool buildHasList = inBuildAssetBundlesCount() > 0;
    if (buildHasList && !hasHost)
        return *inBuildList;

    const auto savedBytes = Files::Read(SavedListFile());
    if (!savedBytes)
        Tell("File " + SavedListFile().string() + "not found");
    auto saved = UsableList(savedBytes.value_or(""));
    // Reached when the host gave no usable list, or when the build has none. Build version 14
    // beats a saved 12; at equal versions the saved list is taken.
    if (buildHasList && (!saved || inBuildList->currentBundleVersion > saved->currentBundleVersion))
        return *inBuildList;
    return saved;
}

AssetBundleXmlInfo* AssetBundlesLoader::BuildCopyOf(const AssetBundleXmlInfo& record)
{
    if (!record.putInBuild || !inBuildList || NavigationController::localBundles())
        return nullptr;
    auto& shipped = *inBuildList.*platformList;
    const auto copy = std::ranges::find(shipped, record.bundleName, &AssetBundleXmlInfo::bundleName);
    // A record asking for version 7 while the build holds 6 gives null, so the bundle comes from
    // the server. The callers only test the pointer for null.
    return copy != shipped.end() && copy->bundleVersion == record.bundleVersion ? &*copy : nullptr;
}
}
