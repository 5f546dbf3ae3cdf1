/*
 * Carries the exchanges with the game server as HTTP posts and tracks whether the server can be
 * reached. At the start, Initialize checks the connection, asks for the server's data and passes
 * the answer to ServerDataManager. Requests that nobody awaits run on one host object kept across
 * scenes. ConnectionManager sends its checks through the same SendRequest, once at the start and
 * repeatedly while callbacks wait.
 */
#include "server/ServerManager.h"

#include "core/log/Logger.h"
#include "core/settings/Definitions.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/describe/Description.h"
#include "engine/platform/Http.h"
#include "engine/scene/SceneObject.h"
#include "server/ServerDataManager.h"
#include "shop/rewards/SystemLetterWindow.h"
#include "state/PlayingData.h"
#include "state/files/GameVersion.h"

#include <nlohmann/json.hpp>

namespace game
{
/// The object that the server's routines run on; it outlives the scenes.
class ServerManagerObject final : public Component
{
public:
    static void Describe(Description<ServerManagerObject>& /*d*/) {}
};

namespace
{
// Shared by the static Start and created by its first call; should the reference become empty, the
// next call creates another object.
Ref<ServerManagerObject> host;

// An empty address means offline play, and so does a missing Definitions instance.
std::string ServerUrl()
{
    return Definitions::instance() ? Definitions::instance()->Urls.ServerUrl : "";
}
}

void ServerManagerSettings::Describe(Description<ServerManagerSettings>& d)
{
    d.Field("timeoutSeconds", &ServerManagerSettings::timeoutSeconds);
}

ServerManager& ServerManager::instance()
{
    // The hook for letters is installed together with the manager, so acknowledgements reach the
    // server once instance() has been called.
    static const auto manager = [] {
        // The server's letters are read from its data; each read one is acknowledged to it as it stands.
        SystemLetter::sendToServer = [](const ServerMessage& message) {
            instance().Send(Message{static_cast<OpCode>(message.opCode), ResponseStatus::Success,
                                    std::string(message.payload.begin(), message.payload.end())});
        };
        return std::make_shared<ServerManager>();
    }();
    return *manager;
}

bool ServerManager::HasServer()
{
    return !ServerUrl().empty();
}

RoutineHandle ServerManager::Start(Routine routine)
{
    if (!host)
    {
        host = SceneObject::Create("ServerManager")->AddComponent<ServerManagerObject>();
        KeepAcrossScenes(host->OwnerRef());
    }
    return host->StartCoroutine(std::move(routine));
}

Routine ServerManager::Initialize()
{
    // The flag rises when the coroutine ends, not when it begins, so this turns away calls made
    // after a finished start, not during one.
    if (Initialized)
        return Routine::Done();
    return InitializeCoroutine();
}

Routine ServerManager::InitializeCoroutine()
{
    // What the last start that reached the server was told, its clock among it, stands until this one hears anew.
    ServerDataManager::instance();
    if (HasServer())
    {
        // The check comes first so that an unreachable server costs one request and not two. In
        // that case the clock restored from the last start is dropped, while the restored data
        // stays.
        co_await ConnectionManager::instance().CheckConnectionAsync();
        if (ConnectionManager::instance().ConnectionAvailable())
            co_await RequestServerData();
        else
            LastServerTime.reset();
    }
    Initialized = true;
}

Routine ServerManager::RequestServerData()
{
    const nlohmann::json packet{{"deviceId", PlayingData::instance().deviceId()},
                                {"playerId", PlayingData::instance().GetPlayerId()},
                                {"buildNumber", GameVersion::GetCurrentVersion().BuildNumber}};
    // Three things can fail: the transport, the server's own status and the reading of the
    // payload. Each ends the same way, with the earlier data kept and the clock cleared. SetData
    // is tried last because it needs a successful answer.
    co_await SendRequest(OpCode::ServerData, packet.dump(), [](ResponseStatus status, const Message& answer) {
        if (status == ResponseStatus::Error || answer.status != ResponseStatus::Success ||
            !ServerDataManager::instance().SetData(answer.payload))
        {
            Logger::LogError("The server's data did not come");
            LastServerTime.reset();
        }
    });
}

void ServerManager::LoadFromBundles()
{
    // The cast gives an empty reference when the asset is of another type; GetTimeoutSeconds then
    // uses the default.
    settings = std::dynamic_pointer_cast<ServerManagerSettings>(ExternalSettingsDefinition::instance()->serverManagerSettings);
}

int ServerManager::GetTimeoutSeconds() const
{
    // The bound is exclusive: a setting of 4 is used, while 3 is logged as an error and replaced
    // by the default. Before the settings are loaded the default is used without a log line.
    constexpr int tooShortSeconds = 3;
    if (settings && settings->timeoutSeconds > tooShortSeconds)
        return settings->timeoutSeconds;
    if (settings)
        Logger::LogError("ServerManagerSettings has timeoutSeconds " + std::to_string(settings->timeoutSeconds));
    // Without a Definitions instance the default comes from a freshly made UrlsDefinition.
    return (Definitions::instance() ? Definitions::instance()->Urls : UrlsDefinition()).DefaultTimeoutSeconds;
}

Routine ServerManager::SendRequest(OpCode opCode, std::string packet, ResponseHandler handler)
{
    return SendRequest(Message::WithJson(opCode, std::move(packet)), std::move(handler));
}

Routine ServerManager::SendRequest(Message message, ResponseHandler handler)
{
    const std::string url = ServerUrl();
    // Handed to the handler when no answer can be read; it keeps the request's op code so that the
    // handler can tell what failed.
    const Message failed{message.opCode, ResponseStatus::Error, {}};
    if (url.empty())
    {
        // Offline: nothing leaves the machine.
        if (handler)
            handler(ResponseStatus::Error, failed);
        co_return;
    }
    HttpForm form;
    form.AddBinaryData("message", message.Encode(), "message.bin");
    const auto request = HttpRequest::Post(url, std::move(form), static_cast<float>(GetTimeoutSeconds()));
    // The request lives in this coroutine's frame, so the reference stays valid while the routine
    // is suspended.
    co_await Until([&request] { return request.isDone(); });
    // Stays empty on a network error, an HTTP error or a body too short for a message; the handler
    // call below relies on that.
    std::optional<Message> answer;
    if (request.isNetworkError() || request.isHttpError())
        Logger::LogError("The server did not answer " + std::to_string(static_cast<int>(message.opCode)) + ": " +
                         request.error());
    else if (answer = Message::Decode(request.body()); !answer)
        Logger::LogError("The server's answer is no message");
    // The first argument speaks for the transport alone. A refusal by the server arrives as
    // Success with an Error status inside the message, so a handler has to look at both.
    if (handler)
        handler(answer ? ResponseStatus::Success : ResponseStatus::Error, answer ? *answer : failed);
}

RoutineHandle ServerManager::Send(Message message, ResponseHandler handler)
{
    return Start(SendRequest(std::move(message), std::move(handler)));
}

ConnectionManager& ConnectionManager::instance()
{
    static const auto manager = [] {
        exists = true;
        return std::make_shared<ConnectionManager>();
    }();
    return *manager;
}

Routine ConnectionManager::CheckConnectionAsync()
{
    // The handler writes to this local by reference, which holds because the request is awaited
    // here and the handler runs before it ends.
    bool answered = false;
    co_await ServerManager::instance().SendRequest(
        Message{OpCode::Connection}, [&answered](ResponseStatus status, const Message& answer) {
            answered = status == ResponseStatus::Success && answer.status == ResponseStatus::Success;
        });
    available = answered;
}

int ConnectionManager::AddNotifyWhenConnectionIsReady(std::function<void()> callback)
{
    // Numbers start at 1 and grow, so 0 is not given to a caller.
    waiting.emplace_back(++lastNumber, std::move(callback));
    // One polling loop serves the whole list: a callback added while the loop runs joins it
    // instead of starting a second.
    if (!std::exchange(watching, true))
        ServerManager::Start(WaitForConnection());
    return lastNumber;
}

void ConnectionManager::RemoveNotifyWhenConnectionIsReady(int number)
{
    // An unknown or already served number removes nothing.
    std::erase_if(waiting, [number](const auto& entry) { return entry.first == number; });
}

Routine ConnectionManager::WaitForConnection()
{
    // Taking back the last callback ends the loop at its next turn, without another request.
    while (!waiting.empty())
    {
        co_await CheckConnectionAsync();
        if (available)
        {
            // The list is emptied before the calls, so a callback is not run twice.
            for (auto& [number, callback] : std::exchange(waiting, {}))
                if (callback)
                    callback();
            break;
        }
        // The second is counted from the end of a check, so a slow check does not overlap the next
        // one.
        co_await Seconds(1.0f);
    }
    watching = false;
}
}

template class engine::Registered<game::ServerManagerSettings>;
template class engine::Registered<game::ServerManagerObject>;
