#pragma once

#include "ui/system/WindowController.h"

#include <functional>

namespace game
{
class ChangingObjectScriptController;
class ChangingVariant;
class MouseCameraController;

/// Offers one locked look of a spot for its price, previewing it on the map while open.
class MenuBuy final : public WindowController
{
public:
    static void Describe(Description<MenuBuy>& d);

    void CloseBySystem() override;
    void CloseByUser() override;
    using WindowController::Launch;

    /// canBuy: the player's balance in the seller's currency reaches the price.
    void Launch(const Ref<ChangingObjectScriptController>& changingObject, const ChangingVariant& variant, bool canBuy,
                std::function<void(int)> onBuy, std::function<void()> onCancle);
    /// Once only.
    void Buy();
    /// Ends the offer without buying, taking the preview off the spot and its links.
    void Cancel();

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
};

}
