/*
 * Keeps loaded objects in a map by kind and then by identifier, so repeated requests need no new
 * load. Registered lists are filled ahead of use by coroutines, and those that depend on language
 * are exchanged when the locale changes. Single objects come through Take, Add or AddAsync, and
 * MayAdd guards each new load. A load that brought nothing is recorded too and counts as held
 * until it is deleted.
 */
#include "boot/resources/CacheManager.h"

#include "boot/start/QualityController.h"
#include "core/frame/SingletonGoInstancer.h"
#include "engine/describe/Description.h"
#include "locale/LocaleController.h"

#include <algorithm>
#include <typeindex>

namespace game
{
Ref<CacheManager> CacheManager::instance()
{
    // Init runs only for a newly made instance, so the locale handler is added once for each.
    if (!_instance)
        SingletonGoInstancer<CacheManager>::Lasting(_instance, "Common/Prefabs/CacheManager")->Init();
    return _instance;
}

void CacheManager::Init()
{
    LocaleController::localeChanged.Add(this, std::bind_front(&CacheManager::LocaleControllerOnLocaleChanged, this));
}

bool CacheManager::allowCaching()
{
    return QualityController::instance().canUseCacheManager();
}

void CacheManager::LocaleControllerOnLocaleChanged(Locale previous, Locale current)
{
    for (const auto& list : _cachedLists)
        if (const auto byLanguage = std::dynamic_pointer_cast<const ILocaleCachedList>(list))
        {
            // Deleting comes first. In the other order, an identifier shared by both languages
            // would be refused as already held and then removed.
            DeleteFromCache(*byLanguage, previous);
            PrecacheListAsync(*byLanguage, current);
        }
}

void CacheManager::AddCachedLists(const std::vector<std::shared_ptr<const ICachedList>>& lists)
{
    // Applied to a dereferenced object, typeid gives its actual class. Two list objects of one
    // class therefore count as duplicates, even within one call, and the first stays.
    const auto classOf = [](const std::shared_ptr<const ICachedList>& held) {
        const ICachedList& list = *held;
        return std::type_index(typeid(list));
    };
    for (const auto& list : lists)
        if (std::ranges::count(_cachedLists, classOf(list), classOf) == 0)
            _cachedLists.push_back(list);
}

AsyncLoadCache CacheManager::PrecacheListsAsync()
{
    AsyncLoadCache status;
    status.SetCoroutine(StartCoroutine(PrecacheAll(status)));
    return status;
}

Routine CacheManager::PrecacheAll(AsyncLoadCache status)
{
    // An index survives the waits in this loop, whereas an iterator could be invalidated if
    // AddCachedLists made the vector grow meanwhile.
    for (std::size_t index = 0; index < _cachedLists.size(); ++index)
    {
        const RoutineHandle step = PrecacheListAsync(*_cachedLists[index]);
        // A list that was refused or finished at once leaves nothing to wait for, so one frame is
        // given up instead.
        if (step.IsRunning())
            co_await step;
        else
            co_await NextFrame();
        // Counts the list just finished: four lists give 0.25, 0.5, 0.75 and 1. With no lists, the
        // progress is not set here.
        status.SetProgress(static_cast<float>(index + 1) / static_cast<float>(_cachedLists.size()));
    }
}

RoutineHandle CacheManager::PrecacheListAsync(CacheImplementators implementators)
{
    return StartCoroutine(AddInTurn(std::move(implementators)));
}

RoutineHandle CacheManager::PrecacheListAsync(const ICachedList& list, Locale locale)
{
    const auto* conditional = dynamic_cast<const IConditionalCachedList*>(&list);
    const auto* byLanguage = dynamic_cast<const ILocaleCachedList*>(&list);
    if (!conditional || conditional->ShouldBeCached())
        return PrecacheListAsync(byLanguage ? byLanguage->GetImplementators(locale) : list.GetImplementators());
    // A list whose condition fails also gives up what an earlier pass cached. Lists that depend on
    // language skip this step.
    if (!byLanguage)
        DeleteFromCache(list);
    return nullptr;
}

Routine CacheManager::AddInTurn(CacheImplementators implementators)
{
    // Each load ends before the next begins. A null handle means that AddAsync refused the entry,
    // and the loop moves on. The list is held by value, so the implementators last through the
    // waits.
    for (const auto& implementator : implementators)
        if (const RoutineHandle load = AddAsync(*implementator, {}))
            co_await load;
}

void CacheManager::DeleteFromCache(const ICacheImplementator& implementator)
{
    const auto kind = _cachedObjects.find(implementator.GetImplementatorType());
    if (kind == _cachedObjects.end())
        return;
    kind->second.erase(implementator.GetIdentifier());
    // Dropping an emptied kind leaves no outer key without entries.
    if (kind->second.empty())
        _cachedObjects.erase(kind);
}

void CacheManager::DeleteEntries(const CacheImplementators& implementators)
{
    for (const auto& implementator : implementators)
        DeleteFromCache(*implementator);
}

void CacheManager::FreeCacheIfLowRam(const ICachedList& list)
{
    // Relies on the order of RamLevel: the list is freed at Low and at whatever ranks below it.
    if (QualityController::instance().ramLevel <= QualityController::RamLevel::Low)
        DeleteFromCache(list);
}

bool CacheManager::DoesCacheHave(const ICacheImplementator& implementator) const
{
    const auto kind = _cachedObjects.find(implementator.GetImplementatorType());
    // Looks for the key and not the value, so a recorded miss also gives true.
    return kind != _cachedObjects.end() && kind->second.contains(implementator.GetIdentifier());
}

std::vector<AnyAsset> CacheManager::ObjectsCachedAs(const std::string& identifier) const
{
    std::vector<AnyAsset> found;
    // One identifier may exist under several kinds, such as a window and a local resource both
    // named "Star", and each is returned. Recorded misses are left out.
    for (const auto& [kind, entries] : _cachedObjects)
        if (const auto entry = entries.find(identifier); entry != entries.end() && entry->second)
            found.push_back(entry->second);
    return found;
}

bool CacheManager::MayAdd(const ICacheImplementator& implementator) const
{
    return allowCaching() && !DoesCacheHave(implementator);
}

AnyAsset CacheManager::Add(const ICacheImplementator& implementator)
{
    // A refusal gives an empty result even if the object is held, so a caller who wants the held
    // one goes through Take.
    if (!MayAdd(implementator))
        return {};
    // The right side of an assignment is evaluated first, so the map gains no entry if
    // LoadObject() throws.
    return _cachedObjects[implementator.GetImplementatorType()][implementator.GetIdentifier()] = implementator.LoadObject();
}

RoutineHandle CacheManager::AddAsync(const ICacheImplementator& implementator, ICacheImplementator::Receiver callback)
{
    if (!MayAdd(implementator))
        return nullptr;
    // The key is copied because the implementator may be gone when the load ends. Until then the
    // entry doesn't exist, and DoesCacheHave still gives false.
    const auto store = [this, kind = implementator.GetImplementatorType(), identifier = implementator.GetIdentifier(),
                        callback = std::move(callback)](const AnyAsset& loaded) {
        // Storing comes before the callback, so a callback that calls Take already finds the
        // object.
        _cachedObjects[kind][identifier] = loaded;
        if (callback)
            callback(loaded);
    };
    return StartCoroutine(implementator.LoadObjectAsync(store));
}

AnyAsset CacheManager::Take(const ICacheImplementator& implementator, bool loadIfAbsent)
{
    if (implementator.GetIdentifier().empty())
        return {};
    // Both at() calls find their keys, as DoesCacheHave has just confirmed them.
    if (DoesCacheHave(implementator))
        return _cachedObjects.at(implementator.GetImplementatorType()).at(implementator.GetIdentifier());
    return loadIfAbsent ? Add(implementator) : AnyAsset();
}
}

template class engine::Registered<game::CacheManager>;
