#pragma once

#include "core/Game.h"

namespace game
{

/// A line of the settings that tells whether the player's friends are connected, and what connecting gives.
class FaceBookConnectStatusController : public Component
{
public:
    static void Describe(Description<FaceBookConnectStatusController>& d);

    void OnStart() override;
    /// Shows the state as it now stands, after a change of connection or of language.
    void Refresh() { ChangeText(); }
    virtual void ChangeText();

    AssetRef<Sprite> redImage;
    AssetRef<Sprite> greenImage;
    Ref<Text> text;

protected:
    /// Takes the text of the child "Text" when none is set.
    void FindText();
};

/// The settings' button that connects the friends' network, or lets it go: red while not connected, green once it is.
class FaceBookConnectController final : public FaceBookConnectStatusController
{
public:
    static void Describe(Description<FaceBookConnectController>& d);

    void OnStart() override;
    void ChangeText() override;
    void ChangeImage();
    /// A tap: connects, or ends the connection, and shows the outcome once it has settled.
    void Click();

    Ref<Image> image;
    /// Another line to refresh once a tap has settled.
    Ref<FaceBookConnectStatusController> link;

private:
    Routine WaitForConnection();
};

}
