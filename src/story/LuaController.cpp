/*
 * Sets up the story's runner, gives access to the camera block and scene lookups, and brings in
 * downloaded map content. OnStart runs Init before anything else, as the focus handler and the
 * routine started there rely on what it registers and makes. The bundle routine waits for
 * downloads and then replaces the maps, using isInWaitingForBundlesDownloading to notice calls
 * that overlap.
 */
#include "story/LuaController.h"

#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "core/frame/Waits.h"
#include "core/log/Logger.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/describe/Description.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "map/LocationMapCanvasController.h"
#include "map/MouseCameraController.h"
#include "map/areas/MapPartsController.h"
#include "map/hub/LocationPauseController.h"
#include "state/GameState.h"
#include "story/runner/CutsceneTransitionManager.h"

namespace game
{

void LuaController::Describe(Description<LuaController>& d)
{
    d.Field("canvasButton", &LuaController::canvasButton);
    d.Field("canvas", &LuaController::canvas);
    d.Field("isPaused", &LuaController::isPaused);
    d.Field("afterMainCutScene", &LuaController::afterMainCutScene);
}

void LuaController::OnStart()
{
    Init();
    focusSubscription = Application::OnFocusChanged().Subscribe([this](bool focus) {
        if (pauseController)
            pauseController->OnApplicationFocus(focus);
    });
    StartCoroutine(SettleInterruptedStory());
}

void LuaController::OnDestroy()
{
    BreakAllAsyncScript();
}

// The rewind settings are static, so those set before this runner existed are kept. The camera is
// taken as it is registered at this moment; a later change reaches mainCamera only through another
// call.
void LuaController::Init()
{
    if (!currentRewindSettings)
        currentRewindSettings = std::make_shared<RewindSettings>();
    if (!cutsceneTransitionManager)
        cutsceneTransitionManager = std::make_shared<CutsceneTransitionManager>();
    if (!pauseController)
        pauseController = std::make_shared<LocationPauseController>();
    Controllers::lua = this;
    mainCamera = Controllers::cameraController;
    isActive = true;
}

bool LuaController::IsRewind()
{
    const auto& lua = Controllers::lua;
    return lua && (lua->IsFastRun() || lua->OnlySetObects);
}

// With a parent the search stays under it: a miss there does not fall back to the whole scene.
Ref<SceneObject> LuaController::FindSceneObject(const std::string& name, const Ref<RectTransform>& parent)
{
    return parent ? parent->Owner().Find(name) : engine::FindObject(name);
}

// Sets a plain flag and counts nothing, so a single UnblockCamera undoes several blocks.
void LuaController::BlockCamera()
{
    if (mainCamera)
        mainCamera->isBlocked = true;
}

void LuaController::UnblockCamera()
{
    if (mainCamera)
        mainCamera->isBlocked = false;
}

Routine LuaController::DownloadBundlesIfNeedAndReplaceMaps(bool requiredOnly, bool callLoadOnMap,
                                                           std::shared_ptr<CoroutineResult<bool>> downloadStarted)
{
    // Must be read before the flag is raised, or each call would take itself for an overlapping
    // one.
    const bool anotherWaits = isInWaitingForBundlesDownloading;
    isInWaitingForBundlesDownloading = true;
    const auto bundles = AssetBundlesManager::instance();
    // Without a loader no download is requested, yet the maps are still replaced below. A call for
    // required bundles only takes precedence over a pending rewind.
    if (const auto loader = bundles ? bundles->loader : nullptr)
    {
        if (requiredOnly)
            loader->DownloadRequiredBundlesIfNeed(true, downloadStarted);
        else if (GameState::needToRewind)
            loader->DownloadAvailableBundlesWhileImporting(true, downloadStarted);
        else
            loader->DownloadAvailableBundlesIfNeed(true, downloadStarted);
    }
    // Gives the request a frame, so that a download which becomes active only then is still caught
    // by the wait. That wait covers all active downloads, including those of other callers.
    co_await NextFrame();
    co_await While([] { return AssetBundlesLoader::hasActiveDownloads; });
    const auto& settings = ExternalSettingsDefinition::instance();
    // With this setting an overlapping call leaves the replacing to the earlier one, and leaves
    // the flag raised for it to clear. Without the setting both calls replace the maps.
    if (anotherWaits && settings && settings->dontReplaceMapsUntilSomethingIsDownloading)
        co_return;
    const auto parts = Controllers::Map ? Controllers::Map->GetComponent<MapPartsController>() : nullptr;
    if (!parts)
    {
        Logger::LogError("Can't find MapPartsController!");
        isInWaitingForBundlesDownloading = false;
        co_return;
    }
    co_await parts->ReplaceMaps(callLoadOnMap);
    // Lowered only after the replacement, so a call that arrives while it runs still counts as
    // overlapping.
    isInWaitingForBundlesDownloading = false;
}

}

template class engine::Registered<game::LuaController>;
