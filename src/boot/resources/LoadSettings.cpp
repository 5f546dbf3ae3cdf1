/*
 * Builds the search settings for LoadManager, each factory switching on just the places it covers.
 * The factories that use bundles all end in BundleOrBundle, where the order of the two bundles is
 * the order of the search.
 */
#include "boot/resources/LoadSettings.h"

#include "boot/resources/AssetHolder.h"

namespace game
{
// The empty second bundle is skipped by LoadManager::UsesBundle.
LoadSettings LoadSettings::Bundle(std::string name, std::string bundle, bool useCache)
{
    return BundleOrBundle(std::move(name), std::move(bundle), "", useCache);
}

LoadSettings LoadSettings::BundleOrBundle(std::string name, std::string bundle, std::string secondBundle, bool useCache)
{
    return {.name = std::move(name),
            .bundle = std::move(bundle),
            .secondBundle = std::move(secondBundle),
            .useCache = useCache,
            .useBundles = true};
}

LoadSettings LoadSettings::BundleOrFirstRun(std::string name, std::string bundle, bool useCache)
{
    return BundleOrBundle(std::move(name), std::move(bundle), Bundles::firstrun_ui(), useCache);
}

// The first-run bundle is searched first, so an asset found there wins over one of the same name
// in the given bundle.
LoadSettings LoadSettings::FirstRunOrBundle(std::string name, std::string bundle, bool useCache)
{
    return BundleOrBundle(std::move(name), Bundles::firstrun_ui(), std::move(bundle), useCache);
}

LoadSettings LoadSettings::Resources(std::string name, std::string resourceFolder, bool useCache)
{
    return {.name = std::move(name), .resourceFolder = std::move(resourceFolder), .useCache = useCache, .useResources = true};
}

LoadSettings LoadSettings::FirstRun(std::string name, bool useCache)
{
    return Bundle(std::move(name), Bundles::firstrun_ui(), useCache);
}

// The resources come last, after both bundles. FirstRunOrBundle leaves the resource fields at
// their defaults, so they are filled in afterwards; an empty folder still keeps the resources out
// of the search.
LoadSettings LoadSettings::Everywhere(std::string name, std::string bundle, std::string resourceFolder, bool useCache)
{
    LoadSettings settings = FirstRunOrBundle(std::move(name), std::move(bundle), useCache);
    settings.resourceFolder = std::move(resourceFolder);
    settings.useResources = true;
    return settings;
}

LoadSettings LoadSettings::FromHolder(const SceneObjectHolder& holder, bool useCache)
{
    return Bundle(holder.name, holder.bundle, useCache);
}
}
