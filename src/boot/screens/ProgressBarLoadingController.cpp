/*
 * Sets the bar on waking to the progress that NavigationController holds, after the base class has
 * woken, so that the base's start cannot overwrite it.
 */
#include "boot/screens/ProgressBarLoadingController.h"

#include "boot/loading/NavigationController.h"
#include "engine/describe/Description.h"

namespace game
{
void ProgressBarLoadingController::Describe(Description<ProgressBarLoadingController>& d)
{
    d.Inherit<ProgressBarController>();
}

void ProgressBarLoadingController::OnWake()
{
    ProgressBarController::OnWake();
    SetProgress(static_cast<float>(NavigationController::loadingProgress));
}
}

template class engine::Registered<game::ProgressBarLoadingController>;
