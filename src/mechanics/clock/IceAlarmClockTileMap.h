#pragma once

#include "board/files/ObjectTileMap.h"

namespace game
{
/// An ice alarm clock of the level file.
struct IceAlarmClockTileMap : ObjectTileMap
{
    IceAlarmClockTileMap(const pugi::xml_node& element, std::string tileName);

    /// The countdown that a clock without one starts from.
    static constexpr int defaultTimer = 5;

    /// The tile name: a colour's template, "IceAlarmClock_random" or "IceAlarmClock".
    std::string nameSprite;
    /// As it is written; empty when the file gives none.
    std::string timer;

    /// The starting countdown: the written number, or `defaultTimer` for a missing or unreadable one.
    int StartingTimer() const;
};
}
