#pragma once

#include "core/Game.h"

#include <functional>

namespace game
{
class Chapter;
class LocationMapCanvasController;

/// The windows of a day's and a chapter's end belong to the map's HUD, which installs how each of them opens; the story
/// runner only asks for them. One that is not installed is as absent as a template that cannot be loaded.
struct StoryWindows
{
    /// Opens the task book on its Tasks page, as the task button does; for a new day it completes the day's last task.
    static inline std::function<void(bool changingToNewDay)> launchTasks;
    /// The open book still plays its animations.
    static inline std::function<bool()> isBookWaiting;
    /// Makes the day-finished view under the canvas and launches it; the view, which goes once the player is done, or
    /// none when it cannot be made.
    static inline std::function<Ref<Component>(const Ref<LocationMapCanvasController>& canvas, int finishedDayNumber)>
        launchFinishDay;
    /// Opens the chapter-finish window.
    static inline std::function<void(const AssetRef<Chapter>& chapter)> launchChapterFinish;
};

}
