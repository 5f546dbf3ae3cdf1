/*
 * Loads typed assets from the resources pack, at once or one frame later through a coroutine. The
 * immediate loads meet in LoadOrReport. The delayed ones run LoadLater, which calls an immediate
 * load in turn, so a miss is logged in the same way on both paths.
 */
#pragma once

#include "boot/bundles/AsyncLoadAsset.h"
#include "boot/resources/PerSceneInstance.h"
#include "boot/resources/ResourceFolders.h"

namespace game
{
/// Loads from the build's resources folder. A miss is logged and answered with nothing.
class ResourcesManager final : public PerSceneInstance<ResourcesManager>
{
public:
    static constexpr const char* objectName = "ResourcesManager";

    static bool CheckStrings(const std::vector<std::string>& strings);
    static std::string GetFullPathFromParts(const std::vector<std::string>& parts);
    static void ReportMiss(const std::string& path);

    template <class T>
    Loaded<T> LoadResource(const std::string& path) const
    {
        return LoadOrReport<T>(path, path);
    }

    /// Sprite atlases lie in the folder's subfolder "atlasses".
    template <class T>
    Loaded<T> LoadResource(const std::string& folder, const std::string& resourceName) const
    {
        // For a SpriteAtlas, folder "UI/Sprites" and name Bubbles load
        // "UI/Sprites/atlasses/Bubbles", while a miss is logged under "UI/Sprites/Bubbles", the
        // place the caller asked for.
        const std::string place = std::is_same_v<T, SpriteAtlas> ? folder + "/atlasses" : folder;
        return LoadOrReport<T>(ResourceFolders::GetPath(place, resourceName), ResourceFolders::GetPath(folder, resourceName));
    }

    template <class T>
    AsyncLoadAsset<T> LoadResourceAsync(const std::string& path, LoadAction<T> action = {})
    {
        AsyncLoadAsset<T> handle;
        // The result reaches the handle only through its setter, which LoadLater calls on success.
        // After a miss the coroutine just ends, with neither the setter nor the action called.
        handle.SetCoroutine(StartCoroutine(LoadLater<T>(path, handle.Setter(std::move(action)))));
        return handle;
    }

    /// Finds the name, in exactly this spelling, anywhere below the folder.
    template <class T>
    AsyncLoadAsset<T> LoadResourceAsync(const std::string& folder, const std::string& resourceName, LoadAction<T> action = {})
    {
        // The search for the path runs right here, within the call; only the load itself waits for
        // the next frame.
        return LoadResourceAsync<T>(PathBelow(folder, resourceName, AssetPack::SuffixOf<T>()), std::move(action));
    }

private:
    static AssetPack& Resources();
    static std::string PathBelow(const std::string& folder, const std::string& resourceName, const char* suffix);

    template <class T>
    static Loaded<T> LoadOrReport(const std::string& path, const std::string& reportedPath)
    {
        const Loaded<T> asset = Resources().Load<T>(path);
        if (!asset)
            ReportMiss(reportedPath);
        return asset;
    }

    // Both parameters are taken by value because the coroutine goes on after its caller has
    // returned, when a reference to a temporary path would dangle.
    template <class T>
    Routine LoadLater(std::string path, LoadAction<T> action)
    {
        co_await NextFrame();
        if (const Loaded<T> asset = LoadResource<T>(path))
            action(asset);
    }
};
}
