/*
 * Gives the object cache its keys and its ways of loading. An implementator supplies a kind and an
 * identifier, which together name an entry, and loads the object directly or in a coroutine that
 * hands it to a receiver. The classes differ in where they look: a bundle, the local resources or
 * the window manager. Results are wrapped in AnyAsset, so objects of different types fit in one
 * map.
 */
#pragma once

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/resources/AnyAsset.h"
#include "engine/assets/Assets.h"

namespace game
{
/// Names one entry of the object cache, and knows how to load it.
class ICacheImplementator
{
public:
    /// Is called with nothing when the object is missing.
    using Receiver = std::function<void(const AnyAsset&)>;

    // Derived classes own strings, so deleting one through this base needs a virtual destructor.
    virtual ~ICacheImplementator() = default;

    virtual std::string GetIdentifier() const = 0;
    /// The kind of the entry; identifiers are unique within it.
    virtual std::string GetImplementatorType() const = 0;
    /// The routine doesn't need the implementator to live on.
    virtual Routine LoadObjectAsync(Receiver callback) const = 0;
    virtual AnyAsset LoadObject() const = 0;

protected:
    // Being static and taking both arguments by value, the coroutine keeps all it needs in its own
    // frame.
    template <class T>
    static Routine Deliver(AsyncLoadAsset<T> load, Receiver callback)
    {
        co_await load;
        // An empty std::function would throw here, so the receiver must be callable. CacheManager
        // passes a lambda that tests the caller's optional callback itself.
        callback(AnyAsset::Of<T>(load.asset()));
    }
};

template <class T>
class AssetBundleCacheImplementator : public ICacheImplementator
{
public:
    AssetBundleCacheImplementator(std::string assetName, std::string bundleName)
        : assetName(std::move(assetName)), bundleName(std::move(bundleName))
    {
    }

    // Bundle "ui" and asset "Star" give "ui_Star". T is not part of the key, so one asset
    // requested as two types shares an entry.
    std::string GetIdentifier() const override { return bundleName + "_" + assetName; }
    // The first-run subclass keeps this kind, so it finds the same entry as a plain request for
    // that bundle.
    std::string GetImplementatorType() const override { return "AssetBundlesResourcesCacheImplementator"; }

    Routine LoadObjectAsync(Receiver callback) const override
    {
        return Deliver(AssetBundlesManager::instance()->LoadResourceAsync<T>(bundleName, assetName), std::move(callback));
    }

    AnyAsset LoadObject() const override
    {
        return AnyAsset::Of<T>(AssetBundlesManager::instance()->LoadResource<T>(bundleName, assetName, false));
    }

private:
    std::string assetName;
    std::string bundleName;
};

template <class T>
class FirstRunBundleCacheImplementator final : public AssetBundleCacheImplementator<T>
{
public:
    explicit FirstRunBundleCacheImplementator(std::string assetName)
        : AssetBundleCacheImplementator<T>(std::move(assetName), Bundles::firstrun_ui())
    {
    }
};

template <class T>
class LocalResourcesCacheImplementator final : public ICacheImplementator
{
public:
    explicit LocalResourcesCacheImplementator(std::string assetName) : _assetName(std::move(assetName)) {}

    // No bundle is involved, so the name is enough. The separate kind keeps it apart from a bundle
    // entry whose identifier happens to be the same.
    std::string GetIdentifier() const override { return _assetName; }
    std::string GetImplementatorType() const override { return "LocalResourcesCacheImplementator"; }

    // Load() is evaluated as an argument, so the loading takes place within this call and the
    // routine only delivers the result.
    Routine LoadObjectAsync(Receiver callback) const override { return Deliver(AsyncLoadAsset<T>(Load()), std::move(callback)); }
    AnyAsset LoadObject() const override { return AnyAsset::Of<T>(Load()); }

private:
    Loaded<T> Load() const { return Assets::Pack(Assets::resources)->Load<T>(_assetName); }

    std::string _assetName;
};

/// Keeps a window's template, under the window's name whatever its bundle.
class WindowCacheImplementator : public ICacheImplementator
{
public:
    explicit WindowCacheImplementator(std::string windowName, std::string bundleName = "")
        : windowName(std::move(windowName)), bundleName(std::move(bundleName))
    {
    }

    // When two bundles have a window of the same name, the one cached first answers for both until
    // it is deleted. The bundle matters only when a load has to run.
    std::string GetIdentifier() const override { return windowName; }
    std::string GetImplementatorType() const override { return "WindowCacheImplementator"; }
    Routine LoadObjectAsync(Receiver callback) const override;
    AnyAsset LoadObject() const override;

private:
    std::string windowName;
    std::string bundleName;
};

class FirstRunWindowCacheImplementator final : public WindowCacheImplementator
{
public:
    explicit FirstRunWindowCacheImplementator(std::string windowName)
        : WindowCacheImplementator(std::move(windowName), Bundles::firstrun_ui())
    {
    }
};
}
