/*
 * Shows players how map objects will look for one game event, and restores them when the window
 * closes. WindowManager opens a prefab and hands it to Launch, which applies the matching
 * variants, remembers the touched objects in previewObjects, moves the camera and starts the
 * opening animation. Closing comes through Cancel, from the button or Escape, or through
 * CloseBySystem. Both undo the previews before CloseCoroutine animates out, releases the camera
 * and interface, and destroys the window. The useButton flag records that the previews have
 * already been undone.
 */
#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "events/GameEvent.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "maphud/variants/MenuSelect.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/variants/ChangingVariants.h"
#include "sound/SoundManager.h"
#include "story/LuaController.h"
#include "ui/system/WindowManager.h"

#include <algorithm>
#include <cmath>

namespace game
{
namespace
{
float PreviewEase(float t, float length)
{
    // A quarter sine wave gives a fast start and a soft end: halfway through, the result is about
    // 0.71. A zero length never reaches the division, because the callers' loops then run no pass.
    return std::clamp(std::sin(t / length * 3.14159265f / 2.0f), 0.0f, 1.0f);
}

bool CloseAllowed()
{
    // The player may close the window only in these states. AppearWindow sets OnlySelectMenu, so
    // closing stays possible while the preview is up.
    switch (LocationMapController::blockInterface)
    {
    case BlockInterface::Free:
    case BlockInterface::OnlySelectMenu:
    case BlockInterface::OnlyApplySelect:
    case BlockInterface::OnlyChangeObjects:
        return true;
    default:
        return false;
    }
}
}

void MenuVariantsPreview::Describe(Description<MenuVariantsPreview>& d)
{
    using Self = MenuVariantsPreview;
    d.Field("cameraPositionForPreview", &Self::cameraPositionForPreview);
    d.Field("cameraZoomForPreview", &Self::cameraZoomForPreview);
    d.Field("parent", &Self::parent);
    d.Field("closeButtonRect", &Self::closeButtonRect);
    d.Operation("Cancel", &Self::Cancel);
}

std::string MenuVariantsPreview::prefabName() const
{
    // Reduces the instance name to a bare one: "Window A(Clone)" becomes "WindowA". The 7 is the
    // length of "(Clone)".
    std::string name = parent ? parent->Name() : Owner().Name();
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos)
        name.erase(clone, 7);
    std::erase(name, ' ');
    return name;
}

void MenuVariantsPreview::OnWake()
{
    panelGroup = GetComponent<CanvasGroup>();
    // This is the button's resting place. Both animations are built around it, so it has to be
    // read before either of them moves the button.
    if (closeButtonRect)
        closeButtonStartPosition = closeButtonRect->anchoredPosition();
    if (panelGroup)
        panelGroup->alpha = 0;
    const Ref<MenuVariantsPreview> self = this;
    if (const auto close = Owner().Find("Close"))
        if (const auto button = close->GetComponentInChildren<Button>())
            button->onClick.Add(self, [self] { self->Cancel(); });
    lua = Controllers::lua;
    mainCamera = Controllers::cameraController;
}

void MenuVariantsPreview::OnUpdate()
{
    if (Input::GetKeyUp(KeyCode::Escape))
        Cancel();
}

void MenuVariantsPreview::OnDestroy()
{
    // Covers destruction while the window still counts as queued, so that the window manager
    // doesn't keep its select menu entry.
    if (!isDeletedFromQueue)
        if (const auto windows = WindowManager::instance())
            windows->RemoveSelectMenu();
}

void MenuVariantsPreview::Launch(std::vector<AssetRef<ChangingVariants>> allVariants, GameEvent event)
{
    // Must be set before the loop below, since PreviewVariant picks each variant by this event.
    gameEvent = event;
    AddToQueue(true);
    if (const auto windows = WindowManager::instance())
        windows->RemoveFromHidedEntities(Ref<UIEntityBehavour>(this));
    LocaleController::instance().InitAllLabels(OwnerRef());
    previewObjects.clear();
    // The scene is searched once and the result is shared by all variants.
    const auto objects = FindComponents<ChangingObjectScriptController>();
    for (const auto& variants : allVariants)
        PreviewVariant(variants, objects);
    // This is the shared camera reference, not the member mainCamera, which holds the camera
    // controller and is tested next.
    if (!Controllers::mainCamera)
        Controllers::mainCamera = Camera::main();
    // The move runs on the camera controller rather than on this window.
    if (mainCamera)
        cameraMoveCoroutine = mainCamera->StartCoroutine(
            mainCamera->MoveAndZoomToPoint(MenuSelect::cameraSeconds, cameraZoomForPreview, Vec3(cameraPositionForPreview, 0)));
    currentAnimation = StartCoroutine(AppearWindow());
}

void MenuVariantsPreview::PreviewVariant(const AssetRef<ChangingVariants>& variants,
                                         const std::vector<Ref<ChangingObjectScriptController>>& objects)
{
    // Variants that are empty, match no object or have nothing for the event are skipped. Only
    // objects that really receive a preview enter previewObjects, so CancelPreview never touches
    // the others.
    if (!variants)
        return;
    const auto object = variants->GetObjectByChangingVariants(objects);
    const ChangingVariant* variant = nullptr;
    if (!object || !variants->TryGetEventVariant(gameEvent, variant))
        return;
    previewObjects.push_back(object);
    object->Preview(*variant, true, std::nullopt);
}

