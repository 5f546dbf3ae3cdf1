#pragma once

#include "events/GameEvent.h"
#include "events/GameEventDefinition.h"
#include "shop/store/IAPController.h"
#include "ui/system/WindowController.h"

namespace game
{
class ChangingVariants;
class ChapterRewardItem;
class RewardsPanel;

/// The offer part of an event: whether its two packs were bought, and the decor that the second one unlocks.
struct SpecialOfferModule
{
    static void Describe(Description<SpecialOfferModule>& d);

    static bool GetIsBuyFirstPack(GameEvent gameEvent);
    static void SetIsBuyFirstPack(GameEvent gameEvent, bool bought);
    static bool GetIsBuySecondPack(GameEvent gameEvent);
    static void SetIsBuySecondPack(GameEvent gameEvent, bool bought);

    bool IsBuyFirstPack() const { return GetIsBuyFirstPack(gameEvent); }
    bool IsBuySecondPack() const { return GetIsBuySecondPack(gameEvent); }
    void Init(GameEvent event) { gameEvent = event; }
    /// A new run of the event sells both packs again.
    void OnStartEvent() const;
    /// Records the event's look of every spot of the second pack as bought, and plays the looks' cutscenes.
    void OnSecondPackBought() const;
    bool IsAnyVariantPurchased() const;

    bool enabled = false;
    GameEvent gameEvent = GameEvent::SpecialOffer;
    std::vector<AssetRef<ChangingVariants>> secondPackRewards;
};

/// The special-offer event: it starts again each time the player passes a new level threshold of the content.
class SpecialOfferSettings final : public GameEventDefinition
{
public:
    static constexpr const char* lastShowLevelVariable = "SpecialOfferLastShowLevel";

    static void Describe(Description<SpecialOfferSettings>& d);
    /// The threshold at which the offer last started; it only grows.
    static int lastShowLevel();

    bool CanDownloadEventBundle() const override { return false; }
    /// True once for the highest threshold below the current level that has not started the offer yet, which it then
    /// marks as not completed: the offer comes again.
    bool CheckRequirements() override;

    std::vector<int> completedLevelsToShow;
    SpecialOfferModule specialOffer;
};

/// The window that sells one store product of an offer, with its coins and rewards.
class WindowSpecialOfferController : public WindowController, public IAPResult
{
public:
    static void Describe(Description<WindowSpecialOfferController>& d);
    void OnStart() override;
    void OnDestroy() override;

    void Buy();
    /// A tester's long press buys without the store.
    void FakeBuy();

    void OnPurchaseSuccess(const std::string& id) override;
    void OnPurchaseFailed(bool noConnection) override;

    GameEvent gameEvent = GameEvent::SpecialOffer;
    Ref<SceneObject> buttonBuy;
    Ref<Text> buttonBuyText;
    Ref<SceneObject> titleContainer;
    std::string productId;
    bool useRewardsPanels = true;
    Ref<RewardsPanel> rewardsPanel;
    Ref<ChapterRewardItem> coinsReward;

protected:
    void SetHead() override {}
    void SetTasks() override {}
    Routine MainCoroutine() override { return Routine::Done(); }
    Routine LaunchCoroutine(bool showButtonOk, bool isOverlay) override;
    void InitRewardsPanelIfNeed(const std::string& product, const Ref<RewardsPanel>& panel,
                                const Ref<ChapterRewardItem>& coinsItem);
    void ShowPrice(const Ref<Text>& text, const std::string& product) const;
    /// The button buys at a tap, and fakes a purchase at a tester's long press.
    void BindBuyButton(const Ref<SceneObject>& button, std::function<void()> buy, std::function<void()> fake);
    /// Buys, unless the tap is the end of a tester's long press.
    void BuyProduct(const std::string& product);
    void FakeBuyProduct(const std::string& product);

    /// The event's settings, when the content has them.
    AssetRef<GameEventDefinition> settings;

private:
    void PlaceTitle();
};

/// The offer window of a decorated event: a small pack, and a big one that brings the event's decor.
class WindowSpecialOfferWithDecorController final : public WindowSpecialOfferController
{
public:
    static void Describe(Description<WindowSpecialOfferWithDecorController>& d);
    void OnStart() override;

    void BuyBig();
    void FakeBuyBig();
    /// Shows on the map what the big pack's decor looks like.
    void Preview();
    void OnPurchaseSuccess(const std::string& id) override;

    Ref<SceneObject> buttonBuyBig;
    Ref<Text> buttonBuyBigText;
    std::string productBigId;
    Ref<RewardsPanel> rewardsPanelBig;
    Ref<ChapterRewardItem> coinsRewardBig;
    Ref<SceneObject> buttonPreview;
    SpecialOfferModule module;
};

}
