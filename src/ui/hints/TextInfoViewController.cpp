/*
 * Shows a text asset in a panel and holds the camera blocked while the panel is open.
 */
#include "ui/hints/TextInfoViewController.h"

#include "boot/loading/Controllers.h"
#include "engine/describe/Description.h"
#include "engine/ui/Text.h"
#include "map/MouseCameraController.h"

namespace game
{

void TextInfoViewController::Describe(Description<TextInfoViewController>& d)
{
    d.Field("content", &TextInfoViewController::content);
    d.Operation("CloseView", &TextInfoViewController::CloseView);
}

void TextInfoViewController::OnStart()
{
    if (Controllers::cameraController)
        Controllers::cameraController->Block();
    // Without the asset the panel still opens, with the template's text.
    if (const auto notes = Assets::Find<TextAsset>("resources/Data/Info"))
        content->text = notes->text;
}

// Undoes the Block of OnStart before destroying the panel, so the panel has to be closed through
// here.
void TextInfoViewController::CloseView()
{
    if (Controllers::cameraController)
        Controllers::cameraController->Unblock();
    Destroy(OwnerRef());
}

}

template class engine::Registered<game::TextInfoViewController>;
