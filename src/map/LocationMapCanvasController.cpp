/*
 * Dims the map with the camera blocked, and on the button canvas also shows black lines and a
 * black-out made from templates. Launch keeps the handle of its fade, which DisappearCoroutine
 * waits for before it fades back and unblocks the camera. The two overlays are created at their
 * first appearance and reused from then on.
 */
#include "map/LocationMapCanvasController.h"

#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/ResourceFolders.h"
#include "core/tween/CommonOperations.h"
#include "cutscenes/CutsceneFrames.h"
#include "engine/describe/Description.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "map/MouseCameraController.h"

namespace game
{

void LocationMapCanvasController::Describe(Description<LocationMapCanvasController>& d)
{
    d.Field("isButtonCanvas", &LocationMapCanvasController::isButtonCanvas);
    d.Field("blackLinesObjectName", &LocationMapCanvasController::blackLinesObjectName);
    d.Field("blackOutObjectName", &LocationMapCanvasController::blackOutObjectName);
}

void LocationMapCanvasController::OnStart()
{
    image->color.a = 0.0f;
    rect = GetComponent<RectTransform>();
    // On the button canvas the image stays off until Appear enables it.
    if (isButtonCanvas)
        image->SetEnabled(false);
}

void LocationMapCanvasController::Launch(float time)
{
    canvas->SetEnabled(true);
    currentAnimation = StartCoroutine(Appear(time));
}

Routine LocationMapCanvasController::Appear(float time)
{
    constexpr float dimAlpha = 0.7f;
    // Paired with the Unblock in DisappearCoroutine: each Appear needs a disappearance after it,
    // or the camera stays blocked.
    Controllers::cameraController->Block();
    image->SetEnabled(true);
    co_await CommonOperations::ChangeAlpha(image, 0.0f, dimAlpha, time);
}

Routine LocationMapCanvasController::DisappearCoroutine(float time)
{
    // Lets the fade-in end first, since two fades at once would both write the image's alpha.
    co_await currentAnimation;
    co_await CommonOperations::ChangeAlpha(image, image->color.a, 0.0f, time);
    co_await WindowsClosed();
    Controllers::cameraController->Unblock();
    // The image alone is switched off. The canvas stays enabled, unlike in the base class, and the
    // overlays are instantiated under this same object.
    image->SetEnabled(false);
}

Ref<IBlackLines> LocationMapCanvasController::CreateBlackLines()
{
    const std::string path = ResourceFolders::GetPath(ResourceFolders::UI::elements(), blackLinesObjectName);
    // Each call that finds the template makes another copy and points blackLines at it, so
    // BlackLinesAppear calls this just while there is none.
    if (const auto source = LoadManager::instance()->LoadResource<SceneObject>(path))
        blackLines = Instantiate(source, OwnerRef())->GetComponent<IBlackLines>();
    return blackLines;
}

Ref<IBlackOut> LocationMapCanvasController::CreateBlackOut()
{
    const auto places = LoadSettings::Everywhere(blackOutObjectName, Bundles::firstrun_ui(), ResourceFolders::UI::elements());
    if (const auto source = LoadManager::instance()->LoadResource<SceneObject>(places))
        blackOut = Instantiate(source, OwnerRef())->GetComponent<IBlackOut>();
    return blackOut;
}

void LocationMapCanvasController::BlackLinesAppear()
{
    if (isButtonCanvas && (blackLines || CreateBlackLines()))
        blackLines->Appear();
}

void LocationMapCanvasController::BlackLinesDisappear()
{
    // Creates nothing: lines that were not made yet have nothing to hide.
    if (isButtonCanvas && blackLines)
        blackLines->Disappear();
}

RoutineHandle LocationMapCanvasController::BlackOutAppear(const Ref<SceneObject>& master, float duration)
{
    return isButtonCanvas && (blackOut || CreateBlackOut()) ? blackOut->Appear(master, rect, duration) : nullptr;
}

RoutineHandle LocationMapCanvasController::ShowBlackOutText(const std::string& textTag, float duration)
{
    // Needs an earlier BlackOutAppear or CreateBlackOut, as the text does not create the black-out
    // itself.
    return blackOut ? blackOut->ShowText(textTag, duration) : nullptr;
}

RoutineHandle LocationMapCanvasController::BlackOutDisappear(const Ref<SceneObject>& master, float duration)
{
    return isButtonCanvas && blackOut ? blackOut->Disappear(master, rect, duration) : nullptr;
}

}

template class engine::Registered<game::LocationMapCanvasController>;
