/*
 * Keeps at most one overlay in a shared reference: Activate makes it when there is none and fades
 * it in, Disactivate fades it out and destroys it.
 */
#include "boot/bundles/BundlesBackgroundLoadingController.h"

#include "engine/describe/Description.h"

namespace game
{
void BundlesBackgroundLoadingController::Describe(Description<BundlesBackgroundLoadingController>& d)
{
    d.Inherit<FullScreenCanvasLoading>();
}

RoutineHandle BundlesBackgroundLoadingController::Activate()
{
    if (!overlay)
        overlay = Create("CanvasBackgroundDownload").As<BundlesBackgroundLoadingController>();
    if (!overlay)
        return nullptr;
    // A reused overlay may still be fading out; this calls off the destruction that waits behind
    // the fade.
    overlay->Init();
    return overlay->Appear();
}

RoutineHandle BundlesBackgroundLoadingController::Disactivate()
{
    return overlay ? overlay->DisappearAndDestroy() : nullptr;
}
}

template class engine::Registered<game::BundlesBackgroundLoadingController>;
