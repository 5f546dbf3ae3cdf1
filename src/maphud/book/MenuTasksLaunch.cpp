// The launchers of the task book and of the story's windows.

#include "maphud/book/MenuTasksController.h"
#include "maphud/chapters/WindowChapterFinish.h"
#include "story/chapters/Chapter.h"
#include "ui/system/WindowManager.h"

namespace game
{

void WindowManager::LaunchTasks(int view, bool changingToNewDay)
{
    // The request is dropped, not queued, when this check holds, so its view and day flag are
    // lost.
    if (IsOpened(true))
        return;
    // The index is cast unchecked, so callers must pass 0 for Tasks or 1 for Messages.
    Open<MenuTasksController>("MenuTasks", [view, changingToNewDay](MenuTasksController& book) {
        book.Launch(static_cast<MenuTasksController::View>(view), changingToNewDay);
    });
}

void WindowManager::LaunchChapterFinish(AssetRef<Chapter> chapter)
{
    // The callback owns its reference to the chapter.
    Open<WindowChapterFinish>("WindowChapterFinish",
                              [chapter = std::move(chapter)](WindowChapterFinish& window) { window.Launch(chapter); });
}

}
