#pragma once

#include "boot/bundles/AsyncLoadAsset.h"
#include "boot/bundles/Bundles.h"
#include "core/frame/UniqueAutoDestroyedSceneBehaviour.h"

namespace game
{
class AssetBundlesLoader;
enum class BundleCompressionPack;

/// The game's way to its bundles: drives the loader until all that are needed are open, and loads assets out of them.
class AssetBundlesManager final : public UniqueAutoDestroyedSceneBehaviour
{
public:
    static constexpr int executionPriority = -102;

    enum class Error
    {
        VersionOfAssetsIsNotCompatible,
        CouldNotLoadAssetBundlesList
    };

    enum class Phase
    {
        Waiting,
        Initialization,
        Downloading,
        Unpacking,
        Loading
    };

    /// Times the phases of the first load, from the boot's bundle stage to the title, and reports them once.
    class PhaseManager
    {
    public:
        void StartTimer();
        void SetPhase(Phase phase);
        void StopTimer();
        bool started() const { return startTime >= 0.0f; }
        float GetTime(const std::string& name) const;
        float GetTime(Phase phase) const;

        Phase currentPhase = Phase::Waiting;

    private:
        float lastTime = 0.0f;
        float startTime = -1.0f;
        std::map<std::string, float> timers;
    };

    static void Describe(Description<AssetBundlesManager>& d);

    /// The first reader creates the manager, which starts loading at once.
    static Ref<AssetBundlesManager> instance();
    static bool isInstantiated();
    static void Instantiate();
    static void DeleteCachedBundles();

    static std::string GetQualityPostfix(BundleCompressionPack bundlePack);
    static std::string qualityPostfix();
    static std::string GetQualityFolder(const std::string& prefix, BundleCompressionPack bundlePack);
    /// This build's folder on the bundle server, without and with the scheme. Both are empty when no host is set.
    static std::string serverUrl();
    static std::string currentPath();
    /// The build's own bundle folder, as a path and as an address.
    static std::string localInBuildPath();
    static std::string inBuildPath();

    /// Whether the loader has every bundle that is needed now.
    bool areBundlesLoaded() const;
    int bundleCount() const;
    int countBundlesToDownload() const;
    int bundleReadyCount() const;
    int readyDownloadedBundles() const;
    /// Of the most advanced stream's present bundle, not of the whole queue.
    float percentLoading() const;
    bool areBundlesLoading() const;
    /// Bundles are coming in too fast for a download.
    bool isLoadingFromCache() const;
    /// Every listed bundle has some version in the cache.
    bool IsLoadingFromCache() const;
    /// Also hands the phase to the timer.
    Phase currentPhase();
    PhaseManager& phaseManager() { return phases; }

    /// Whether the bundle is open.
    bool CheckBundle(const std::string& bundleName) const;
    bool CheckBundle(const std::string& bundleName, const std::string& objectName) const;

    /// T is an asset, SceneObject for a template, or a component of a template's root.
    /// A miss is reported only once the first load has ended.
    template <class T>
    Loaded<T> LoadResource(const std::string& bundleName, const std::string& resourceName, bool showErrorMessage = true) const
    {
        const std::string bundle = NormalBundleName(bundleName, resourceName);
        const Loaded<T> asset = CheckBundle(bundle, resourceName) ? LoadResourceFromBundle<T>(bundle, resourceName) : nullptr;
        CheckResultAndLogError(static_cast<bool>(asset), bundle, resourceName, showErrorMessage);
        return asset;
    }

    /// The sprites cut from one drawing, in the order of its table; for anything else the one asset.
    template <class T>
    std::vector<Loaded<T>> LoadSubResource(const std::string& bundleName, const std::string& resourceName) const
    {
        std::vector<Loaded<T>> assets;
        for (const std::string& name : SubResourceNames(bundleName, resourceName))
            if (auto asset = LoadResourceFromBundle<T>(bundleName, name))
                assets.push_back(std::move(asset));
        CheckResultAndLogError(!assets.empty(), bundleName, resourceName, true);
        return assets;
    }

    template <class T>
    std::vector<Loaded<T>> LoadAllResources(const std::string& bundleName) const
    {
        const auto bundle = OpenBundle(bundleName);
        CheckResultAndLogError(bundle != nullptr, bundleName, "", true);
        return bundle ? bundle->template LoadAll<T>() : std::vector<Loaded<T>>();
    }

    /// Starts the load on the manager. A miss is not reported.
    template <class T>
    AsyncLoadAsset<T> LoadResourceAsync(const std::string& bundleName, const std::string& resourceName)
    {
        AsyncLoadAsset<T> handle;
        handle.SetCoroutine(StartCoroutine(LoadLater<T>(bundleName, resourceName, handle.Setter(), false)));
        return handle;
    }

    /// For the caller to start or await; the action is called only when there is such an asset.
    template <class T>
    Routine LoadResourceAsync(std::string bundleName, std::string resourceName, LoadAction<T> action)
    {
        return LoadLater<T>(std::move(bundleName), std::move(resourceName), std::move(action), true);
    }

    Ref<AssetBundlesLoader> loader;
    int maximumSimultaneouslyBundlesAtTime = 3;

protected:
    bool conditionForDestroying() const override;

private:
    void Init();
    /// Tries again and again; the boot's watchdog decides when to tell the player.
    Routine LoadBundles();

    std::shared_ptr<AssetPack> OpenBundle(const std::string& bundleName) const;
    std::vector<std::string> SubResourceNames(const std::string& bundleName, const std::string& resourceName) const;
    static std::string NormalBundleName(const std::string& bundleName, const std::string& resourceName);
    void CheckResultAndLogError(bool found, const std::string& bundleName, const std::string& resourceName,
                                bool showErrorMessage) const;

    template <class T>
    Loaded<T> LoadResourceFromBundle(const std::string& bundleName, const std::string& resourceName) const
    {
        const auto bundle = OpenBundle(bundleName);
        return bundle ? bundle->template Load<T>(resourceName) : nullptr;
    }

    template <class T>
    Routine LoadLater(std::string bundleName, std::string resourceName, LoadAction<T> action, bool showErrorMessage)
    {
        if (!CheckBundle(bundleName, resourceName))
            co_return;
        co_await NextFrame();
        const Loaded<T> asset = LoadResourceFromBundle<T>(bundleName, resourceName);
        if (asset && action)
            action(asset);
        CheckResultAndLogError(static_cast<bool>(asset), bundleName, resourceName, showErrorMessage);
    }

    static inline Ref<AssetBundlesManager> _instance;
    PhaseManager phases;
};
}
