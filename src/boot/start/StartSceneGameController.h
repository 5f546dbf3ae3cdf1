#pragma once

#include "core/Game.h"

#include <cstdint>

namespace game
{
class GDPRConfirmScreen;
class LoadingController;

/// Takes the game from its first scene to the map, stage by stage, under a watchdog that speaks up when a stage takes too long.
class StartSceneGameController final : public Component
{
public:
    enum class LoadStage
    {
        FireBase,
        Advertising,
        Save,
        SaveFix,
        Managers,
        DialogWindows,
        Bundles,
        NewGame,
        SaveFixBundles,
        EndLoad,
        LoadScene,
        ServerManager,
        RemoteCommands,
        CheckForCloudSaves
    };

    static void Describe(Description<StartSceneGameController>& d);
    void OnStart() override { StartCoroutine(Boot()); }

    LoadStage Stage() const { return stage; }
    /// Starts the stage's time anew, and takes back the watchdog's dialog.
    void SetStage(LoadStage value);

private:
    /// Tells a download that gets somewhere from one that stands still, or fetches the same broken file again and again.
    struct DownloadWatch
    {
        bool HasAdvanced();

        std::size_t openBundles = 0;
        std::int64_t bytesBeforeAttempt = 0;
        std::int64_t furthestAttempt = 0;
    };

    Routine Boot();
    Routine AskForConsent();
    Routine ReadSaveAndMakeManagers();
    Routine LoadSaveAndBundles();
    Routine ShowBundleDownload();
    Routine LoadSettingsFromBundles();
    Routine StartOrResumeGame();
    Routine PrepareForMap();
    Routine PrecacheObjects(int begin, int end);
    /// Sets the progress, and gives the frame in which it shows.
    Wait ShowProgress(int progress) const;

    Routine Watchdog();
    float& StageTime();
    float StageBudget() const;
    void WatchDownload();
    void OpenErrorDialog();
    void CloseErrorDialog();
    static Routine CloseDialogOnceLoaded();
    void OfferNewGame();
    Routine RestartUnlessWiped();
    void SendFeedback() const;

    Ref<LoadingController> loader;
    /// Shows the advice about a slow connection whatever the speed.
    bool forceSlowSpeed = false;

    LoadStage stage = LoadStage::FireBase;
    /// In the order in which the stages were first entered.
    std::vector<std::pair<LoadStage, float>> stagesTime;
    float serverStageBudget = 0.0f;
    float loadBundlesTime = 0.0f;
    DownloadWatch download;
    bool showsSlowHint = false;
    bool showError = false;
    bool analyticsInitialized = false;
    bool isNewGame = false;
    Ref<GDPRConfirmScreen> confirmScreen;
};
}
