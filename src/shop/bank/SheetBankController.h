#pragma once

#include "engine/ui/PointerEvents.h"
#include "shop/store/IAPController.h"
#include "ui/system/SheetController.h"

namespace game
{
class SheetBankController;

/// A card of the shop that sells one product, and hears how its purchase ended.
class BaseItemShopController : public Component, public IAPResult, public PressHandler
{
public:
    static void Describe(Description<BaseItemShopController>& d);
    void OnDestroy() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    /// Shows the card's price in the currency of its product and its coins.
    void Init(const SmallCard& sold, const Ref<SheetBankController>& sheet);
    /// A tap: buys at once, or after a new test of the game server when the shop asks for one.
    void Click();
    /// A tester's long press grants the card without the store.
    void LongClick();

    void OnPurchaseSuccess(const std::string& id) override;
    void OnPurchaseFailed(bool noConnection) override;

    /// What the card sells, as the catalogue holds it.
    const SmallCard* card = nullptr;
    Ref<RectTransform> rect;
    Ref<Text> costText;
    Ref<Text> coinsCount;
    Ref<Image> itemImage;
    Ref<SheetBankController> parent;
    double costValue = 0.0;

protected:
    void Place(Vec2 position, const std::string& name, const std::string& picture);

private:
    void Buy();
    Routine RepeatCheckForConnection();
    Routine WaitEndTransaction();
    Routine HoldTimer();

    RoutineHandle holding;
    /// The press that ended in a long press makes no purchase as it lets go.
    bool longPressed = false;
};

/// A big card: coins with rewards, a title and a ribbon for the best price or the favourite.
class CardShopController final : public BaseItemShopController
{
public:
    static void Describe(Description<CardShopController>& d);

    void Init(const BigCard& sold, float xPosition, int number, const Ref<SheetBankController>& sheet);
    void LoadLabels();

    Ref<Text> nameSet;
    Ref<CanvasGroup> labelGroup;
    Ref<Text> labelText;
    Ref<Text> booster1Count;
    Ref<Text> booster2Count;
    Ref<Text> booster3Count;
    Ref<Text> mortarCount;
    Ref<Image> booster1Image;
    Ref<Image> booster2Image;
    Ref<Image> booster3Image;
    Ref<Image> mortarImage;
    const BigCard* bigCard = nullptr;
};

/// A small card: a pack of coins.
class SlotShopController final : public BaseItemShopController
{
public:
    static void Describe(Description<SlotShopController>& d);

    void Init(const SmallCard& sold, float x, float y, int number, const Ref<SheetBankController>& sheet);
    /// Closes the shop before it tells the player.
    void OnPurchaseFailed(bool noConnection) override;
};

/// The shop: a strip of big cards beside a grid of coin packs, which a button widens to show every pack.
class SheetBankController final : public SheetController
{
public:
    static constexpr const char* templateName = "SheetBank";

    static void Describe(Description<SheetBankController>& d);

    void Init() override;
    void InitCards();
    void InitCardsOffset();
    void InitBigCards(int visible);
    void InitSmallCards();
    /// Re-measures the coin counter of the shop.
    void UpdateCoinTable();
    /// Widens the shop to every coin pack.
    void SeeMoreClick();

    AssetRef<Template> cardShopControllerPref;
    AssetRef<Template> slotShopControllerPref;
    std::vector<Ref<CardShopController>> cardShopControllers;
    std::vector<Ref<SlotShopController>> slotShopControllers;
    std::vector<Ref<SlotShopController>> previewSlotShopControllers;
    int bigCardsSize = 563;
    int bigCardsCount = 6;
    int smallCardsSizeX = 366;
    int smallCardsSizeY = 594;
    /// Where the first small card sits: its left offset and its row's height.
    float smallCardsLeft = -15.0f;
    float smallCardsTop = 296.0f;
    /// What the wide view adds to the width of its two areas.
    float contentPadding = 532.0f;
    Ref<SceneObject> leftArea;
    Ref<SceneObject> rightAreaSmall;
    Ref<SceneObject> rightArea;
    Ref<RectTransform> leftAreaRect;
    Ref<RectTransform> leftAreaContainerRect;
    Ref<RectTransform> rightAreaRect;
    Ref<RectTransform> contentRect;
    /// Shown in the narrow view only.
    Ref<SceneObject> seeMoreButton;
    Ref<RectTransform> slicedController;
    Ref<Text> coinsText;
    int offsetMultiplier = 0;

private:
    Routine CheckingForConnection();
};

}
