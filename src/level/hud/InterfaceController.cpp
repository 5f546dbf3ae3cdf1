/*
 * Prepares the level's interface canvas: ties it to the main camera, puts in the panel that suits
 * the screen's proportion, and sizes the camera round panel and board. Init settles the
 * orientation before it creates the panel, because both CreateCurrentBar and FitCamera depend on
 * isBarVertical. SetScaling measures the panel, so one must already be in place. The panel and the
 * buttons are looked up when first needed and then cached.
 */
#include "level/hud/InterfaceController.h"

#include <algorithm>

#include "board/boards/BoardsManager.h"
#include "board/files/Parametres.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "boot/start/GameConfig.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "level/hud/LevelPanelController.h"
#include "level/hud/buttons/ButtonsController.h"
#include "maphud/TopUIButonsController.h"

namespace game
{

namespace
{

/// From this proportion on, the screen has room for the panel beside the board.
constexpr float wideProportion = 1.5f;
/// A camera of size 1 shows two units of a hundred pixels.
constexpr float pixelsPerCameraSize = 200.0f;

} // namespace

void InterfaceController::Describe(Description<InterfaceController>& d)
{
    d.Field("marginLeft", &InterfaceController::marginLeft);
    d.Field("marginRight", &InterfaceController::marginRight);
    d.Field("marginTop", &InterfaceController::marginTop);
    d.Field("marginBottom", &InterfaceController::marginBottom);
}

void InterfaceController::Init()
{
    InitCanvas();
    DetectBarOrientation();
    InitializeBarController();
    if (Controllers::topUiButtonsController)
        Controllers::topUiButtonsController->DisappearAll();
}

void InterfaceController::FakeInit()
{
    // The canvas and the orientation are left alone; bar() finds the panel that already stands
    // among the children.
    bar()->Init(false);
}

void InterfaceController::InitCanvas()
{
    const auto canvas = GetComponent<Canvas>();
    canvas->worldCamera = Camera::main();
    canvas->sortingLayer = GameConfig::instance()->Match3InterfaceSortingLayer;
    canvas->sortingOrder = 0;
}

void InterfaceController::DetectBarOrientation()
{
    // The flag is used up by this call: it keeps the present orientation once, and the next call
    // measures again. A proportion of 1.78 selects the upright bar, 1.33 the one across the top.
    if (!std::exchange(NavigationController::ignoreBarRatioForOnce, false))
        NavigationController::isBarVertical = NavigationController::GetScreenProportion() >= wideProportion;
}

void InterfaceController::InitializeBarController()
{
    // Looked up before the new panel is created, since that one also becomes a child and could be
    // found instead.
    const auto existing = FindBar();
    barController = CreateCurrentBar();
    if (existing)
    {
        barController->Init(existing->GetData());
        // The new panel takes the old one's place among its siblings, and with it the drawing
        // order.
        barController->Owner().SetSiblingIndex(existing->Owner().SiblingIndex());
        // Switched off at once, so the old panel does not show beside the new one should its
        // destruction come later.
        existing->Owner().SetActive(false);
        Destroy(existing->OwnerRef());
    }
    // Called only for its side effect: the first request sets the clouds drifting.
    barController->clouds();
}

Ref<LevelPanelController> InterfaceController::CreateCurrentBar()
{
    const std::string name = NavigationController::isBarVertical ? "VerticalBar" : "HorizontalBar";
    const auto source =
        AssetBundlesManager::instance()->LoadResource<LevelPanelController>(Bundles::Match3::level_prefabs(), name);
    const auto panel = Instantiate(source, OwnerRef());
    panel->Owner().SetName(name);
    return panel;
}

Ref<LevelPanelController> InterfaceController::FindBar() const
{
    return GetComponentInChildren<LevelPanelController>();
}

Ref<LevelPanelController> InterfaceController::bar()
{
    if (!barController)
        barController = FindBar();
    return barController;
}

Ref<ButtonsController> InterfaceController::buttons()
{
    if (!buttonsController)
        buttonsController = GetComponentInChildren<ButtonsController>();
    return buttonsController;
}

void InterfaceController::SetScaling()
{
    FitCamera();
    // The subscription is kept in a member, and the callback checks that the component is alive
    // because it captures a bare pointer.
    resizing = Screen::OnResized().Subscribe([this] {
        if (IsAlive())
            FitCamera();
    });
}

// Works out the height that the view must have in the art's pixels, then turns it into a camera
// size. The result is never below the screen's height in whole camera sizes: a screen 1080 pixels
// high gives 5, but a needed height of 1100 gives 5.5, and the larger one wins.
void InterfaceController::FitCamera()
{
    const Vec2 screen = Screen::size();
    const Vec2 panel = bar()->GetComponent<RectTransform>()->size() * Vec2(bar()->Owner().LocalScale());
    const Vec2 board = Parametres::cellSizePixels * Vec2(Parametres::boardMaxSize);

    float height = marginTop + board.y + marginBottom;
    // Beside the board the panel costs width, which the aspect turns into height. With a board of
    // 900 by 900, a panel 400 wide and the default margins, the width is 1700 and the height 1100.
    // An aspect of 1.5 asks for 1133, so the width decides; at 1.78 it asks for 955 and the height
    // does.
    if (NavigationController::isBarVertical)
        height = std::max(height, (panel.x + marginLeft + board.x + marginRight) / Screen::aspect());
    else
    {
        // The wider the window is dragged, the greater the share of its height that the panel takes.
        Canvas::FitAll();
        // Read after the canvases have been fitted, so that the share reflects the present window.
        const float panelShare = panel.y / GetComponent<RectTransform>()->size().y;
        // The boards stand a fixed step below the middle of the screen, not in the middle of what the panel leaves free.
        const float boardsBelowMiddle =
            2.0f * BoardsManager::belowHorizontalBarUnits * Parametres::cellSizePixels.y / Parametres::cellSizeUnits.y;
        // The largest of three needs wins: the panel at its own size, the panel at its present
        // share, and room between the lowered boards and the panel. With a height of 1100, a share
        // of 0.2 and boardsBelowMiddle at 100, the second gives 1100 / 0.8 = 1375 and the third
        // 1000 / 0.6 = 1667. The bound of 0.1 keeps the divisor positive when the share nears one
        // half.
        height = std::max({height + panel.y, height / (1.0f - panelShare),
                           (height - boardsBelowMiddle) / std::max(1.0f - 2.0f * panelShare, 0.1f)});
    }

    // On a screen with room to spare the art is shown at about its own size.
    Camera::main()->orthographicSize = std::max(height / pixelsPerCameraSize, std::floor(screen.y / pixelsPerCameraSize));
    // Fitted again, because the camera's size has just changed.
    Canvas::FitAll();
}

Ref<CanvasGroup> InterfaceController::GetCanvasGroup()
{
    return Owner().GetOrAddComponent<CanvasGroup>();
}

void InterfaceController::Visible(bool visible)
{
    // Only the alpha changes; the object stays active.
    GetCanvasGroup()->alpha = visible ? 1.0f : 0.0f;
}

} // namespace game

template class engine::Registered<game::InterfaceController>;
