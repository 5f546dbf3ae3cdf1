/*
 * Decides which places LoadManager may search for the given settings, and during static
 * initialisation hands core a loader for its bundled single instances.
 */
#include "boot/resources/LoadManager.h"

#include "boot/resources/CacheManager.h"
#include "core/frame/SingletonGoInstancer.h"

#include <filesystem>

namespace game
{
namespace
{
Ref<SceneObject> LoadBundledSingleton(const std::string& path, const std::string& bundle)
{
    return LoadManager::instance()->LoadResource<SceneObject>(LoadSettings::Bundle(path, bundle, false));
}

/// The single instances of core that come from a bundle are loaded through here.
const bool loadsBundledSingletons = (SingletonSource::SetBundleLoader(&LoadBundledSingleton), true);
}

// "UI/Windows/WindowPlay" becomes the name WindowPlay and the folder UI/Windows. A path without a
// folder leaves the resource folder empty, so UsesResources then rules the resources out.
LoadSettings LoadManager::SettingsForPath(const std::string& path, bool useCache)
{
    const std::filesystem::path parts = path;
    return LoadSettings::Everywhere(parts.filename(), Bundles::ui(), parts.parent_path(), useCache);
}

// An empty bundle name means no bundle, which is how settings with one bundle pass over the
// second.
bool LoadManager::UsesBundle(const LoadSettings& settings, const std::string& bundle)
{
    return settings.useBundles && !settings.name.empty() && !bundle.empty();
}

bool LoadManager::UsesResources(const LoadSettings& settings)
{
    return settings.useResources && !settings.name.empty() && !settings.resourceFolder.empty();
}

std::vector<AnyAsset> LoadManager::CachedFor(const LoadSettings& settings)
{
    return settings.useCache && !settings.name.empty() ? CacheManager::instance()->ObjectsCachedAs(settings.name)
                                                       : std::vector<AnyAsset>();
}
}
