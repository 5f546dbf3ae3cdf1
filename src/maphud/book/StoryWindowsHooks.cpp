// How the story runner opens the windows of a day's and a chapter's end: the task book, the day-finished view and the
// chapter-finish window are the map's HUD, which installs them here.

#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/LoadSettings.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "maphud/book/MenuTasksController.h"
#include "maphud/days/FinishDayController.h"
#include "story/chapters/Chapter.h"
#include "story/runner/StoryWindows.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{

Ref<MenuTasksController> OpenBook()
{
    const auto& windows = WindowManager::existing();
    return windows && windows->tasksWindow ? windows->tasksWindow.As<MenuTasksController>() : nullptr;
}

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
    StoryWindows::launchTasks = [](bool changingToNewDay) {
        if (const auto& windows = WindowManager::existing())
            windows->LaunchTasks(static_cast<int>(MenuTasksController::View::Tasks), changingToNewDay);
    };
    StoryWindows::isBookWaiting = [] {
        const auto book = OpenBook();
        return book && book->isWait();
    };
    StoryWindows::launchFinishDay = LaunchFinishDay;
    StoryWindows::launchChapterFinish = [](const AssetRef<Chapter>& chapter) {
        if (const auto& windows = WindowManager::existing())
            windows->LaunchChapterFinish(chapter);
    };
    return true;
}();

}
}
