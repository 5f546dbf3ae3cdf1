/*
 * Turns the progress of running work into the loading percentage. A tracking coroutine polls its
 * source once a frame and reports to NavigationController, whose loadingProgress a new screen
 * reads on waking, so that its bar goes on from there. The detailed screen hooks into the same
 * loop through TrackingProgressAdditionalActions to write its step count.
 */
#include "boot/screens/MainLoadingScreen.h"

#include "boot/loading/NavigationController.h"
#include "boot/screens/LoadingHintViewer.h"
#include "boot/screens/LoadingTexts.h"
#include "boot/screens/ProgressBarLoadingController.h"
#include "engine/describe/Description.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace game
{
void MainLoadingScreen::Describe(Description<MainLoadingScreen>& d)
{
    d.Inherit<LoadingScreen>();
    d.Field("progressBar", &MainLoadingScreen::progressBar);
    d.Field("hint", &MainLoadingScreen::hint);
    d.Field("hintCanvasGroup", &MainLoadingScreen::hintCanvasGroup);
}

void MainLoadingScreen::OnWake()
{
    SetProgress(static_cast<float>(NavigationController::loadingProgress));
    if (hint)
        hint->Init();
}

void MainLoadingScreen::SetProgress(float progress)
{
    if (progressBar)
        progressBar->SetProgress(progress);
}

void MainLoadingScreen::StartTrackingProgress(std::function<float()> progressDelegate, std::function<bool()> finishedDelegate)
{
    // Both are needed, since calling an empty std::function throws; if one is missing, nothing is
    // tracked.
    if (progressDelegate && finishedDelegate)
        StartCoroutine(TrackWork(std::move(progressDelegate), std::move(finishedDelegate)));
}

void MainLoadingScreen::StartTrackingProgress(std::shared_ptr<SceneLoad> operation)
{
    StartCoroutine(TrackSceneLoad(std::move(operation)));
}

// Takes the delegates by value, so that they live in the coroutine's frame after
// StartTrackingProgress has returned.
Routine MainLoadingScreen::TrackWork(std::function<float()> progressDelegate, std::function<bool()> finishedDelegate)
{
    // The finish is checked before the progress is read, so a finished job is not asked again and
    // no closing 100 is reported from here.
    while (!finishedDelegate())
    {
        const float percent = progressDelegate() * 100.0f;
        // The fraction is cut off for the controller, while the hook gets it whole: a share of
        // 0.426 gives 42 here and about 42.6 below.
        NavigationController::SetLoadingProgress(static_cast<int>(percent), this);
        TrackingProgressAdditionalActions(percent);
        co_await NextFrame();
    }
}

Routine MainLoadingScreen::TrackSceneLoad(std::shared_ptr<SceneLoad> operation)
{
    while (true)
    {
        // Measured against readyProgress, not 1: halfway there gives 0.5 and so 25 of the 50
        // points. The clamp keeps the result from passing 50. The operation must not be null.
        const float share = Clamp01(operation->progress / SceneLoad::readyProgress);
        NavigationController::SetLoadingProgress(static_cast<int>(share * sceneLoadedProgress), this);
        co_await NextFrame();
    }
}

void SimpleLoadingScreenWithProgressbar::Describe(Description<SimpleLoadingScreenWithProgressbar>& d)
{
    d.Inherit<MainLoadingScreen>();
}

// Leaves out the base's OnWake, which would also start the hints.
void SimpleLoadingScreenWithProgressbar::OnWake()
{
    SetProgress(static_cast<float>(NavigationController::loadingProgress));
}

void DetailedLoadingScreenWithProgressbar::Describe(Description<DetailedLoadingScreenWithProgressbar>& d)
{
    d.Inherit<SimpleLoadingScreenWithProgressbar>();
    d.Field("detailedLoadingText", &DetailedLoadingScreenWithProgressbar::detailedLoadingText);
}

void DetailedLoadingScreenWithProgressbar::StartTrackingProgress(std::function<float()> progressDelegate,
                                                                 std::function<bool()> finishedDelegate,
                                                                 std::function<int()> currentIndexDelegate,
                                                                 std::function<int()> maxIndexDelegate)
{
    // The text is set up first, as the tracking loop writes to it. The base must be named in the
    // next call, because this overload hides the base's own.
    detailedLoadingText->Initialize(std::move(currentIndexDelegate), std::move(maxIndexDelegate));
    MainLoadingScreen::StartTrackingProgress(std::move(progressDelegate), std::move(finishedDelegate));
}

void DetailedLoadingScreenWithProgressbar::TrackingProgressAdditionalActions(float percentLoading)
{
    detailedLoadingText->UpdateText(percentLoading);
}
}

template class engine::Registered<game::MainLoadingScreen>;
template class engine::Registered<game::SimpleLoadingScreenWithProgressbar>;
template class engine::Registered<game::DetailedLoadingScreenWithProgressbar>;
