/*
 * Fits a window's canvas to the screen's shape on waking, and Init then places it before the main
 * camera at a depth taken from the number of windows.
 */
#include "ui/system/CanvasForWindowController.h"

#include "boot/loading/NavigationController.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/system/WindowManager.h"

namespace game
{

void CanvasForWindowController::Describe(Description<CanvasForWindowController>& d)
{
    d.Field("minScale", &CanvasForWindowController::minScale);
    d.Field("maxScale", &CanvasForWindowController::maxScale);
}

void CanvasForWindowController::OnWake()
{
    constexpr float wideProportion = 1.5f;
    // A proportion of 1.33 takes maxScale, and 1.78 takes minScale, as does exactly 1.5.
    if (const auto scaler = GetComponent<CanvasScaler>())
        scaler->matchWidthOrHeight = NavigationController::GetScreenProportion() < wideProportion ? maxScale : minScale;
}

void CanvasForWindowController::Init()
{
    const auto canvas = GetComponent<Canvas>();
    if (!canvas)
        return;
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Camera::main();
    canvas->sortingLayer = "UI";
    canvas->planeDistance = 10.0f;
    // With three windows on the list the order is 3, so a canvas set up while more are listed is
    // drawn over the earlier ones.
    canvas->sortingOrder = WindowManager::instance()->windows.count();
}

// Changes the order within the layer, not the layer itself.
void CanvasForWindowController::DicreaseCanvasSortingLayer()
{
    if (const auto canvas = GetComponent<Canvas>())
        canvas->sortingOrder = 0;
}

}

template class engine::Registered<game::CanvasForWindowController>;
