#pragma once

#include "core/Game.h"
#include "server/CloudSaveManager.h"
#include "server/Message.h"
#include "services/signin/SignInPlugin.h"

namespace game
{
/// The player's sign-in with a platform account, which ties the cloud saves on the game server. The server answers a
/// connection with a secret for the account, kept in the protected store. This desktop game has no such sign-in; testers
/// in the debug mode sign in through the test form.
class AppleAPIController : public std::enable_shared_from_this<AppleAPIController>
{
public:
    static AppleAPIController& instance();
    /// Whether the platform can sign in at all; its buttons are hidden otherwise.
    static bool isSupported();
    /// Puts another sign-in and store in place, as a new start would, and runs `Init`. The test form only in the
    /// debug mode.
    static void UsePlugin(std::unique_ptr<SignInPlugin> plugin, std::unique_ptr<ProtectedStore> store = nullptr);

    /// Restores a stored connection, once the sign-in has started.
    void Init();
    /// `callback` tells whether the sign-in succeeded.
    void Login(std::function<void(bool)> callback = {});
    void ResetConnected();
    void Logout() { ResetConnected(); }
    void ClearUserData();
    /// Nothing for an empty token.
    std::optional<RoutineHandle> SendConnectAppleRequest(const std::string& token);
    Routine ImportSave(std::string foundSaves, ImportSource importSource);
    Routine CancelSavesImport();

    std::string userId() const;
    std::string userSecret() const;

    bool isConnected = false;
    bool authenticating = false;

private:
    void SetUserId(const std::string& value);
    void SetUserSecret(const std::string& value);
    void ConnectAppleOnResponse(ResponseStatus status, const Message& message);
    void FailLogin(const std::function<void(bool)>& callback, const std::string& reason);
    Routine SendUserRequest(OpCode opCode);

    std::unique_ptr<SignInPlugin> plugin = SignInPlugin::MakeAbsent();
    std::unique_ptr<ProtectedStore> store = ProtectedStore::MakeForRun();
    bool waitForServer = false;
};
}
