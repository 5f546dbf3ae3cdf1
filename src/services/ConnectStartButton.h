#pragma once

#include "core/Game.h"

namespace game
{

/// The buttons that connect the player's account, in three states: not connected, connecting, connected. A button whose
/// service cannot connect at all is hidden.
class ConnectStartButton : public Component
{
public:
    /// What the button does once connected.
    enum class ConnectedBehaviour
    {
        /// Its object is hidden.
        Disable = 0,
        /// It stays, and cannot be pressed.
        NonInteractable = 1,
        /// It stays usable.
        None = 2
    };

    static void Describe(Description<ConnectStartButton>& d);

    virtual bool authenticating() const = 0;
    virtual bool isConnected() const = 0;
    /// Whether its service can connect at all.
    virtual bool canConnect() const = 0;

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void ButtonOnClick();
    void UpdateStatus();
    void ChangeStatusToConnecting();

    /// Raised with the connection once a click has settled.
    Signal<bool> ConnectedStatusChanged;

    Ref<Button> button;
    Ref<Text> buttonText;
    ConnectedBehaviour connectedBehaviour = ConnectedBehaviour::Disable;
    std::string connectedTag;
    std::string connectingTag;
    std::string notConnectedTag;

protected:
    virtual void ButtonOnClickAction() = 0;

private:
    Routine StartStatus();
    Routine WaitAndChangeStatus();
    void ShowTag(const std::string& tag) const;
};

/// Connects the social network of friends' lives.
class FBConnectStartButton final : public ConnectStartButton
{
public:
    static void Describe(Description<FBConnectStartButton>& d);

    bool authenticating() const override;
    bool isConnected() const override;
    bool canConnect() const override;

protected:
    void ButtonOnClickAction() override;
};

/// Signs in with the platform's account.
class AppleConnectStartButton final : public ConnectStartButton
{
public:
    static void Describe(Description<AppleConnectStartButton>& d);

    bool authenticating() const override;
    bool isConnected() const override;
    bool canConnect() const override;

protected:
    void ButtonOnClickAction() override;
};

}
