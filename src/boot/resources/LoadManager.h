#pragma once

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/resources/AnyAsset.h"
#include "boot/resources/LoadSettings.h"
#include "boot/resources/ResourcesManager.h"

namespace game
{
/// Looks for an asset in the object cache, a first bundle, a second bundle and the build's resources, in that order.
class LoadManager final : public PerSceneInstance<LoadManager>
{
public:
    static constexpr const char* objectName = "LoadManager";

    /// The bundles are passed over until they have loaded. A miss is logged.
    template <class T>
    Loaded<T> LoadResource(const LoadSettings& settings) const
    {
        Loaded<T> asset = FromCache<T>(settings);
        if (AssetBundlesManager::isInstantiated() && AssetBundlesManager::instance()->areBundlesLoaded())
            for (const std::string& bundle : {settings.bundle, settings.secondBundle})
                if (!asset && UsesBundle(settings, bundle))
                    asset = AssetBundlesManager::instance()->LoadResource<T>(bundle, settings.name, false);
        if (!asset && UsesResources(settings))
            asset = ResourcesManager::instance()->LoadResource<T>(settings.resourceFolder, settings.name);
        if (!asset)
            ResourcesManager::ReportMiss(settings.name);
        return asset;
    }

    /// The path's file name in the interface bundles, then the path itself in the resources.
    template <class T>
    Loaded<T> LoadResource(const std::string& path, bool useCache = false) const
    {
        return LoadResource<T>(SettingsForPath(path, useCache));
    }

    /// The action is called only when the asset is found.
    template <class T>
    AsyncLoadAsset<T> LoadResourceAsync(const LoadSettings& settings, LoadAction<T> action = {})
    {
        AsyncLoadAsset<T> handle;
        handle.SetCoroutine(StartCoroutine(LoadUiEntityCoroutine<T>(settings, handle.Setter(std::move(action)))));
        return handle;
    }

private:
    static LoadSettings SettingsForPath(const std::string& path, bool useCache);
    static bool UsesBundle(const LoadSettings& settings, const std::string& bundle);
    static bool UsesResources(const LoadSettings& settings);
    static std::vector<AnyAsset> CachedFor(const LoadSettings& settings);

    template <class T>
    static Loaded<T> FromCache(const LoadSettings& settings)
    {
        for (const AnyAsset& cached : CachedFor(settings))
            if (auto asset = cached.As<T>())
                return asset;
        return nullptr;
    }

    /// Each of the four places takes a frame, whether it is tried or not.
    template <class T>
    Routine LoadUiEntityCoroutine(LoadSettings settings, LoadAction<T> found)
    {
        AsyncLoadAsset<T> step(FromCache<T>(settings));
        co_await step;
        for (const std::string& bundle : std::vector{settings.bundle, settings.secondBundle})
        {
            step = !step.asset() && UsesBundle(settings, bundle)
                       ? AssetBundlesManager::instance()->LoadResourceAsync<T>(bundle, settings.name)
                       : AsyncLoadAsset<T>(step.asset());
            co_await step;
        }
        step = !step.asset() && UsesResources(settings)
                   ? ResourcesManager::instance()->LoadResourceAsync<T>(settings.resourceFolder, settings.name)
                   : AsyncLoadAsset<T>(step.asset());
        co_await step;
        if (step.asset())
            found(step.asset());
    }
};
}
