/*
 * Times the current stage of the boot and opens an error dialog when it outlasts its budget.
 * SetStage is the link to the boot: it names the stage, clears its time and withdraws a dialog
 * that no longer applies. The Watchdog coroutine adds frame time to the entry that StageTime
 * finds, and in the bundle stage WatchDownload clears that time whenever the download gains
 * ground. The dialog's buttons lead to a retry, a new game, quitting or a feedback mail with the
 * stage times.
 */
#include "boot/start/StartSceneGameController.h"

#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/screens/BundleLoadingScreen.h"
#include "engine/animation/Tween.h"
#include "engine/base/EnumNames.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "server/Feedback.h"
#include "server/ServerManager.h"
#include "services/UniversalAnalyticsController.h"
#include "ui/dialogs/WindowDialogSimple.h"

#include <algorithm>
#include <fmt/format.h>

namespace game
{
namespace
{
constexpr float secondsBeyondServerTimeout = 5.0f;
/// Where the bundle stage's time stands after a retry.
constexpr float retriedBundlesSeconds = 2.0f;
constexpr float slowHintFadeSeconds = 0.3f;

// The lower bound leaves out a download that stands still: 0 and 1024 bytes a second don't count
// as slow, 100 kilobytes do, and 256 kilobytes don't.
bool IsSlowDownload(std::int64_t bytesPerSecond)
{
    constexpr std::int64_t kilobyte = 1024;
    return bytesPerSecond > kilobyte && bytesPerSecond < 256 * kilobyte;
}
}

void StartSceneGameController::SetStage(LoadStage value)
{
    // Comes first, because StageTime looks up the entry of the current stage.
    stage = value;
    StageTime() = 0.0f;
    CloseErrorDialog();
}

// A stage entered again reuses its entry, so the vector holds one time per stage. Use the
// reference at once: a later call may add an entry and move the others.
float& StartSceneGameController::StageTime()
{
    const auto entry = std::ranges::find(stagesTime, stage, &std::pair<LoadStage, float>::first);
    return entry == stagesTime.end() ? stagesTime.emplace_back(stage, 0.0f).second : entry->second;
}

float StartSceneGameController::StageBudget() const
{
    switch (stage)
    {
    case LoadStage::SaveFix:
    case LoadStage::SaveFixBundles:
    case LoadStage::EndLoad:
        return 10.0f;
    case LoadStage::Bundles:
        return 15.0f;
    case LoadStage::LoadScene:
        return 30.0f;
    // The server's own timeout plus 5 seconds, so that a request can time out by itself before the
    // dialog opens.
    case LoadStage::ServerManager:
    case LoadStage::RemoteCommands:
    case LoadStage::CheckForCloudSaves:
        return serverStageBudget;
    default:
        return 5.0f;
    }
}

Routine StartSceneGameController::Watchdog()
{
    serverStageBudget = static_cast<float>(ServerManager::instance().GetTimeoutSeconds()) + secondsBeyondServerTimeout;
    const auto windows = WindowManager::instance();
    while (true)
    {
        const bool isReadingTerms = stage == LoadStage::DialogWindows && confirmScreen;
        if (!isReadingTerms)
            StageTime() += Time::Delta();
        if (stage == LoadStage::Bundles)
            WatchDownload();

        // A window that is open or still loading holds the dialog back, so one overrun doesn't
        // open a new dialog in every frame.
        if (StageTime() > StageBudget() && !windows->IsOpened(UIEntityKind::Window) && !windows->isLoadingUiEntity)
        {
            OpenErrorDialog();
            co_await Frames(2);
        }
        co_await NextFrame();
    }
}

// Bytes count only when an attempt gets further than those before it since the last bundle opened.
// If one attempt breaks off at 300 bytes, the next is measured from a new base, so its first 300
// bytes are no progress and byte 301 is. A newly opened bundle is progress in itself and clears
// the record.
bool StartSceneGameController::DownloadWatch::HasAdvanced()
{
    const AssetBundlesLoader& bundles = *AssetBundlesManager::instance()->loader;
    if (bundles.bundles.size() > openBundles)
    {
        *this = {.openBundles = bundles.bundles.size(), .bytesBeforeAttempt = bundles.DownloadedBytes};
        return true;
    }
    // Measured before the base moves, so the last bytes of an attempt that has just ended still
    // count.
    const std::int64_t received = bundles.DownloadedBytes - bytesBeforeAttempt;
    if (!bundles.isInMainLoading)
        bytesBeforeAttempt = bundles.DownloadedBytes;
    return received > std::exchange(furthestAttempt, std::max(furthestAttempt, received));
}

void StartSceneGameController::WatchDownload()
{
    // The budget is for time without progress, not for the whole download.
    if (download.HasAdvanced())
    {
        loadBundlesTime += std::exchange(StageTime(), 0.0f);
        CloseErrorDialog();
    }

    const auto screen = loader->loadingScreen.As<BundleLoadingScreen>();
    if (!screen || loadBundlesTime < 1.0f)
        return;
    const bool isSlow = forceSlowSpeed || IsSlowDownload(AssetBundlesManager::instance()->loader->DownloadSpeed());
    if (std::exchange(showsSlowHint, isSlow) != isSlow)
        Tween::Fade(screen->GetHintCanvasGroup(), isSlow ? 1.0f : 0.0f, slowHintFadeSeconds);
}

// The stage chooses the dialog: trouble with the save offers a new game, the bundles a retry,
// anything else quitting. A retry puts the bundle time at 2 of its 15 seconds, so the dialog can
// return after 13 more without progress.
void StartSceneGameController::OpenErrorDialog()
{
    if (analyticsInitialized)
        UniversalAnalyticsController::instance().ErrorWindowOpen(EnumName(stage));
    showError = true;

    const auto windows = WindowManager::instance();
    const Ref<StartSceneGameController> self = this;
    const auto support = [self] { self->SendFeedback(); };
    if (stage == LoadStage::Save || stage == LoadStage::SaveFix || stage == LoadStage::SaveFixBundles)
        windows->LaunchDialogSimple(
            DialogSimpleButtons::NewSupport, "@saveNotLoadTitle", "@saveNotLoad", "@newGame", true,
            [self] { self->OfferNewGame(); }, support);
    else if (stage == LoadStage::Bundles)
        windows->LaunchDialogSimple(
            DialogSimpleButtons::OkSupport, "@errorBundleTitle", "@askRelaunch", "@bundlesRetry", true,
            [self] { self->StageTime() = retriedBundlesSeconds; }, support);
    else
        windows->LaunchDialogSimple(DialogSimpleButtons::OkSupport, "@unknownErrorTitle", "@unknownError", "", true,
                                    Application::Quit, support);
}

void StartSceneGameController::CloseErrorDialog()
{
    // The flag is cleared as it is read, so a dialog is closed once, however many stages follow.
    if (std::exchange(showError, false))
        StartCoroutine(CloseDialogOnceLoaded());
}

Routine StartSceneGameController::CloseDialogOnceLoaded()
{
    const auto windows = WindowManager::instance();
    co_await While([windows] { return windows->isLoadingUiEntity; });
    windows->Close<WindowController, WindowDialogSimple>();
}

void StartSceneGameController::OfferNewGame()
{
    // Stops Boot and Watchdog. It has to come before RestartUnlessWiped is started, which would
    // otherwise be stopped with them.
    StopAllCoroutines();
    WindowManager::instance()->LaunchDataDelete(false, loader);
    StartCoroutine(RestartUnlessWiped());
}

Routine StartSceneGameController::RestartUnlessWiped()
{
    // A player who thinks better of it would be left before a boot that has stopped.
    co_await While([] { return WindowManager::instance()->IsOpened(true); });
    if (NavigationController::isInSceneChanging)
        co_return;
    loader->SelectSimpleLoading();
    co_await loader->Loading(LevelType::None, -1, SceneNames::start, "", false, false);
}

// For the bundle stage the figure is the time since the last progress or retry, as WatchDownload
// moves earlier time to loadBundlesTime.
void StartSceneGameController::SendFeedback() const
{
    std::vector<Feedback::Stat> stats;
    stats.reserve(stagesTime.size());
    for (const auto& [entered, seconds] : stagesTime)
        stats.push_back({"Stage" + EnumName(entered), fmt::format("{:.2f}", seconds)});
    Feedback::SendFeedbackWithEmailApp(std::move(stats));
}
}
