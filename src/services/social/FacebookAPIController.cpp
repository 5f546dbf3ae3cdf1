/*
 * Starts the social network's library, logs the player in and out, and keeps the list of friends
 * with their pictures. Control runs through callbacks: Authenticate leads to InitCallback, which
 * takes up an existing login or calls Login, and LoginResult then loads the friends and ties the
 * account to the game server. The flag authenticating stands while an answer is awaited; widgets
 * poll it, so a path that raises it must lower it again. Callbacks that reach back into the
 * controller hold a weak pointer and do nothing once it is gone.
 */
#include "services/social/FacebookAPIController.h"

#include "boot/loading/Controllers.h"
#include "core/log/Logger.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "debug/DebugMode.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/routine/Time.h"
#include "events/TransitEventManager.h"
#include "map/LocationMapController.h"
#include "server/CloudSaveManager.h"
#include "server/ServerManager.h"
#include "services/UniversalAnalyticsController.h"

#include <nlohmann/json.hpp>

namespace game
{
namespace
{
constexpr const char* autoLoginPreference = "FBAutoLogin";

// Tells whether authenticating must also cover the game server's answer, not just the network's
// login. Missing settings count as no.
bool WaitForServer()
{
    const auto settings = ExternalSettingsDefinition::instance();
    return settings && settings->waitForAuthenticatingInWindowSaveProgress;
}

nlohmann::json Parsed(const SocialResult& result)
{
    // The last argument turns exceptions off: broken text gives a discarded value, which is not an
    // object and so becomes an empty one. Callers can then look up keys without a check of their
    // own.
    nlohmann::json parsed = nlohmann::json::parse(result.rawResult, nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

// A missing key and a value of another type both give an empty string, so a number under "id" is
// not converted.
std::string JsonText(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}
}

FacebookAPIController& FacebookAPIController::instance()
{
    static const auto controller = [] {
        auto made = std::make_shared<FacebookAPIController>();
        // Start-up waits until the shared pointer owns the object. Inside a constructor
        // weak_from_this would still be empty, and the callbacks would find no controller.
        made->Authenticate();
        return made;
    }();
    return *controller;
}

void FacebookAPIController::UseNetwork(std::unique_ptr<SocialNetwork> network)
{
    // The check comes before anything is touched, so a refused network leaves the present one and
    // its state as they were.
    if (network && network->CanConnect() && !DebugMode::enabled())
    {
        Logger::LogError("A network that signs in stands in only in the debug mode");
        return;
    }
    auto& controller = instance();
    // The old network is logged out while it is still held; the next line destroys it. A null
    // argument puts the absent network in its place.
    controller.network->LogOut();
    controller.network = network ? std::move(network) : SocialNetwork::MakeAbsent();
    // Friends and pending requests belong to the old account, so they are emptied before the new
    // start-up can fill them.
    controller.isConnected = false;
    controller.authenticating = false;
    controller.friendsList.clear();
    controller.sendPeople.clear();
    controller.receivePeople.clear();
    controller.Authenticate();
}

bool FacebookAPIController::CanConnect()
{
    return instance().network->CanConnect();
}

bool FacebookAPIController::authenticated() const
{
    return network->IsInitialized();
}

bool FacebookAPIController::autoLogin() const
{
    return Preferences::GetInt(autoLoginPreference) == 1;
}

void FacebookAPIController::setAutoLogin(bool value) const
{
    Preferences::SetInt(autoLoginPreference, value ? 1 : 0);
}

void FacebookAPIController::Authenticate()
{
    if (isConnected && authenticating)
        return;
    authenticating = true;
    if (network->IsInitialized())
    {
        // Already started: there is nothing to wait for, so nothing may keep the widgets waiting.
        network->ActivateApp();
        authenticating = false;
        return;
    }
    // Init may answer after the controller is gone, so its callbacks hold a weak pointer and lock
    // it at the time of the call.
    const auto self = weak_from_this();
    network->Init(
        [self] {
            if (const auto controller = self.lock())
                controller->InitCallback();
        },
        [self](bool isGameShown) {
            if (const auto controller = self.lock())
                controller->OnHideEngine(isGameShown);
        });
}

void FacebookAPIController::InitCallback()
{
    if (network->IsInitialized())
        network->ActivateApp();
    // Lowered before the branches below, because both SendConnectFacebookRequest and Login may
    // raise it again for a wait of their own.
    authenticating = false;
    if (network->IsLoggedIn())
    {
        SendConnectFacebookRequest(OpCode::ConnectFacebook);
        isConnected = true;
        // The friends are asked for before the pending requests, since ResponseResult drops a
        // request whose sender is not in friendsList.
        LoadFriendsList();
        CheckSystemEvent();
    }
    else if (autoLogin())
        Login();
}

void FacebookAPIController::Login()
{
    authenticating = true;
    const auto self = weak_from_this();
    network->LogInWithReadPermissions(permissions, [self](std::optional<SocialResult> result) {
        if (const auto controller = self.lock())
            controller->LoginResult(std::move(result));
    });
}

// Settles a login. An error or a cancel ends the connection, and a non-empty raw result makes it.
// A result with neither leaves isConnected as it was.
void FacebookAPIController::LoginResult(std::optional<SocialResult> result)
{
    // Without any result the automatic login keeps its setting, so the next start tries again if
    // it was on.
    if (!result)
    {
        authenticating = false;
        return;
    }
    if (!result->error.empty() || result->cancelled)
        isConnected = false;
    else if (!result->rawResult.empty())
    {
        isConnected = true;
        LoadFriendsList();
        CheckSystemEvent();
    }
    // The outcome decides the next start: a success logs in by itself then, a cancelled or failed
    // login does not.
    setAutoLogin(isConnected);
    // This must come before the request below, which raises the flag again when the settings wait
    // for the server. In the other order the widgets would redraw before the server had answered.
    authenticating = false;
    if (isConnected)
    {
        SendConnectFacebookRequest(OpCode::ConnectFacebook);
        UniversalAnalyticsController::instance().ConnectFacebook();
    }
}

void FacebookAPIController::Logout()
{
    // Cleared even when the library has not started, so that InitCallback does not log the player
    // straight back in.
    setAutoLogin(false);
    if (network->IsInitialized())
        network->LogOut();
    isConnected = false;
}

// Returns the handle of the running request, or nothing when none was sent; ImportSave waits on
// that handle.
std::optional<RoutineHandle> FacebookAPIController::SendConnectFacebookRequest(OpCode opCode)
{
    // The first tie can hold the widgets until the server answers. The confirmation of an import
    // does not raise the flag.
    if (opCode == OpCode::ConnectFacebook && WaitForServer())
        authenticating = true;
    const std::string token = network->AccessToken();
    // Without a game server there is nothing to tie the account to.
    if (token.empty() || !ServerManager::HasServer())
    {
        // No answer will come on this path, so the flag just raised is lowered here.
        authenticating = false;
        return std::nullopt;
    }
    const auto self = weak_from_this();
    return ServerManager::instance().Start(ServerManager::instance().SendRequest(
        opCode, nlohmann::json{{"userToken", token}}.dump(), [self](ResponseStatus status, const Message& message) {
            if (const auto controller = self.lock())
                controller->ConnectFacebookOnResponse(status, message);
        }));
}

void FacebookAPIController::ConnectFacebookOnResponse(ResponseStatus status, const Message& message)
{
    authenticating = false;
    // Both levels must succeed: status tells how the request went, message.status what the server
    // said of it.
    if (status == ResponseStatus::Error || message.status != ResponseStatus::Success)
    {
        Logger::LogError("ConnectFacebookOnResponse: ResponseStatus is Error");
        // When the settings wait for the server, a login the server did not accept does not count.
        // The flag is already down, but the waiting widgets look only after this call, so they see
        // the logout too.
        if (WaitForServer())
            Logout();
        return;
    }
    // The server holds a save of this account: it is offered whether or not the local one is further on.
    if (message.opCode == OpCode::FindSaves)
    {
        CloudSaveManager::FindSavesOnResponse(message.payload, true, ImportSource::Facebook);
        TransitEventManager::OfferFoundSaves();
    }
}

Routine FacebookAPIController::ImportSave(std::string /*foundSaves*/, ImportSource importSource)
{
    if (importSource != ImportSource::Facebook)
    {
        Logout();
        co_return;
    }
    // With nothing sent there is no handle and the routine ends at once.
    if (auto request = SendConnectFacebookRequest(OpCode::ConfirmSavesImport))
        co_await Until([request] { return !request->IsRunning(); });
}

void FacebookAPIController::GetMyId(std::function<void(std::string)> callback)
{
    network->Graph("me", "GET", [callback](std::optional<SocialResult> result) {
        // The callback runs only on a result without error, so a caller must not wait for it
        // unconditionally. An answer without an "id" still calls it, with an empty string.
        if (result && result->error.empty() && callback)
            callback(JsonText(Parsed(*result), "id"));
    });
}

void FacebookAPIController::LoadFriendsList()
{
    const auto self = weak_from_this();
    network->Graph("me/?fields=friends{id,name,picture}", "GET", [self](std::optional<SocialResult> result) {
        if (const auto controller = self.lock())
            controller->FacebookFriendsList(std::move(result));
    });
}

void FacebookAPIController::FacebookFriendsList(std::optional<SocialResult> result)
{
    // A failed answer keeps the friends already known.
    if (!result || !result->error.empty())
        return;
    // Records are shared, so sendPeople and receivePeople keep theirs alive after this.
    friendsList.clear();
    const nlohmann::json parsed = Parsed(*result);
    const auto friends = parsed.find("friends");
    if (friends == parsed.end() || !friends->is_object() || !friends->contains("data") || !(*friends)["data"].is_array())
        return;
    for (const nlohmann::json& entry : (*friends)["data"])
    {
        if (!entry.is_object())
            continue;
        auto found = std::make_shared<FriendsJson>();
        found->id = JsonText(entry, "id");
        found->name = JsonText(entry, "name");
        if (const auto picture = entry.find("picture"); picture != entry.end() && picture->is_object())
            if (const auto data = picture->find("data"); data != picture->end() && data->is_object())
                found->pictureURL = JsonText(*data, "url");
        // The pictures come while the map is there to host their downloads.
        if (const auto& map = Controllers::locationMap(); map && !found->pictureURL.empty())
            map->StartCoroutine(FriendsJson::LoadTexture(found));
        friendsList.push_back(std::move(found));
    }
}

// The record is passed by value as a shared pointer, so it outlives the wait even if the friends'
// list is replaced during the download.
Routine FriendsJson::LoadTexture(std::shared_ptr<FriendsJson> friendRecord)
{
    if (!friendRecord || friendRecord->pictureURL.empty())
        co_return;
    const auto request = HttpRequest::Get(friendRecord->pictureURL);
    co_await Until([&request] { return request.isDone(); });
    if (request.isNetworkError() || request.isHttpError())
    {
        Logger::LogWarning("A friend's picture did not come: " + request.error());
        co_return;
    }
    try
    {
        Bitmap picture = Bitmap::Decode(request.body());
        // The cut below writes transparent pixels, so a picture without four channels is left out,
        // as is an empty one.
        if (picture.channels != 4 || picture.width <= 0 || picture.height <= 0)
            co_return;
        // Cut round to the opening of the portrait's frame, which hides its edge whatever its corners.
        constexpr float frameOpening = 0.8f;
        // Distances run from pixel centres, hence the added 0.5. A 200 by 100 picture has its
        // centre at (100, 50) and a radius of 100 * 0.5 * 0.8 = 40: column 60 of row 50 lies about
        // 39.5 away and stays, column 59 about 40.5 away and is cleared.
        const Vec2 centre(picture.width * 0.5f, picture.height * 0.5f);
        const float radius = std::min(picture.width, picture.height) * 0.5f * frameOpening;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (glm::length(Vec2(x + 0.5f, y + 0.5f) - centre) > radius)
                    picture.SetPixel(x, y, Color::Clear());
        friendRecord->texture = Texture::FromBitmap(std::move(picture));
    }
    catch (const std::exception& error)
    {
        Logger::LogWarning(std::string("A friend's picture cannot be read: ") + error.what());
    }
}

AssetRef<Sprite> FriendsJson::Picture() const
{
    if (!texture)
        return nullptr;
    return Sprite::Create(texture, Rect{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
}

FriendRef FacebookAPIController::FindFriend(const std::string& id) const
{
    const auto found = std::ranges::find(friendsList, id, [](const FriendRef& entry) { return entry->id; });
    return found == friendsList.end() ? nullptr : *found;
}

void FacebookAPIController::OnHideEngine(bool isGameShown)
{
    if (!isGameShown)
    {
        // Only the first of several hides saves the scale; a second would save the 0 set below,
        // and the game would stay frozen when shown again.
        if (!scaleBeforeHiding)
            scaleBeforeHiding = Time::Scale();
        Time::SetScale(0.0f);
        return;
    }
    // A pause from before the hiding stays a pause.
    Time::SetScale(scaleBeforeHiding.value_or(1.0f));
    // Emptied so that the next hiding saves a fresh scale. Being shown without a hide before it
    // gives a scale of 1.
    scaleBeforeHiding.reset();
}
}
