/*
 * Fades a full-screen image in and out over the map, with the canvas enabled before a fade-in and
 * disabled after the fade-out. OnWake fetches the canvas and image that the other methods use, so
 * it has to run first. Appear dims through the image's alpha, while DisappearCoroutine fades the
 * whole canvas group.
 */
#include "map/LocationCanvasController.h"

#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/system/WindowManager.h"

namespace game
{

void LocationCanvasController::OnWake()
{
    canvas = GetComponent<Canvas>();
    image = GetComponent<Image>();
}

void LocationCanvasController::Launch(float time)
{
    canvas->SetEnabled(true);
    StartCoroutine(Appear(time));
}

Routine LocationCanvasController::Appear(float time)
{
    constexpr float dimAlpha = 180.0f / 255.0f;
    // DisappearCoroutine leaves the group at 0, and a second Launch would stay invisible without
    // this.
    GetComponent<CanvasGroup>()->alpha = 1.0f;
    co_await CommonOperations::ChangeAlpha(image, 0.0f, dimAlpha, time);
}

Routine LocationCanvasController::DisappearCoroutine(float time)
{
    const auto group = GetComponent<CanvasGroup>();
    co_await CommonOperations::ChangeAlpha(group, group->alpha, 0.0f, time);
    // The canvas, though faded out, stays enabled until no window is open.
    co_await WindowsClosed();
    canvas->SetEnabled(false);
}

void LocationCanvasController::LaunchTransparent()
{
    canvas->SetEnabled(true);
    image->color = Color::Clear();
}

Routine LocationCanvasController::Blackout(float time)
{
    co_await CommonOperations::ChangeAlpha(image, image->color.a, 1.0f, time);
}

void LocationCanvasController::SetCameraAndSortingLayer(const std::string& sortingLayer, float planeDistance)
{
    canvas->worldCamera = Camera::main();
    canvas->sortingLayer = sortingLayer;
    canvas->planeDistance = planeDistance;
}

Wait LocationCanvasController::WindowsClosed()
{
    return While([] { return WindowManager::instance()->IsOpened(true); });
}

}

template class engine::Registered<game::LocationCanvasController>;
