#pragma once

#include "boot/loading/FullScreenCanvasLoading.h"

namespace game
{
/// The small overlay that shows while bundles download behind the game. Each operation gives its fade, if there is one.
class BundlesBackgroundLoadingController final : public FullScreenCanvasLoading
{
public:
    static void Describe(Description<BundlesBackgroundLoadingController>& d);

    static RoutineHandle Activate();
    static RoutineHandle Disactivate();
    static RoutineHandle SetActivity(bool status) { return status ? Activate() : Disactivate(); }

private:
    static inline Ref<BundlesBackgroundLoadingController> overlay;
};
}
