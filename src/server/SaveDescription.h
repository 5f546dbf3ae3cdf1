#pragma once

#include "state/files/GameVersion.h"

namespace game
{
/// The summary of a save that the game server holds, shown when the save is offered.
struct SaveDescription
{
    int coins = 0;
    int crystals = 0;
    int lastLevel = 0;
    int lastMission = 0;
    int completedStagesCount = 0;
    int buildNumber = 0;
    RemotePlatform platform = RemotePlatform::Unknown;
};
}
