/*
 * Finds a window's template by name and hands it to the action that copies and launches it. Each
 * load tries its sources in turn until one answers, and both the immediate and the coroutine form
 * end in FinishLoad, which lowers the loading flag and then logs a miss or runs the action. The
 * coroutine raises that flag before its one-frame wait, so that IsOpened(true) counts the entity
 * while it is on its way.
 */
#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "boot/resources/CacheManager.h"
#include "boot/resources/ResourcesManager.h"
#include "core/frame/Waits.h"
#include "core/log/Logger.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "story/LuaController.h"
#include "ui/system/CanvasForWindowController.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
// Several assets can be cached under one name; the first that is a CanvasForWindowController
// counts, and its owner object is the template.
Ref<SceneObject> CachedWindow(const std::string& windowName)
{
    for (const AnyAsset& cached : CacheManager::instance()->ObjectsCachedAs(windowName))
        if (const auto canvas = cached.As<CanvasForWindowController>())
            return canvas->OwnerRef();
    return nullptr;
}

/// A dialog early in the boot must not be what sets the bundles loading.
Ref<SceneObject> BundledWindow(const std::string& bundle, const std::string& windowName, bool reportMiss)
{
    if (!AssetBundlesManager::isInstantiated())
        return nullptr;
    return AssetBundlesManager::instance()->LoadResource<SceneObject>(bundle.empty() ? Bundles::ui() : bundle, windowName,
                                                                      reportMiss);
}

Ref<SceneObject> BuiltInWindow(const std::string& windowName)
{
    return ResourcesManager::instance()->LoadResource<SceneObject>(ResourceFolders::UI::ui(), windowName);
}

void ReportMissingWindow(const std::string& windowName)
{
    Logger::LogError("Окно " + windowName + " не найдено");
}
}

Ref<SceneObject> WindowManager::LoadUiEntity(const std::string& bundle, const std::string& windowName, bool useCache,
                                             const LoadAction<SceneObject>& action)
{
    Ref<SceneObject> found = useCache ? CachedWindow(windowName) : nullptr;
    if (!found)
        found = BundledWindow(bundle, windowName, true);
    // Tried even when a bundle was named, unlike in LoadUiEntityCoroutine.
    if (!found)
        found = BuiltInWindow(windowName);
    FinishLoad(windowName, found, action);
    return found;
}

AsyncLoadAsset<SceneObject> WindowManager::LoadUiEntityAsync(const std::string& bundle, const std::string& windowName,
                                                             bool useCache, LoadAction<SceneObject> action)
{
    const AsyncLoadAsset<SceneObject> handle;
    handle.SetCoroutine(StartCoroutine(LoadUiEntityCoroutine(bundle, windowName, useCache, handle.Setter(std::move(action)))));
    return handle;
}

// Takes its strings and action by value, as it goes on after the launcher has returned and its
// arguments are gone.
Routine WindowManager::LoadUiEntityCoroutine(std::string bundle, std::string windowName, bool useCache,
                                             LoadAction<SceneObject> action)
{
    isLoadingUiEntity = true;
    // Never in the launcher's own frame, or the click or key that opens an entity would also close it.
    co_await NextFrame();

    Ref<SceneObject> found = useCache ? CachedWindow(windowName) : nullptr;
    if (!found)
        found = BundledWindow(Bundles::firstrun_ui(), windowName, false);
    // An empty `bundle` means "ui" here. A named bundle that lacks the window leads to the error
    // log, not to the build's copy.
    if (!found)
        found = BundledWindow(bundle, windowName, false);
    if (!found && bundle.empty())
        found = BuiltInWindow(windowName);
    FinishLoad(windowName, found, action);
}

void WindowManager::FinishLoad(const std::string& windowName, const Ref<SceneObject>& found,
                               const LoadAction<SceneObject>& action)
{
    // Cleared before the action runs: the launched entity may go through AccountOpen, which would
    // take a raised flag for another entity and leave the map's characters visible.
    isLoadingUiEntity = false;
    if (!found)
        ReportMissingWindow(windowName);
    else if (action)
        action(found);
}

Ref<SceneObject> WindowManager::LoadBuiltIn(const std::string& windowName)
{
    const Ref<SceneObject> found = BuiltInWindow(windowName);
    if (!found)
        ReportMissingWindow(windowName);
    // Null after a miss, which Copy passes on to InitPrefab's caller as null.
    return found;
}

bool WindowManager::TryDownloadRequiredBundlesIfNeed()
{
    if (!ExternalSettingsDefinition::instance()->replaceMapsAfterTasksOrLevelsDownload)
    {
        RoutineHandle download;
        return AssetBundlesManager::instance()->loader->TryDownloadRequiredBundlesIfNeed(true, download);
    }
    const auto started = std::make_shared<CoroutineResult<bool>>();
    // The result is shared because the routine can outlast this call. It is read right after the
    // start, so a value that the routine sets later isn't seen here.
    if (const auto& story = Controllers::lua)
        story->StartCoroutine(story->DownloadBundlesIfNeedAndReplaceMaps(true, false, started));
    return started->Object;
}

}
