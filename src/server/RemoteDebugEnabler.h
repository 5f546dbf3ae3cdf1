#pragma once

#include "core/Game.h"

namespace game
{
/// Asks the game server's tester list about this device. The game has no such server, so nobody is on it.
class RemoteDebugEnabler
{
public:
    static Routine TryToEnableRemoteDebug(std::function<void(bool canTest)> callback)
    {
        callback(false);
        co_return;
    }
};
}