void MenuVariantsPreview::Cancel()
{
    // Once closing has begun, useButton turns further clicks and Escape presses into no-ops, so
    // the previews are undone and the sound is played only once.
    if (useButton || !CloseAllowed())
        return;
    useButton = true;
    CancelPreview();
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayButtonClick();
    currentAnimation = StartCoroutine(CloseCoroutine());
}

void MenuVariantsPreview::CancelPreview()
{
    // An object may have gone while its preview was shown, hence the check. Clearing the list
    // makes a repeated call harmless.
    for (const auto& object : previewObjects)
        if (object)
            object->Cancel(true, false);
    previewObjects.clear();
}

// Unlike Cancel, it neither asks CloseAllowed nor plays the click, so a blocked interface doesn't
// hold it back.
void MenuVariantsPreview::CloseBySystem()
{
    // Closed by anything else than its button, it still gives every spot back its own look.
    if (!useButton)
    {
        useButton = true;
        CancelPreview();
    }
    currentAnimation = StartCoroutine(CloseCoroutine());
}

Routine MenuVariantsPreview::AppearWindow()
{
    if (panelGroup)
        panelGroup->alpha = 0;
    const auto& map = Controllers::locationMap();
    // The map interface is hidden only when no Lua story is running. CloseCoroutine repeats the
    // condition before showing it again.
    if (map && lua && lua->isEnded())
        map->StartCoroutine(map->DisappearInterface());
    // Paired with Unblock in CloseCoroutine; the camera stays blocked for as long as the window is
    // up.
    if (mainCamera)
        mainCamera->Block();
    LocationMapController::blockInterface = BlockInterface::OnlySelectMenu;
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayWindowSelectOpen();
    // The button rises from (0, -300) to 25 below its place, then settles. Three points make two
    // legs, so the last two times only wait, and the i < 2 test keeps points[i + 1] in range. The
    // whole run lasts 2.25 times `time`.
    const std::vector<Vec2> points{Vec2(0, -300), closeButtonStartPosition - Vec2(0, 25), closeButtonStartPosition};
    const std::vector<float> times{time, time / 2, time / 2, time / 4};
    for (std::size_t i = 0; i < times.size(); ++i)
    {
        for (float t = 0; t < times[i]; t += Time::Delta())
        {
            const float e = PreviewEase(t, times[i]);
            if (i < 2 && closeButtonRect)
                closeButtonRect->SetAnchoredPosition(points[i] + (points[i + 1] - points[i]) * e);
            // The panel starts half visible: at half of the first leg alpha is about 0.5 + 0.5 *
            // 0.71 = 0.85.
            if (i == 0 && panelGroup)
                panelGroup->alpha = 0.5f + 0.5f * e;
            co_await NextFrame();
        }
        if (i == 0 && panelGroup)
            panelGroup->alpha = 1;
    }
    // The loops stop before t reaches the full length, so the exact end values are set here.
    if (closeButtonRect)
        closeButtonRect->SetAnchoredPosition(closeButtonStartPosition);
    if (panelGroup)
        panelGroup->alpha = 1;
}

Routine MenuVariantsPreview::CloseCoroutine()
{
    // The window is about to vanish under the pointer, so the touch flag is cleared here instead
    // of relying on a later pointer event.
    if (const auto windows = WindowManager::instance())
        windows->SetIsTouchInsideUI(false, Ref<Component>(this));
    // The way back: a dip of 25, then the drop off screen, with the panel fading only during the
    // drop.
    const std::vector<Vec2> points{closeButtonStartPosition, closeButtonStartPosition - Vec2(0, 25), Vec2(0, -300)};
    const std::vector<float> times{time / 2, time};
    if (SoundManager::instantiated())
        SoundManager::instance()->PlayWindowOpenClose();
    for (std::size_t i = 0; i < times.size(); ++i)
        for (float t = 0; t < times[i]; t += Time::Delta())
        {
            const float e = PreviewEase(t, times[i]);
            if (closeButtonRect)
                closeButtonRect->SetAnchoredPosition(points[i] + (points[i + 1] - points[i]) * e);
            if (i == 1 && panelGroup)
                panelGroup->alpha = 1 - e;
            co_await NextFrame();
        }
    if (panelGroup)
        panelGroup->alpha = 0;
    if (mainCamera)
        mainCamera->Unblock();
    const auto& map = Controllers::locationMap();
    // Started on the map because this window is destroyed a few steps below.
    if (map && lua && lua->isEnded())
        map->StartCoroutine(map->AppearInterface());
    LocationMapController::blockInterface = BlockInterface::Free;
    RemoveFromQueue(true);
    // With a parent set, the whole prefab goes, not just this object.
    engine::Destroy(parent ? parent : OwnerRef());
}

void WindowManager::LaunchVariantsPreview(std::vector<AssetRef<ChangingVariants>> allVariants, GameEvent gameEvent)
{
    const bool newYear = gameEvent == GameEvent::NewYear;
    // The arguments are captured by value, so the callback doesn't depend on this function's
    // locals. The event selects both the prefab and the bundle it is loaded from.
    Open<MenuVariantsPreview>(
        newYear ? "WindowNewYearPreview" : "WindowVariantsPreview",
        [allVariants, gameEvent](MenuVariantsPreview& preview) { preview.Launch(allVariants, gameEvent); },
        newYear ? Bundles::Events::new_year() : Bundles::Events::special_offer());
}

}

template class engine::Registered<game::MenuVariantsPreview>;
