#pragma once

#include "boot/resources/CacheImplementators.h"
#include "boot/resources/CachedLists.h"
#include "core/frame/UniqueAutoDestroyedSceneBehaviour.h"

namespace game
{
/// One pre-caching of all the lists; a routine can await it.
class AsyncLoadCache
{
public:
    /// From 0 to 1.
    float progress() const { return *share; }
    bool isDone() const { return !keepWaiting(); }
    bool keepWaiting() const { return coroutine.IsRunning(); }

    void SetProgress(float value) const { *share = value; }
    void SetCoroutine(RoutineHandle value) { coroutine = std::move(value); }

private:
    std::shared_ptr<float> share = std::make_shared<float>(0.0f);
    RoutineHandle coroutine;
};

/// Keeps window canvases, templates and settings that were loaded ahead of their use.
/// A load that finds nothing is kept too, as an empty entry, and is not tried again.
class CacheManager final : public UniqueAutoDestroyedSceneBehaviour
{
public:
    static Ref<CacheManager> instance();
    static void Instantiate() { instance(); }
    static bool allowCaching();

    /// A list of a class that is registered already is passed over.
    void AddCachedLists(const std::vector<std::shared_ptr<const ICachedList>>& lists);
    /// Loads what the registered lists name and the cache lacks, one asset at a time.
    AsyncLoadCache PrecacheListsAsync();
    RoutineHandle PrecacheListAsync(CacheImplementators implementators);
    /// Empty for a list that is not to be held now; unless it depends on the language, its entries are then deleted.
    RoutineHandle PrecacheListAsync(const ICachedList& list, Locale locale = Locale::notSet);

    void DeleteFromCache(const ICacheImplementator& implementator);
    void DeleteFromCache(const ICachedList& list) { DeleteEntries(list.GetImplementators()); }
    void DeleteFromCache(const ILocaleCachedList& list, Locale locale) { DeleteEntries(list.GetImplementators(locale)); }
    void FreeCacheIfLowRam(const ICachedList& list);

    bool DoesCacheHave(const ICacheImplementator& implementator) const;
    /// What is stored under this identifier, in the cache's order of kinds.
    std::vector<AnyAsset> ObjectsCachedAs(const std::string& identifier) const;

    /// Nothing when the entry exists already.
    template <class T>
    Loaded<T> AddToCache(const ICacheImplementator& implementator)
    {
        return Add(implementator).As<T>();
    }

    /// When the entry exists already, the handle is empty and the callback is not called.
    template <class T>
    RoutineHandle AddToCacheAsync(const ICacheImplementator& implementator, LoadAction<T> callback = {})
    {
        return AddAsync(implementator, [callback = std::move(callback)](const AnyAsset& loaded) {
            if (callback)
                callback(loaded.As<T>());
        });
    }

    template <class T>
    Loaded<T> TryLoadFromCache(const ICacheImplementator& implementator, bool loadFromNonCacheIfAbsent)
    {
        return Take(implementator, loadFromNonCacheIfAbsent).As<T>();
    }

    /// The first T of any kind whose identifier is just this name.
    template <class T>
    Loaded<T> TryLoadFromCache(const std::string& name) const
    {
        for (const AnyAsset& cached : ObjectsCachedAs(name))
            if (auto found = cached.As<T>())
                return found;
        return nullptr;
    }

    template <class T>
    AsyncLoadAsset<T> TryLoadFromCacheAsync(const ICacheImplementator& implementator)
    {
        AsyncLoadAsset<T> lookup(TryLoadFromCache<T>(implementator, false));
        lookup.SetCoroutine(StartCoroutine(Routine::Done()));
        return lookup;
    }

    template <class T>
    AsyncLoadAsset<T> TryLoadFromCacheAsync(const std::string& name) const
    {
        return AsyncLoadAsset<T>(TryLoadFromCache<T>(name));
    }

private:
    bool conditionForDestroying() const override { return IsThisImplementationExtra(_instance); }
    void Init();
    void LocaleControllerOnLocaleChanged(Locale previous, Locale current);

    bool MayAdd(const ICacheImplementator& implementator) const;
    AnyAsset Add(const ICacheImplementator& implementator);
    RoutineHandle AddAsync(const ICacheImplementator& implementator, ICacheImplementator::Receiver callback);
    AnyAsset Take(const ICacheImplementator& implementator, bool loadIfAbsent);
    void DeleteEntries(const CacheImplementators& implementators);
    Routine AddInTurn(CacheImplementators implementators);
    Routine PrecacheAll(AsyncLoadCache status);

    static inline Ref<CacheManager> _instance;
    /// By kind, then by identifier.
    std::map<std::string, std::map<std::string, AnyAsset>> _cachedObjects;
    std::vector<std::shared_ptr<const ICachedList>> _cachedLists;
};
}
