#pragma once

#include "ui/system/WindowController.h"

#include "objects/variants/ChangingVariants.h"

#include <functional>
#include <optional>

namespace game
{
class ChangingObjectScriptController;
class LuaController;
class MouseCameraController;

/// Offers one locked look of a spot for its price, previewing it on the map while open.
class MenuBuy final : public WindowController
{
public:
    static void Describe(Description<MenuBuy>& d);

    void CloseBySystem() override;
    void CloseByUser() override;
    /// The head names the look offered.
    void SetHead() override;
    using WindowController::Launch;

    /// canBuy: the player's balance in the seller's currency reaches the price.
    void Launch(const Ref<ChangingObjectScriptController>& changingObject, const ChangingVariant& variant, bool canBuy,
                std::function<void(int)> onBuy, std::function<void()> onCancle);
    /// Once only.
    void Buy();
    /// Ends the offer without buying, taking the preview off the spot and its links.
    void Cancel();

    static constexpr const char* templateName = "WindowBuyDecor";
    static constexpr float backdropFadeSeconds = 0.01f;
    static constexpr float cameraSeconds = 0.85f;
    static constexpr int cameraZoomPercent = 85;

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> price;
    Color priceColorCantBuy;
    Ref<ChangingObjectScriptController> changingObject;
    Ref<MouseCameraController> mainCamera;
    const ChangingVariant* variant = nullptr;
    RoutineHandle cameraMoveCoroutine;
    std::function<void(int)> onBuy;
    std::function<void()> onCancle;
    bool canBuy = false;
    bool bought = false;
    bool cancelEventSent = false;

private:
    /// On the story runner, so that it outlives the window: the cutscene plays, then the seller takes the price.
    static Routine PlayCutsceneAfterPurchase(Ref<LuaController> lua, AssetRef<Template> cutscene, std::function<void(int)> paid,
                                             int cost);

    std::optional<ChangingVariant> offered;
};

}
