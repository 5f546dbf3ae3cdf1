/*
 * Runs a button that connects and disconnects an account, and keeps its look in step with the
 * account's state. The base class waits for any sign-in under way, then updates the button; a
 * click starts the action and repeats that wait. The derived classes supply the state and the
 * action for Facebook and Apple. The state is polled from their controllers, not stored here.
 */
#include "services/ConnectStartButton.h"

#include "engine/describe/Description.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "locale/LocaleController.h"
#include "services/signin/AppleAPIController.h"
#include "services/social/FacebookAPIController.h"

namespace game
{
void ConnectStartButton::Describe(Description<ConnectStartButton>& d)
{
    d.Field("button", &ConnectStartButton::button);
    d.Field("buttonText", &ConnectStartButton::buttonText);
    d.Field("connectedBehaviour", &ConnectStartButton::connectedBehaviour);
    d.Field("connectedTag", &ConnectStartButton::connectedTag);
    d.Field("connectingTag", &ConnectStartButton::connectingTag);
    d.Field("notConnectedTag", &ConnectStartButton::notConnectedTag);
}

void ConnectStartButton::OnWake()
{
    // A button that leads to nothing is not shown.
    if (!canConnect())
    {
        Owner().SetActive(false);
        return;
    }
    // The component is the key of the subscription; OnDestroy uses the same key to remove it, as
    // the handler holds a bare pointer to this object.
    if (button)
        button->onClick.Add(this, [this] { ButtonOnClick(); });
}

void ConnectStartButton::OnStart()
{
    if (canConnect())
        StartCoroutine(StartStatus());
}

void ConnectStartButton::OnDestroy()
{
    if (button)
        button->onClick.Remove(this);
}

// A sign-in may already be running when the button appears, and its state is not final until that
// ends.
Routine ConnectStartButton::StartStatus()
{
    co_await Until([this] { return !authenticating(); });
    UpdateStatus();
}

void ConnectStartButton::ButtonOnClick()
{
    // Clicks during a sign-in are dropped, so neither a second action nor a second waiting routine
    // starts.
    if (authenticating())
        return;
    // The action comes before the wait: it is what raises the authenticating flag that the routine
    // watches.
    ButtonOnClickAction();
    StartCoroutine(WaitAndChangeStatus());
}

Routine ConnectStartButton::WaitAndChangeStatus()
{
    ChangeStatusToConnecting();
    co_await Until([this] { return !authenticating(); });
    UpdateStatus();
    // Called after each finished attempt with the state as it is now, so a failed login reports
    // false.
    ConnectedStatusChanged(isConnected());
}

void ConnectStartButton::ChangeStatusToConnecting()
{
    // An action that has already finished shows no connecting text. In Disable mode the text is
    // left alone, since that mode speaks through visibility.
    if (authenticating() && connectedBehaviour != ConnectedBehaviour::Disable)
        ShowTag(connectingTag);
}

// Disable hides the button while connected and leaves its text. NonInteractable blocks clicks
// while connected and also changes the text. None changes the text alone, so a connected button
// can still be clicked to disconnect.
void ConnectStartButton::UpdateStatus()
{
    const bool connected = isConnected();
    switch (connectedBehaviour)
    {
    case ConnectedBehaviour::Disable:
        Owner().SetActive(!connected);
        // Returns instead of breaking, to skip the text below.
        return;
    case ConnectedBehaviour::NonInteractable:
        if (button)
            button->interactable = !connected;
        break;
    case ConnectedBehaviour::None:
        break;
    }
    ShowTag(connected ? connectedTag : notConnectedTag);
}

void ConnectStartButton::ShowTag(const std::string& tag) const
{
    // An empty tag means that the state has no text of its own, so the previous label stays.
    if (buttonText && !tag.empty())
        buttonText->text = LocaleController::instance().GetLabel(tag);
}

void FBConnectStartButton::Describe(Description<FBConnectStartButton>& d)
{
    d.Inherit<ConnectStartButton>();
}

bool FBConnectStartButton::authenticating() const
{
    return FacebookAPIController::instance().authenticating;
}

bool FBConnectStartButton::isConnected() const
{
    return FacebookAPIController::instance().isConnected;
}

bool FBConnectStartButton::canConnect() const
{
    return FacebookAPIController::CanConnect();
}

void FBConnectStartButton::ButtonOnClickAction()
{
    // The state is read at the click, so the same button logs in or out depending on the present
    // connection.
    auto& social = FacebookAPIController::instance();
    if (social.isConnected)
        social.Logout();
    else
        social.Login();
}

void AppleConnectStartButton::Describe(Description<AppleConnectStartButton>& d)
{
    d.Inherit<ConnectStartButton>();
}

bool AppleConnectStartButton::authenticating() const
{
    return AppleAPIController::instance().authenticating;
}

bool AppleConnectStartButton::isConnected() const
{
    return AppleAPIController::instance().isConnected;
}

bool AppleConnectStartButton::canConnect() const
{
    // Where Apple sign-in is not supported, OnWake hides the button and OnStart starts no routine.
    return AppleAPIController::isSupported();
}

void AppleConnectStartButton::ButtonOnClickAction()
{
    auto& signIn = AppleAPIController::instance();
    // Disconnecting goes through ResetConnected here, not through the Logout that the Facebook
    // button uses.
    if (signIn.isConnected)
        signIn.ResetConnected();
    else
        signIn.Login();
}
}

template class engine::Registered<game::FBConnectStartButton>;
template class engine::Registered<game::AppleConnectStartButton>;
