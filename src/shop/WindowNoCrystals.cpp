/*
 * Shows the window for missing crystals, closing the task menu as it opens, and on its main action
 * leaves while the map's level window comes in.
 */
#include "shop/WindowNoCrystals.h"

#include "boot/loading/Controllers.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "map/LocationMapController.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
constexpr float playWindowDelay = 0.2f;
}

void WindowManager::LaunchNoCrystals()
{
    Open<WindowNoCrystals>("WindowNoCrystals");
}

void WindowNoCrystals::Describe(Description<WindowNoCrystals>& d)
{
    d.Inherit<WindowController>();
}

void WindowNoCrystals::Launch()
{
    WindowController::Launch();
    WindowManager::instance()->CloseTaskMenu();
}

Routine WindowNoCrystals::MainCoroutine()
{
    if (isDestroyed)
        co_return;
    mainClick = true;
    // Started here but awaited last: the level window is asked for after 0.2 seconds, and the
    // canvas is destroyed only when the disappearing has ended.
    const RoutineHandle leaving = Disappear(false);
    // Under the play window that follows, while it goes.
    DicreaseCanvasSortingLayer();
    co_await Seconds(playWindowDelay);
    if (const auto& map = Controllers::locationMap())
        map->LoadLevelWindow();
    co_await leaving;
    if (canvas)
        Destroy(canvas->OwnerRef());
}

}

template class engine::Registered<game::WindowNoCrystals>;
