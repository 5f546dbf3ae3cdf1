#pragma once

#include "engine/platform/DateTime.h"
#include "server/GameCommandsManager.h"
#include "state/files/GameVersion.h"

namespace game
{

/// The server's settings in the bundles.
class ServerManagerSettings final : public SettingsAsset
{
public:
    static void Describe(Description<ServerManagerSettings>& d);

    int timeoutSeconds = 0;
};

/// Runs the commands that the server has sent for this start.
using RemoteCommandsManager = GameCommandsManagerOf<IGameCommand>;

/// The game's connection to its server. No server is set, so it is ready at once and has no commands.
class ServerManager
{
public:
    static ServerManager& instance();
    /// The desktop build plays by Android's rules.
    static RemotePlatform GetCurrentPlatform() { return RemotePlatform::Android; }

    /// Ends with `Initialized` set, whether or not a server has answered.
    Routine Initialize();
    void LoadFromBundles();
    int GetTimeoutSeconds() const;

    static inline std::optional<DateTime> LastServerTime;
    bool Initialized = false;
    const std::shared_ptr<RemoteCommandsManager> remoteCommandsManager = std::make_shared<RemoteCommandsManager>();

private:
    AssetRef<ServerManagerSettings> settings;
};

}
