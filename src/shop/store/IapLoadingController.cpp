/*
 * Keeps at most one waiting veil in `current`, made on demand and let go when its fade-out starts,
 * and runs the window for a cancelled purchase. Activate() on a veil already held initialises it
 * and makes it appear again instead of adding another.
 */
#include "shop/store/IapLoadingController.h"

#include "engine/describe/Description.h"
#include "ui/system/WindowManager.h"

namespace game
{

void WindowManager::LaunchPurchaseCancel()
{
    Open<WindowPurchaseCancelController>("WindowPurchaseCancel");
}

void IapLoadingController::Describe(Description<IapLoadingController>& d)
{
    d.Inherit<FullScreenCanvasLoading>();
}

RoutineHandle IapLoadingController::Activate()
{
    if (!current)
    {
        const auto made = FullScreenCanvasLoading::Create(canvasName);
        current = made ? made->GetComponent<IapLoadingController>() : nullptr;
        if (!current)
        {
            // A canvas without this component is destroyed at once, because Disactivate() could
            // not reach it; `current` stays null, so the next call tries afresh.
            if (made)
                Destroy(made->OwnerRef());
            return {};
        }
    }
    current->Init();
    return current->Appear();
}

RoutineHandle IapLoadingController::Disactivate()
{
    if (!current)
        return {};
    // Forgotten at once, so that a veil asked for while this one fades is a new one.
    return std::exchange(current, nullptr)->DisappearAndDestroy();
}

void WindowPurchaseCancelController::Describe(Description<WindowPurchaseCancelController>& d)
{
    d.Inherit<WindowController>();
}

Routine WindowPurchaseCancelController::MainCoroutine()
{
    CloseByUser();
    co_return;
}

}

template class engine::Registered<game::IapLoadingController>;
template class engine::Registered<game::WindowPurchaseCancelController>;
