/*
 * Runs the window that offers one look of a spot. Launch stores the offer, fills the widgets,
 * moves the camera and previews the look; the offer then ends in Buy or in a close. Both close
 * methods go through Cancel, which takes the preview off, and Buy closes the window the same way
 * before onBuy takes the price. With a cutscene to play, payment and saving move to a coroutine on
 * the story controller.
 */
#include "objects/variants/MenuBuy.h"

#include "boot/loading/Controllers.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/variants/ChangingVariants.h"
#include "services/UniversalAnalyticsController.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "ui/system/WindowManager.h"

namespace game
{

void MenuBuy::Describe(Description<MenuBuy>& d)
{
    d.Inherit<WindowController>();
    d.Field("icon", &MenuBuy::icon);
    d.Field("title", &MenuBuy::title);
    d.Field("price", &MenuBuy::price);
    d.Field("priceColorCantBuy", &MenuBuy::priceColorCantBuy);
    d.Operation("Buy", &MenuBuy::Buy);
}

void MenuBuy::Launch(const Ref<ChangingObjectScriptController>& changingObject, const ChangingVariant& variant, bool canBuy,
                     std::function<void(int)> onBuy, std::function<void()> onCancle)
{
    this->changingObject = changingObject;
    // The window keeps its own copy and points variant into it, so the offer stays valid after the
    // caller's reference is gone.
    offered = variant;
    this->variant = &*offered;
    this->canBuy = canBuy;
    this->onBuy = std::move(onBuy);
    this->onCancle = std::move(onCancle);
    bought = false;
    cancelEventSent = false;
    if (icon)
        icon->sprite = offered->GetIcon();
    if (price)
    {
        price->text = std::to_string(offered->Cost);
        if (!canBuy)
            price->color = priceColorCantBuy;
    }
    if (const auto button = Owner().Find("Button"))
        button->SetActive(canBuy);
    if (const auto& holder = Owner().Parent())
        if (const auto backdrop = holder->GetComponent<Image>())
            StartCoroutine(CommonOperations::ChangeAlpha(backdrop, backdrop->color.a, 0.0f, backdropFadeSeconds));
    if (changingObject)
    {
        // A camera move left from an earlier launch is stopped first, or two coroutines would
        // steer the camera at once.
        if (cameraMoveCoroutine)
            cameraMoveCoroutine.Stop();
        if (!mainCamera)
            mainCamera = Controllers::cameraController;
        // A spot without a cameraTarget is framed by its own position.
        const Vec3 point =
            changingObject->cameraTarget ? changingObject->cameraTarget->Position() : changingObject->Owner().Position();
        if (mainCamera)
            cameraMoveCoroutine =
                mainCamera->StartCoroutine(mainCamera->MoveAndZoomToPoint(cameraSeconds, cameraZoomPercent, point));
        changingObject->Preview(*offered, false, false);
    }
    WindowController::Launch();
}

void MenuBuy::SetHead()
{
    if (title && offered)
        title->text = LocaleController::instance().GetVariantName(offered->Tag);
}

void MenuBuy::Buy()
{
    // Once only: a second press would charge again.
    if (!canBuy || bought || !offered)
        return;
    if (changingObject)
    {
        // The purchase is recorded twice, in the player's save and as a global flag: a spot
        // "Bench" with the look "new_year" sets "Bench_new_year".
        GameState::saveData().playerSaveData().AddPurchasedVariant(changingObject.Get(), &*offered);
        GameState::SetGlobalVariable(changingObject->Owner().Name() + "_" + offered->VariantName, true);
    }
    // Set before closing, since CloseByUser runs Cancel, which would otherwise report the purchase
    // as a cancellation.
    bought = true;
    if (changingObject)
        UniversalAnalyticsController::instance().LocationChangeObjectBuy(changingObject->Owner().Name(), offered->VariantName,
                                                                         offered->Cost);
    // Closing also calls onCancle, which therefore runs before onBuy. The code below still reads
    // offered and onBuy, so the window object has to outlive this call.
    CloseByUser();
    const auto cutscene = offered->GetCutscene();
    const auto lua = Controllers::lua;
    if (cutscene && lua)
    {
        lua->StartCoroutine(PlayCutsceneAfterPurchase(lua, cutscene, onBuy, offered->Cost));
        // The routine calls onBuy itself, so going on from here would charge the price twice.
        return;
    }
    if (onBuy)
        onBuy(offered->Cost);
    // Saved after onBuy, so that what the callback changed is in the save.
    GameState::SaveAsync();
}

Routine MenuBuy::PlayCutsceneAfterPurchase(Ref<LuaController> lua, AssetRef<Template> cutscene, std::function<void(int)> paid,
                                           int cost)
{
    lua->AddDelayedCutscene(cutscene);
    lua->SetSaveAfterDelayedCutscenes(true);
    const auto& map = Controllers::locationMap();
    // Without a ready map the cutscene is only queued, and payment and saving follow at once;
    // otherwise both wait until the delayed cutscenes have run.
    if (map && map->isReady && lua)
        co_await lua->RunDelayedCutscenes(false, false);
    if (paid)
        paid(cost);
    GameState::SaveAsync();
}

void MenuBuy::Cancel()
{
    // Reported at most once per launch, and only for an offer that the player could afford and did
    // not buy.
    if (!cancelEventSent && !bought && canBuy && changingObject && offered)
    {
        cancelEventSent = true;
        UniversalAnalyticsController::instance().LocationChangeObjectBuyCancel(changingObject->Owner().Name(),
                                                                               offered->VariantName, offered->Cost);
    }
    if (changingObject)
    {
        changingObject->Cancel(true, false);
        // The preview went along the spot's links; each comes back from the unbought look too.
        for (const std::string& link : changingObject->LinkNames())
            if (const auto object = FindObject(link))
                if (const auto linked = object->GetComponent<ChangingObjectScriptController>())
                    linked->Cancel(true, false);
    }
    if (onCancle)
        onCancle();
}

void MenuBuy::CloseBySystem()
{
    Cancel();
    WindowController::CloseBySystem();
}

void MenuBuy::CloseByUser()
{
    Cancel();
    WindowController::CloseByUser();
}

void WindowManager::LaunchBuyDecorAsync(const Ref<ChangingObjectScriptController>& changingObject, const ChangingVariant& variant,
                                        bool canBuy, std::function<void(int)> onBuy, std::function<void()> onCancel)
{
    // The callback captures a copy, so it may run after the caller's variant is gone.
    const ChangingVariant offered = variant;
    Open<MenuBuy>(MenuBuy::templateName,
                  [=](MenuBuy& window) { window.Launch(changingObject, offered, canBuy, onBuy, onCancel); });
}

}

template class engine::Registered<game::MenuBuy>;
