#include "debug/DebugCanvasController.h"

#include "core/frame/SingletonGoInstancer.h"

namespace game
{

Ref<DebugCanvasController> DebugCanvasController::instance()
{
    return SingletonGoInstancer<DebugCanvasController>::Lasting(_instance, "DebugScreen", "", "firstrun_ui");
}

void DebugCanvasController::SetEnabled(bool status)
{
    if (status)
        instance();
    else if (const auto overlay = std::exchange(_instance, nullptr))
    {
        // Out of the way at once, so that switching on again in the same step makes a new one.
        overlay->Owner().SetActive(false);
        Destroy(overlay->OwnerRef());
    }
}

}

template class engine::Registered<game::DebugCanvasController>;
