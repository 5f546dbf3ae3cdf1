/*
 * Draws the state of the friends' network and lets a button change it. Both widgets read the
 * connection from FacebookAPIController whenever they redraw and keep no copy of it. They draw
 * once at start. A tap on the button then calls Login or Logout, and a coroutine waits for
 * authenticating to fall before it redraws the button and its linked line, so they show the
 * outcome rather than the state at the tap.
 */
#include "services/social/FaceBookConnectWidgets.h"

#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "services/social/FacebookAPIController.h"

namespace game
{
namespace
{
// Channels run from 0 to 1, written as 8-bit values over 255: 139 / 255 is about 0.545.
constexpr Color connectedOutline{87.0f / 255.0f, 139.0f / 255.0f, 12.0f / 255.0f, 1.0f};
constexpr Color notConnectedOutline{135.0f / 255.0f, 23.0f / 255.0f, 20.0f / 255.0f, 1.0f};

bool FriendsConnected()
{
    return FacebookAPIController::instance().isConnected;
}

std::string ConnectLabel(const std::string& tag)
{
    return LocaleController::instance().GetLabel(tag);
}
}

void FaceBookConnectStatusController::Describe(Description<FaceBookConnectStatusController>& d)
{
    d.Field("redImage", &FaceBookConnectStatusController::redImage);
    d.Field("greenImage", &FaceBookConnectStatusController::greenImage);
    d.Field("text", &FaceBookConnectStatusController::text);
}

void FaceBookConnectStatusController::FindText()
{
    // A text set beforehand wins over the child. If neither is there, ChangeText leaves the line
    // alone.
    if (!text)
        if (const auto child = Owner().Find("Text"))
            text = child->GetComponent<Text>();
}

void FaceBookConnectStatusController::OnStart()
{
    FindText();
    ChangeText();
}

void FaceBookConnectStatusController::ChangeText()
{
    if (text)
        text->text = ConnectLabel(FriendsConnected() ? "facebookInfoOn" : "facebookInfo");
}

void FaceBookConnectController::Describe(Description<FaceBookConnectController>& d)
{
    d.Inherit<FaceBookConnectStatusController>();
    d.Field("image", &FaceBookConnectController::image);
    d.Field("link", &FaceBookConnectController::link);
    d.Operation("Click", &FaceBookConnectController::Click);
}

void FaceBookConnectController::OnStart()
{
    // The base's OnStart is not called: its two steps are repeated here, with the image looked up
    // first so that ChangeImage has something to draw on.
    if (!image)
        image = GetComponent<Image>();
    FindText();
    ChangeText();
    ChangeImage();
}

void FaceBookConnectController::ChangeImage()
{
    if (image)
        image->sprite = FriendsConnected() ? greenImage : redImage;
}

void FaceBookConnectController::ChangeText()
{
    if (!text)
        return;
    // The network's name, then "not" only while it is not connected: the two blanks stand together once it is.
    text->text =
        ConnectLabel("friendsNetwork") + " " + (FriendsConnected() ? "" : ConnectLabel("not")) + " " + ConnectLabel("connected");
    text->outlineColor = FriendsConnected() ? connectedOutline : notConnectedOutline;
}

void FaceBookConnectController::Click()
{
    auto& social = FacebookAPIController::instance();
    // A tap during a running login is dropped, so a second Login cannot overlap the first.
    if (social.authenticating)
        return;
    if (social.isConnected)
        social.Logout();
    else
        social.Login();
    // Logout leaves authenticating down, so the wait ends at once; after Login it lasts until the
    // answer.
    StartCoroutine(WaitForConnection());
}

Routine FaceBookConnectController::WaitForConnection()
{
    co_await Until([] { return !FacebookAPIController::instance().authenticating; });
    ChangeImage();
    ChangeText();
    if (link)
        link->Refresh();
}

}

template class engine::Registered<game::FaceBookConnectStatusController>;
template class engine::Registered<game::FaceBookConnectController>;
