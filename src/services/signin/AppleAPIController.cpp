/*
 * Ties a platform sign-in to the cloud saves through the game server. Login obtains an identity
 * token from the plugin, stores the user identifier and sends the token; the server answers with a
 * secret, which later import requests carry along with the identifier. Init reads the same pair
 * back and has the plugin check the credential. Plugin and server callbacks hold weak references,
 * so an answer that outlives the controller does nothing. The waitForServer setting decides
 * whether a login settles at the sign-in or at the server's answer.
 */
#include "services/signin/AppleAPIController.h"

#include "core/log/Logger.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "debug/DebugMode.h"
#include "engine/platform/Preferences.h"
#include "events/TransitEventManager.h"
#include "server/ServerManager.h"
#include "state/GameState.h"

#include <nlohmann/json.hpp>

namespace game
{
namespace
{
constexpr const char* userIdPreference = "AppleUserId";
constexpr const char* secretName = "AppleUserSecret";
}

AppleAPIController& AppleAPIController::instance()
{
    // Init runs after make_shared because it calls weak_from_this, which gives an empty pointer
    // until a shared_ptr owns the object.
    static const auto controller = [] {
        auto made = std::make_shared<AppleAPIController>();
        made->Init();
        return made;
    }();
    return *controller;
}

bool AppleAPIController::isSupported()
{
    return instance().plugin->IsSupported();
}

void AppleAPIController::UsePlugin(std::unique_ptr<SignInPlugin> plugin, std::unique_ptr<ProtectedStore> store)
{
    // Only a plugin that reports support is refused outside the debug mode; a null or unsupported
    // one passes. A refusal leaves the current plugin and store in place.
    if (plugin && plugin->IsSupported() && !DebugMode::enabled())
    {
        Logger::LogError("A sign-in stands in only in the debug mode");
        return;
    }
    auto& controller = instance();
    // Null arguments are replaced by defaults, so the other methods can use plugin and store
    // without a check.
    controller.plugin = plugin ? std::move(plugin) : SignInPlugin::MakeAbsent();
    controller.store = store ? std::move(store) : ProtectedStore::MakeForRun();
    // Init returns early for an unsupported plugin without touching these flags, so the old
    // sign-in's state has to be cleared first.
    controller.isConnected = false;
    controller.authenticating = false;
    controller.Init();
}

std::string AppleAPIController::userId() const
{
    return Preferences::GetString(userIdPreference);
}

void AppleAPIController::SetUserId(const std::string& value)
{
    Preferences::SetString(userIdPreference, value);
    Preferences::Save();
}

std::string AppleAPIController::userSecret() const
{
    // An earlier version kept the secret in the plain preferences: it moves to the protected store on first read.
    if (Preferences::HasKey(secretName))
    {
        // An empty old value is deleted but not copied, so it cannot overwrite a secret already in
        // the protected store.
        const std::string legacy = Preferences::GetString(secretName);
        Preferences::DeleteKey(secretName);
        Preferences::Save();
        if (!legacy.empty())
            store->Set(secretName, legacy);
    }
    // A missing secret reads as an empty string, which Init takes as no stored connection.
    return store->Get(secretName).value_or("");
}

void AppleAPIController::SetUserSecret(const std::string& value)
{
    if (value.empty())
        store->Delete(secretName);
    else
        store->Set(secretName, value);
    // The plain copy has to go as well: otherwise the next userSecret call would move the old
    // value over the one just set, or bring back a deleted one.
    if (Preferences::HasKey(secretName))
    {
        Preferences::DeleteKey(secretName);
        Preferences::Save();
    }
}

void AppleAPIController::Init()
{
    const auto settings = ExternalSettingsDefinition::instance();
    waitForServer = settings && settings->waitForAuthenticatingInWindowSaveProgress;
    if (!plugin->IsSupported())
        return;
    const std::string id = userId();
    // A connection needs both halves. An identifier whose secret never arrived from the server is
    // cleared here rather than checked with the plugin.
    if (id.empty() || userSecret().empty())
    {
        ResetConnected();
        return;
    }
    const auto self = weak_from_this();
    plugin->GetCredentialState(id, [self](std::optional<CredentialState> state, std::optional<SignInError> error) {
        const auto controller = self.lock();
        if (!controller)
            return;
        // An empty state does not equal Authorized, so an error, like any other state, erases the
        // stored identifier and secret.
        if (state == CredentialState::Authorized)
            controller->isConnected = true;
        else
        {
            controller->ResetConnected();
            if (error)
                Logger::LogError(error->localizedDescription);
        }
    });
}

void AppleAPIController::Login(std::function<void(bool)> callback)
{
    if (!plugin->IsSupported())
    {
        if (callback)
            callback(false);
        return;
    }
    // This stays true until the sign-in fails, succeeds without a wait, or the server's answer
    // arrives.
    authenticating = true;
    const auto self = weak_from_this();
    plugin->LoginWithAppleId([self, callback](std::optional<SignInCredential> credential, std::optional<SignInError> error) {
        const auto controller = self.lock();
        if (!controller)
            return;
        if (!credential)
            return controller->FailLogin(callback,
                                         "authorizationErrorCode: " + std::to_string(error ? error->authorizationErrorCode : 0));
        // Only an account with a token can tie the saves: anything else is a failed sign-in, not a success that waits.
        if (!credential->isAccount)
            return controller->FailLogin(callback, "The sign-in gave a credential that is not an account");
        if (credential->identityToken.empty())
            return controller->FailLogin(callback, "The sign-in gave an empty identity token");
        controller->SetUserId(credential->userIdentifier);
        controller->SendConnectAppleRequest(credential->identityToken);
        // With no server no answer can come, so the login settles at once even if waiting is set.
        // Otherwise ConnectAppleOnResponse settles both flags.
        if (!controller->waitForServer || !ServerManager::HasServer())
        {
            controller->isConnected = true;
            controller->authenticating = false;
        }
        // True reports the platform sign-in alone; while the server's answer is awaited,
        // isConnected may still be false.
        if (callback)
            callback(true);
    });
}

void AppleAPIController::FailLogin(const std::function<void(bool)>& callback, const std::string& reason)
{
    Logger::LogError(reason);
    // A failed login also drops the identifier and secret of an earlier connection.
    ResetConnected();
    authenticating = false;
    if (callback)
        callback(false);
}

void AppleAPIController::ResetConnected()
{
    SetUserId("");
    SetUserSecret("");
    isConnected = false;
}

void AppleAPIController::ClearUserData()
{
    ResetConnected();
    GameState::SaveAsync();
}

std::optional<RoutineHandle> AppleAPIController::SendConnectAppleRequest(const std::string& token)
{
    if (token.empty() || !ServerManager::HasServer())
        return std::nullopt;
    const auto self = weak_from_this();
    return ServerManager::Start(ServerManager::instance().SendRequest(
        OpCode::ConnectApple, nlohmann::json{{"token", token}}.dump(), [self](ResponseStatus status, const Message& message) {
            if (const auto controller = self.lock())
                controller->ConnectAppleOnResponse(status, message);
        }));
}

void AppleAPIController::ConnectAppleOnResponse(ResponseStatus status, const Message& message)
{
    // The wait ends before the checks below, since each of them can return and would leave
    // authenticating set.
    if (waitForServer)
        authenticating = false;
    if (status == ResponseStatus::Error || message.status != ResponseStatus::Success)
    {
        Logger::LogError("ConnectAppleOnResponse: ResponseStatus is Error");
        return;
    }
    if (message.opCode != OpCode::Response || !message.HasData())
        return;
    // The last argument turns off exceptions: malformed text gives a discarded value, which the
    // is_object test then rejects.
    const nlohmann::json answer = nlohmann::json::parse(message.payload, nullptr, false);
    if (!answer.is_object() || !answer.contains("secret") || !answer["secret"].is_string())
        return;
    SetUserSecret(answer["secret"].get<std::string>());
    // Set only once the secret is stored, so a waiting login never counts as connected on an
    // answer without one.
    if (waitForServer)
        isConnected = true;
    if (answer.value("containsSave", false) && answer.contains("saveResponse"))
    {
        CloudSaveManager::FindSavesOnResponse(answer["saveResponse"].dump(), true, ImportSource::Apple);
        TransitEventManager::OfferFoundSaves();
    }
}

Routine AppleAPIController::SendUserRequest(OpCode opCode)
{
    co_await ServerManager::instance().SendRequest(opCode, nlohmann::json{{"user", userId()}, {"secret", userSecret()}}.dump());
}

Routine AppleAPIController::ImportSave(std::string /*foundSaves*/, ImportSource importSource)
{
    // Choosing a save from another source signs this account out and sends the server no
    // confirmation.
    if (importSource != ImportSource::Apple)
    {
        Logout();
        co_return;
    }
    co_await SendUserRequest(OpCode::ConfirmSavesImportApple);
}

Routine AppleAPIController::CancelSavesImport()
{
    return SendUserRequest(OpCode::CancelSavesImportApple);
}
}
