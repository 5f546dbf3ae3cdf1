#pragma once

#include "core/Game.h"

#include <functional>

namespace game
{
class LocationMapCanvasController;

/// The day-finished view belongs to the map's HUD, which installs how it opens; the story runner only asks for it. Until it
/// is installed the view is as absent as a template that cannot be loaded.
struct StoryWindows
{
    /// Makes the day-finished view under the canvas and launches it; the view, which goes once the player is done, or
    /// none when it cannot be made.
    static inline std::function<Ref<Component>(const Ref<LocationMapCanvasController>& canvas, int finishedDayNumber)>
        launchFinishDay;
};

}
