// How the story runner opens the day-finished view, which is the map's HUD's and is installed here; the task book and the
// chapter-finish window open through the window manager.

#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/LoadSettings.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "maphud/days/FinishDayController.h"
#include "story/runner/StoryWindows.h"

namespace game
{
namespace
{

Ref<Component> LaunchFinishDay(const Ref<LocationMapCanvasController>& canvas, int finishedDayNumber)
{
    const auto& map = Controllers::locationMap();
    // The runner's canvas when it has one, else the map's own main canvas.
    const Ref<LocationMapCanvasController> under = canvas ? canvas : map ? map->canvas : nullptr;
    const auto loader = LoadManager::instance();
    const auto source =
        loader ? loader->LoadResource<FinishDayController>(LoadSettings::FirstRunOrBundle("FinishDay", Bundles::ui())) : nullptr;
    if (!source || !under)
        return nullptr;
    const auto view = engine::Instantiate(source, under->OwnerRef());
    view->Launch(under, finishedDayNumber);
    return view;
}

const bool installed = [] {
    StoryWindows::launchFinishDay = LaunchFinishDay;
    return true;
}();

}
}
