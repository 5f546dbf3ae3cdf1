#pragma once

#include "engine/platform/DateTime.h"
#include "server/GameCommandsManager.h"
#include "server/Message.h"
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

/// The game's connection to its server. Each request is one message out and one back. Without a server address the
/// game plays offline: it is ready at once, opens no connection, and every request fails on the spot.
class ServerManager : public std::enable_shared_from_this<ServerManager>
{
public:
    /// The transport's status, then the server's answer (an error message of the request's op code when none came).
    using ResponseHandler = std::function<void(ResponseStatus, const Message&)>;

    static ServerManager& instance();
    /// The desktop build plays by Android's rules.
    static RemotePlatform GetCurrentPlatform() { return RemotePlatform::Android; }
    /// Whether a server address is set.
    static bool HasServer();

    /// The connection check, the server's data of this start and its clock; ends with `Initialized` set, whether or
    /// not a server has answered. Once initialized it does nothing.
    Routine Initialize();
    void LoadFromBundles();
    int GetTimeoutSeconds() const;

    /// Sends the packet, a JSON text, as the payload of a message with that op code.
    Routine SendRequest(OpCode opCode, std::string packet, ResponseHandler handler = {});
    Routine SendRequest(Message message, ResponseHandler handler = {});
    /// Runs the request on the manager's own object, for a caller that does not wait for it.
    RoutineHandle Send(Message message, ResponseHandler handler = {});
    /// Runs a routine of the server's on the manager's own object, which outlives the scenes.
    static RoutineHandle Start(Routine routine);

    /// The server's clock from its last data; none offline, and cleared when that request fails.
    static inline std::optional<DateTime> LastServerTime;
    bool Initialized = false;
    const std::shared_ptr<RemoteCommandsManager> remoteCommandsManager = std::make_shared<RemoteCommandsManager>();

private:
    Routine InitializeCoroutine();
    Routine RequestServerData();

    AssetRef<ServerManagerSettings> settings;
};

/// Tells whether the game server can be reached, and runs what waits for it once it can.
class ConnectionManager : public std::enable_shared_from_this<ConnectionManager>
{
public:
    /// Made on first use.
    static ConnectionManager& instance();
    static bool IsExists() { return exists; }

    /// Sends the connection message; `ConnectionAvailable` then holds the answer.
    Routine CheckConnectionAsync();
    bool ConnectionAvailable() const { return available; }

    /// The callback runs on the main thread once the server answers, checked every second while callbacks wait.
    /// Gives the number by which it can be taken back.
    int AddNotifyWhenConnectionIsReady(std::function<void()> callback);
    void RemoveNotifyWhenConnectionIsReady(int number);

private:
    Routine WaitForConnection();

    static inline bool exists = false;
    bool available = false;
    bool watching = false;
    int lastNumber = 0;
    std::vector<std::pair<int, std::function<void()>>> waiting;
};

}
