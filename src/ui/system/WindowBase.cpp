/*
 * Moves the HUD aside for an entity and brings it back, and looks after the camera block and the
 * backdrop. HideInterface and UnhideInterface start transitions of the map's buttons and of the
 * tables, and keep the handles in static fields that all entities share. WaitForInterface
 * therefore waits for the latest transitions, even those another entity started. The backdrop
 * helpers work on canvas, which FindBackdrop fills in if the template left it empty.
 */
#include "ui/system/WindowBase.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "boot/start/GameConfig.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "events/GameEventController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "maphud/TopUIButonsController.h"
#include "ui/system/CanvasForWindowController.h"

namespace game
{
namespace
{
constexpr float hudReturnSeconds = 0.2f;
constexpr float backdropFadeSeconds = 0.2f;

// Gives null both without a map and while the map isn't ready, so callers need one test.
Ref<LocationMapController> ReadyMap()
{
    const auto& map = Controllers::locationMap();
    return map && map->isReady ? map : nullptr;
}
}

void WindowBase::Describe(Description<WindowBase>& d)
{
    d.Field("showHeartTable", &WindowBase::showHeartTable);
    d.Field("showCoinTable", &WindowBase::showCoinTable);
    d.Field("showCrystalTable", &WindowBase::showCrystalTable);
    d.Field("showSettingsButton", &WindowBase::showSettingsButton);
    d.Field("showCurrency", &WindowBase::showCurrency);
    d.Field("showPlayButton", &WindowBase::showPlayButton);
    d.Field("showTaskButton", &WindowBase::showTaskButton);
    d.Field("disableCoinTableMoving", &WindowBase::disableCoinTableMoving);
    d.Field("time", &WindowBase::time);
    d.Field("canvas", &WindowBase::canvas);
    d.Operation("CloseByUser", &WindowBase::CloseByUser);
    d.Operation("CloseBySystem", &WindowBase::CloseBySystem);
}

std::string WindowBase::prefabName() const
{
    // The name comes from the parent if there is one, as that is the template's root. The loop
    // strips repeated marks before the spaces go: "Shop Window(Clone)(Clone)" becomes
    // "ShopWindow".
    constexpr std::string_view copyMark = "(Clone)";
    std::string name = Owner().Parent() ? Owner().Parent()->Name() : Owner().Name();
    while (name.ends_with(copyMark))
        name.resize(name.size() - copyMark.size());
    std::erase(name, ' ');
    return name;
}

void WindowBase::HideInterface()
{
    // The flags say what stays and the call takes what goes, hence the negation. Without a ready
    // map only a match-3 level goes on to the tables.
    if (const auto map = ReadyMap())
        buttonInterfaceCoroutine = map->StartCoroutine(map->DisappearButtonInterface(!showTaskButton, !showPlayButton));
    else if (!NavigationController::isInMatch3)
        return;

    if (const auto& tables = Controllers::topUiButtonsController)
        tableInterfaceCoroutine = tables->SetAppearance(showHeartTable, showCoinTable, showCrystalTable, showSettingsButton,
                                                        showCurrency, time, disableCoinTableMoving);
}

void WindowBase::UnhideInterface()
{
    // Cleared first, so that OnDestroy doesn't restore the HUD a second time.
    shouldUnhideInterface = false;

    const auto manager = WindowManager::instance();
    const auto map = ReadyMap();
    // If true, the buttons and tables come back. If false, a match-3 level sends all the tables
    // away, and elsewhere the HUD stays as it is.
    const bool isMapFree =
        map && !manager->IsOpened(false) && !manager->isThereHided() && !NavigationController::isInSceneChanging;
    if (isMapFree)
        buttonInterfaceCoroutine = map->StartCoroutine(map->AppearButtonInterface(true, true));

    // In a level the tables are only there while a window asks for them.
    if (const auto& tables = Controllers::topUiButtonsController; tables && (isMapFree || NavigationController::isInMatch3))
        tableInterfaceCoroutine =
            tables->SetAppearance(isMapFree, isMapFree, isMapFree, isMapFree,
                                  isMapFree && GameEventController::IsRunningEventCurrency(), hudReturnSeconds, false);
}

Routine WindowBase::WaitForInterface()
{
    // The handles are read anew at each check, so a transition that replaces one of them during
    // the wait prolongs it.
    co_await While([] { return tableInterfaceCoroutine.IsRunning() || buttonInterfaceCoroutine.IsRunning(); });
}

void WindowBase::SetMapCameraBlocked(bool blocked)
{
    const auto& camera = Controllers::cameraController;
    if (!camera || !ReadyMap())
        return;
    if (blocked)
        camera->Block();
    else
        camera->Unblock();
}

void WindowBase::FindBackdrop()
{
    if (!canvas && Owner().Parent())
        canvas = Owner().Parent()->GetComponent<Image>();
}

void WindowBase::RaiseCanvas()
{
    FindBackdrop();
    if (!canvas)
        return;
    if (const auto placer = canvas->GetComponent<CanvasForWindowController>())
        placer->Init();
    const auto& config = GameConfig::instance();
    // The layer depends on the scene, so it is chosen each time the canvas is raised.
    canvas->canvas()->sortingLayer =
        NavigationController::isInMatch3 ? config->Match3InterfaceSortingLayer : config->LocationInterfaceSortingLayer;
}

void WindowBase::LowerCanvas()
{
    if (const auto placer = canvas ? canvas->GetComponent<CanvasForWindowController>() : nullptr)
        placer->DicreaseCanvasSortingLayer();
}

// Needs canvas to be set, so FindBackdrop or RaiseCanvas has to come first when the template names
// none.
Ref<CanvasGroup> WindowBase::backdropGroup() const
{
    return canvas->Owner().GetOrAddComponent<CanvasGroup>();
}

Routine WindowBase::FadeBackdropIn(float alpha) const
{
    return CommonOperations::ChangeAlpha(canvas, 0.0f, alpha, backdropFadeSeconds);
}

// The fade-in changes the image's own alpha, but this changes the group's, so the content fades
// along. An image left at 0.8 shows 0.8 × 0.5 = 0.4 when the group is at 0.5.
Routine WindowBase::FadeBackdropOut() const
{
    return CommonOperations::ChangeAlpha(backdropGroup(), 1.0f, 0.0f, backdropFadeSeconds);
}

}
