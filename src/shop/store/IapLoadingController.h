#pragma once

#include "boot/loading/FullScreenCanvasLoading.h"
#include "ui/system/WindowController.h"

namespace game
{

/// The veil over the whole screen while a purchase or a check of the store runs: nothing beneath it takes a tap.
class IapLoadingController final : public FullScreenCanvasLoading
{
public:
    static constexpr const char* canvasName = "CanvasIapWaiting";

    static void Describe(Description<IapLoadingController>& d);

    /// Makes the veil when there is none and fades it in; an empty handle when its template is missing.
    static RoutineHandle Activate();
    /// Fades the veil out and removes it; an empty handle when there is none.
    static RoutineHandle Disactivate();
    static RoutineHandle SetActivity(bool status) { return status ? Activate() : Disactivate(); }
    static const Ref<IapLoadingController>& instance() { return current; }

private:
    static inline Ref<IapLoadingController> current;
};

/// Tells the player that a purchase did not go through, and that nothing was paid.
class WindowPurchaseCancelController final : public WindowController
{
public:
    static void Describe(Description<WindowPurchaseCancelController>& d);

private:
    void SetHead() override {}
    void SetTasks() override {}
    Routine MainCoroutine() override;
};

}
