#pragma once

#include "engine/platform/DateTime.h"
#include "state/files/GameVersion.h"

namespace game
{

/// The game's connection to its server.
class ServerManager
{
public:
    /// The desktop build plays by Android's rules.
    static RemotePlatform GetCurrentPlatform() { return RemotePlatform::Android; }

    static inline std::optional<DateTime> LastServerTime;
};

}
