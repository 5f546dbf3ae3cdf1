/*
 * Plays decorative clouds on three levels: the group hands one operation to each of its lines, a
 * line runs a coroutine that sets off its clouds in turn, and a cloud drives its clip and shows or
 * hides itself through the alpha of its canvas group. Init fills the list that the coroutine
 * walks, so it has to come before Launch, which does nothing on an empty list.
 */
#include "ui/widgets/CloudsUIGroupController.h"

#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"

namespace game
{

void CloudUIAnimationController::Describe(Description<CloudUIAnimationController>& d)
{
    d.Field("animationController", &CloudUIAnimationController::animationController);
    d.Field("canvasGroup", &CloudUIAnimationController::canvasGroup);
}

void CloudUIAnimationController::SetVisible(bool visible)
{
    if (canvasGroup)
        canvasGroup->alpha = visible ? 1.0f : 0.0f;
}

void CloudUIAnimationController::Play()
{
    SetVisible(true);
    if (animationController)
        animationController->Play();
}

void CloudUIAnimationController::Stop()
{
    SetVisible(false);
    if (animationController)
        animationController->Stop();
}

bool CloudUIAnimationController::isPlaying() const
{
    return animationController && animationController->IsPlaying();
}

void CloudsUIController::Describe(Description<CloudsUIController>& d)
{
    d.Field("cloudPrefab", &CloudsUIController::cloudPrefab);
    d.Field("countClouds", &CloudsUIController::countClouds);
    d.Field("timeBetweenClouds", &CloudsUIController::timeBetweenClouds);
}

void CloudsUIController::Init()
{
    // Children beyond countClouds stay in the list and are hidden, but the index in Playing never
    // reaches them.
    clouds = Owner().GetComponentsInChildren<CloudUIAnimationController>();
    while (std::ssize(clouds) < countClouds)
        clouds.push_back(Instantiate(cloudPrefab, OwnerRef()));
    for (const auto& cloud : clouds)
        cloud->SetVisible(false);
}

void CloudsUIController::Launch()
{
    // A second Launch during a run is ignored, and a count of zero would make the remainder in
    // Playing divide by zero.
    if (!playingCoroutine.IsRunning() && countClouds > 0 && !clouds.empty())
        playingCoroutine = StartCoroutine(Playing());
}

Routine CloudsUIController::Playing()
{
    for (int index = 0;; index = (index + 1) % countClouds)
    {
        // A cloud's turn comes round every countClouds * timeBetweenClouds seconds, 3 with the
        // defaults of 2 and 1.5; a longer clip is cut off here.
        clouds.at(index)->Stop();
        clouds.at(index)->Play();
        co_await Seconds(timeBetweenClouds);
    }
}

void CloudsUIController::StopImmediately()
{
    // Stopping only the clouds would not do, as the routine would play the next one at its turn.
    StopSmooth();
    for (const auto& cloud : clouds)
        cloud->Stop();
}

void CloudsUIController::StopSmooth()
{
    std::exchange(playingCoroutine, nullptr).Stop();
}

void CloudsUIGroupController::Describe(Description<CloudsUIGroupController>& d)
{
    d.Field("clouds", &CloudsUIGroupController::clouds);
}

void CloudsUIGroupController::Tell(void (CloudsUIController::*operation)())
{
    for (const auto& line : clouds)
        ((*line).*operation)();
}

} // namespace game

template class engine::Registered<game::CloudUIAnimationController>;
template class engine::Registered<game::CloudsUIController>;
template class engine::Registered<game::CloudsUIGroupController>;
