/*
 * Carries the window's size and corner from one run to the next in four integer preferences, and
 * fits what was kept to the screens there are now. KeptWindowPlace hands back the stored numbers
 * unchecked; FittedPlace turns away a size that is too small or a corner that is off the screens.
 */
#include "engine/window/WindowPlace.h"

#include "engine/platform/Preferences.h"

#include <algorithm>

namespace engine
{
namespace
{

constexpr const char* widthKey = "WindowWidth";
constexpr const char* heightKey = "WindowHeight";
constexpr const char* leftKey = "WindowLeft";
constexpr const char* topKey = "WindowTop";

bool Holds(const ScreenArea& screen, Vec2i corner, Vec2i size)
{
    const Vec2i end = corner + size;
    const Vec2i screenEnd = screen.corner + screen.size;
    // Touching edges count as inside: a corner at 1280 with width 640 ends at 1920, which a screen
    // from 0 to 1920 still holds.
    return corner.x >= screen.corner.x && corner.y >= screen.corner.y && end.x <= screenEnd.x && end.y <= screenEnd.y;
}

}

WindowPlace FittedPlace(const std::optional<WindowPlace>& kept, const std::vector<ScreenArea>& screens)
{
    if (!kept || kept->size.x < smallestWindow.x || kept->size.y < smallestWindow.y)
        return {};
    const auto holds = [&](Vec2i corner) {
        // One screen must hold the whole window, so one that straddles two screens loses its
        // corner.
        return std::ranges::any_of(screens, [&](const ScreenArea& screen) { return Holds(screen, corner, kept->size); });
    };
    if (kept->corner && holds(*kept->corner))
        return *kept;
    const bool fits = std::ranges::any_of(
        screens, [&](const ScreenArea& screen) { return kept->size.x <= screen.size.x && kept->size.y <= screen.size.y; });
    return fits ? WindowPlace{kept->size, std::nullopt} : WindowPlace{};
}

std::optional<WindowPlace> KeptWindowPlace()
{
    if (!Preferences::HasKey(widthKey) || !Preferences::HasKey(heightKey))
        return std::nullopt;
    WindowPlace place{{Preferences::GetInt(widthKey), Preferences::GetInt(heightKey)}, std::nullopt};
    if (Preferences::HasKey(leftKey) && Preferences::HasKey(topKey))
        place.corner = Vec2i{Preferences::GetInt(leftKey), Preferences::GetInt(topKey)};
    return place;
}

void KeepWindowPlace(const WindowPlace& place)
{
    Preferences::SetInt(widthKey, place.size.x);
    Preferences::SetInt(heightKey, place.size.y);
    if (place.corner)
    {
        Preferences::SetInt(leftKey, place.corner->x);
        Preferences::SetInt(topKey, place.corner->y);
    }
    else
    {
        // A corner left from an earlier run would otherwise be read back together with the new
        // size.
        Preferences::DeleteKey(leftKey);
        Preferences::DeleteKey(topKey);
    }
}

}
