#pragma once

#include "boot/loading/LoadingScreen.h"

namespace engine
{
struct SceneLoad;
}

namespace game
{
class DetailedLoadingText;
class LoadingHintViewer;
class ProgressBarLoadingController;

/// The cover of the game's first load, with its bar and a line of hints.
class MainLoadingScreen : public LoadingScreen
{
public:
    /// The progress of the main loading once the map's scene is there.
    static constexpr int sceneLoadedProgress = 50;

    static void Describe(Description<MainLoadingScreen>& d);
    void OnWake() override;

    void SetProgress(float progress);
    /// Follows a share from 0 to 1 until it is told that the work has finished.
    void StartTrackingProgress(std::function<float()> progressDelegate, std::function<bool()> finishedDelegate);
    void StartTrackingProgress(std::shared_ptr<SceneLoad> operation);

protected:
    virtual void TrackingProgressAdditionalActions(float /*percentLoading*/) {}

    Ref<ProgressBarLoadingController> progressBar;
    Ref<LoadingHintViewer> hint;
    Ref<CanvasGroup> hintCanvasGroup;

private:
    Routine TrackWork(std::function<float()> progressDelegate, std::function<bool()> finishedDelegate);
    Routine TrackSceneLoad(std::shared_ptr<SceneLoad> operation);
};

/// The bar without the hints, which are in a bundle.
class SimpleLoadingScreenWithProgressbar : public MainLoadingScreen
{
public:
    static void Describe(Description<SimpleLoadingScreenWithProgressbar>& d);
    void OnWake() override;
};

/// Also tells which step of how many is being done.
class DetailedLoadingScreenWithProgressbar final : public SimpleLoadingScreenWithProgressbar
{
public:
    static void Describe(Description<DetailedLoadingScreenWithProgressbar>& d);

    void StartTrackingProgress(std::function<float()> progressDelegate, std::function<bool()> finishedDelegate,
                               std::function<int()> currentIndexDelegate, std::function<int()> maxIndexDelegate);

private:
    void TrackingProgressAdditionalActions(float percentLoading) override;

    Ref<DetailedLoadingText> detailedLoadingText;
};
}
