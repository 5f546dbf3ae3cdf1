/*
 * Builds the cache entries behind each pre-caching list: asset names, usually paired with the
 * bundle they come from. Two of the lists also look at the bundle loader, so they ask to be cached
 * only while their bundle is open. Language lists pass through one shared method, which settles
 * the locale name before the list appends it to its asset names.
 */
#include "boot/resources/CachedLists.h"

#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/resources/CacheImplementators.h"
#include "engine/base/EnumNames.h"
#include "locale/LocaleController.h"

namespace game
{
namespace
{
using CachedTemplate = AssetBundleCacheImplementator<SceneObject>;

CacheImplementators WindowEntries(const std::string& bundle, std::initializer_list<const char*> names)
{
    CacheImplementators entries;
    for (const char* name : names)
        entries.push_back(std::make_shared<WindowCacheImplementator>(name, bundle));
    return entries;
}

// The manager or its loader may not exist yet, so both are checked before the bundle table is
// read. Until then the answer is no, and a list that relies on it is not cached.
bool IsBundleOpen(const std::string& bundle)
{
    return AssetBundlesManager::isInstantiated() && AssetBundlesManager::instance()->loader &&
           AssetBundlesManager::instance()->loader->bundles.contains(bundle);
}
}

// notSet stands for the current language. Passing a locale names the entries of another language,
// which is needed to delete the old ones after a switch. With the locale name "en", the level list
// yields GreatText_en and RewardText_en.
CacheImplementators ILocaleCachedList::GetImplementators(Locale locale) const
{
    return EntriesFor(locale == Locale::notSet ? LocaleController::instance().GetCurrentLocale() : EnumName(locale));
}

CacheImplementators LocationFirstRunCachedList::GetImplementators() const
{
    // The task book, the bank, the map's pickers, letters and found cloud saves join this list with their windows.
    auto entries =
        WindowEntries(Bundles::firstrun_ui(), {"WindowLives", "WindowEnterName", "WindowPlay", "WindowSettings", "WindowAbout",
                                               "WindowSelectLanguage", "InstructionsView", "WindowSaveProgress"});
    // These entries stand apart from the call above because they are not windows or do not name
    // the first-run bundle as it does.
    entries.push_back(std::make_shared<WindowCacheImplementator>("WindowQuitGame"));
    entries.push_back(std::make_shared<FirstRunBundleCacheImplementator<SceneObject>>("TaskCard"));
    entries.push_back(std::make_shared<AssetBundleCacheImplementator<SettingsAsset>>("BoostersConfig", Bundles::Data::common()));
    return entries;
}

CacheImplementators SpecialOfferCachedList::GetImplementators() const
{
    return WindowEntries(Bundles::Events::special_offer(), {"WindowSpecialOffer"});
}

bool SpecialOfferCachedList::ShouldBeCached() const
{
    return IsBundleOpen(Bundles::Events::special_offer());
}

CacheImplementators SpecialOfferLocaleCachedList::EntriesFor(const std::string& localeName) const
{
    return {std::make_shared<CachedTemplate>("SpecialOfferTitle_" + localeName, Bundles::Events::special_offer())};
}

// WindowPlay is also in LocationFirstRunCachedList with the same bundle, so both lists build equal
// entries for it. Change the two together.
CacheImplementators LevelCachedList::GetImplementators() const
{
    return WindowEntries(Bundles::firstrun_ui(), {"Taskbar", "CompleteBarFog", "WindowEndMoves", "WindowRetry", "WindowEndGame",
                                                  "WindowPlay", "FinishLevel"});
}

CacheImplementators LevelLocaleCachedList::EntriesFor(const std::string& localeName) const
{
    return {std::make_shared<CachedTemplate>("GreatText_" + localeName, Bundles::firstrun_ui()),
            std::make_shared<CachedTemplate>("RewardText_" + localeName, Bundles::firstrun_ui())};
}

CacheImplementators LocationCachedList::GetImplementators() const
{
    // The daily rewards, the end of a chapter and the decor shop join this list with their windows.
    auto entries = WindowEntries("", {"WindowGetBooster"});
    // Both are templates, not windows, and come from the bundle that ShouldBeCached waits for.
    for (const char* name : {"FinishDay", "AdvertisementCard"})
        entries.push_back(std::make_shared<CachedTemplate>(name, Bundles::ui()));
    return entries;
}

bool LocationCachedList::ShouldBeCached() const
{
    return IsBundleOpen(Bundles::ui());
}
}
