/*
 * Sells limited offers: decides from the player's level when one starts, opens its window and
 * handles the purchase. SpecialOfferSettings::CheckRequirements compares level thresholds with the
 * last one saved; the launchers open a window whose OnStart fills in prices, rewards and buttons.
 * A tap passes through BuyProduct to the store, which reports back to OnPurchaseSuccess or
 * OnPurchaseFailed. The plain window ends its event on the first purchase, while the one with
 * decor sells two packs and ends it after both, remembering them as flags in the global variables
 * that SpecialOfferModule reads and writes.
 */
#include "shop/offers/SpecialOffer.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "debug/DebugMode.h"
#include "engine/base/Console.h"
#include "engine/base/EnumNames.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/GameEventController.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "objects/variants/ChangingVariants.h"
#include "services/UniversalAnalyticsController.h"
#include "shop/ChapterRewardItem.h"
#include "shop/LongPressButton.h"
#include "shop/RewardsPanel.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "ui/system/WindowManager.h"

#include <algorithm>

namespace game
{
namespace
{
// Builds the name under which a pack's flag is stored. The event's enum name comes first, so each
// event keeps its own pair; an event named Halloween would use HalloweenIsBuyFirstPack. Renaming
// an enum value would lose sight of flags already saved.
std::string PackFlag(GameEvent gameEvent, std::string_view pack)
{
    return engine::EnumName(gameEvent) + std::string(pack);
}

// Queues a cutscene and plays it now only when the location map is ready; otherwise it stays
// queued, already marked to be followed by a save. The asset reference is taken by value because
// the routine can outlive the loop that started it.
Routine ShowScene(AssetRef<Template> cutscene)
{
    const auto& lua = Controllers::lua;
    if (!lua)
        co_return;
    lua->AddDelayedCutscene(std::move(cutscene));
    lua->SetSaveAfterDelayedCutscenes(true);
    if (const auto& map = Controllers::locationMap(); map && map->isReady)
        co_await lua->RunDelayedCutscenes(false, true);
    GameState::SaveAsync();
}

/// The offer windows are all one class; each launcher only names its template and bundle.
void OpenOffer(WindowManager& windows, const std::string& name, const std::string& bundle)
{
    windows.Open<WindowSpecialOfferController>(name, {}, bundle);
}
}

void WindowManager::LaunchSpecialOffer(bool byUser)
{
    UniversalAnalyticsController::instance().SpecialOfferOpened(byUser);
    OpenOffer(*this, "WindowSpecialOffer", "special_offer");
}

void WindowManager::LaunchHalloween(bool byUser)
{
    UniversalAnalyticsController::instance().SpecialOfferHelloweenOpened(byUser);
    OpenOffer(*this, "WindowHalloween", "halloween");
}

void WindowManager::LaunchValentinesDay(bool byUser)
{
    // The decorated offers share one report.
    UniversalAnalyticsController::instance().SpecialOfferHelloweenOpened(byUser);
    OpenOffer(*this, "WindowValentinesDay", "valentines_day");
}

void SpecialOfferModule::Describe(Description<SpecialOfferModule>& d)
{
    d.Field("enabled", &SpecialOfferModule::enabled);
    d.Field("gameEvent", &SpecialOfferModule::gameEvent);
    d.Field("secondPackRewards", &SpecialOfferModule::secondPackRewards);
}

// The flags are global variables keyed by the event, not fields of the module, so a module made
// anew for a window still finds earlier purchases.
bool SpecialOfferModule::GetIsBuyFirstPack(GameEvent gameEvent)
{
    return GameState::GetGlobalVariable(PackFlag(gameEvent, "IsBuyFirstPack"));
}

void SpecialOfferModule::SetIsBuyFirstPack(GameEvent gameEvent, bool bought)
{
    GameState::SetGlobalVariable(PackFlag(gameEvent, "IsBuyFirstPack"), bought);
}

bool SpecialOfferModule::GetIsBuySecondPack(GameEvent gameEvent)
{
    return GameState::GetGlobalVariable(PackFlag(gameEvent, "IsBuySecondPack"));
}

void SpecialOfferModule::SetIsBuySecondPack(GameEvent gameEvent, bool bought)
{
    GameState::SetGlobalVariable(PackFlag(gameEvent, "IsBuySecondPack"), bought);
}

// Clears both flags so that the packs are for sale again when the event runs another time.
void SpecialOfferModule::OnStartEvent() const
{
    if (!enabled)
        return;
    SetIsBuyFirstPack(gameEvent, false);
    SetIsBuySecondPack(gameEvent, false);
}

// Gives the player the decor of the second pack. A null entry, or one without a variant for this
// event, is logged and skipped while the others are still granted; only an empty list or a
// disabled module stops the whole method.
void SpecialOfferModule::OnSecondPackBought() const
{
    if (!enabled)
        return;
    if (secondPackRewards.empty())
        return Console::Error("secondPackRewards is empty. Can't buy!");
    auto& player = GameState::saveData().playerSaveData();
    for (const auto& reward : secondPackRewards)
    {
        if (!reward)
        {
            Console::Error("reward is null in secondPackRewards. Can't buy!");
            continue;
        }
        const ChangingVariant* variant = nullptr;
        if (!reward->TryGetEventVariant(gameEvent, variant))
        {
            Console::Error("Can't find variant for event " + engine::EnumName(gameEvent) + " in " + reward->name +
                           ". Can't buy!");
            continue;
        }
        player.AddPurchasedVariant(reward->ObjectId, variant->GetVariantId());
        if (const auto cutscene = variant->GetCutscene(); cutscene && Controllers::lua)
            Controllers::lua->StartCoroutine(ShowScene(cutscene));
    }
    GameState::SaveAsync();
}

bool SpecialOfferModule::IsAnyVariantPurchased() const
{
    return !secondPackRewards.empty() &&
           GameState::saveData().playerSaveData().IsSomethingPurchased(gameEvent, secondPackRewards);
}

void SpecialOfferSettings::Describe(Description<SpecialOfferSettings>& d)
{
    d.Inherit<GameEventDefinition>();
    d.Field("completedLevelsToShow", &SpecialOfferSettings::completedLevelsToShow);
    d.Field("specialOffer", &SpecialOfferSettings::specialOffer);
}

// The default 0 stands for no offer shown yet, so a threshold has to be above 0 to start one.
int SpecialOfferSettings::lastShowLevel()
{
    return GameState::GetIntGlobalVariable(lastShowLevelVariable, 0);
}

// A true answer also changes the save, so this is no plain query: asking twice at the same level
// gives true and then false. With thresholds 10, 20 and 30, level 25 and 10 saved, the sorted
// search stops at 20, stores it and starts the offer. The next start needs level 31, since a
// threshold must lie strictly below the level.
bool SpecialOfferSettings::CheckRequirements()
{
    if (completedLevelsToShow.empty())
        return false;
    std::vector<int> thresholds = completedLevelsToShow;
    std::ranges::sort(thresholds, std::greater<>());
    const int level = PlayingData::instance().currentLevel();
    const auto passed = std::ranges::find_if(thresholds, [level](int threshold) { return threshold < level; });
    // Only the highest threshold passed counts, and each starts the offer once.
    if (passed == thresholds.end() || lastShowLevel() >= *passed)
        return false;
    // The event's state lives in the save, not in the settings, so marking it here changes no setting.
    GameState::SetGlobalVariable(engine::EnumName(gameEvent) + "Completed", false);
    GameState::SetIntGlobalVariable(lastShowLevelVariable, *passed);
    return true;
}

void WindowSpecialOfferController::Describe(Description<WindowSpecialOfferController>& d)
{
    d.Inherit<WindowController>();
    d.Field("gameEvent", &WindowSpecialOfferController::gameEvent);
    d.Field("buttonBuy", &WindowSpecialOfferController::buttonBuy);
    d.Field("buttonBuyText", &WindowSpecialOfferController::buttonBuyText);
    d.Field("titleContainer", &WindowSpecialOfferController::titleContainer);
    d.Field("productId", &WindowSpecialOfferController::productId);
    d.Field("useRewardsPanels", &WindowSpecialOfferController::useRewardsPanels);
    d.Field("rewardsPanel", &WindowSpecialOfferController::rewardsPanel);
    d.Field("coinsReward", &WindowSpecialOfferController::coinsReward);
    d.Operation("Buy", &WindowSpecialOfferController::Buy);
}

void WindowSpecialOfferController::OnStart()
{
    WindowController::OnStart();
    settings = GameEventController::GetGameEvent(gameEvent);
    ShowPrice(buttonBuyText, productId);
    BindBuyButton(buttonBuy, [this] { Buy(); }, [this] { FakeBuy(); });
    InitRewardsPanelIfNeed(productId, rewardsPanel, coinsReward);
}

void WindowSpecialOfferController::OnDestroy()
{
    // BuyProduct hands this window to the store as the listener, so it is withdrawn before the
    // base tears the window down.
    IAPController::instance().ForgetWindow(this);
    WindowController::OnDestroy();
}

void WindowSpecialOfferController::ShowPrice(const Ref<Text>& text, const std::string& product) const
{
    if (text)
        text->text = IAPController::instance().GetProductCostString(product);
}

// Wires a tap to the real purchase and a long press to the fake one. Without a LongPressButton
// each tap buys and the fake purchase can't be reached. Both listeners are added with the owner's
// reference, because the functions passed in capture the window.
void WindowSpecialOfferController::BindBuyButton(const Ref<SceneObject>& button, std::function<void()> buy,
                                                 std::function<void()> fake)
{
    if (!button)
        return;
    const auto hold = button->GetComponent<LongPressButton>();
    if (const auto tap = button->GetComponent<Button>())
        tap->onClick.Add(OwnerRef(), [hold, buy = std::move(buy)] {
            // The release that ends a tester's long press buys nothing more.
            if (!hold || !hold->TakeLongPress())
                buy();
        });
    if (hold)
        hold->longPressed.Add(OwnerRef(), std::move(fake));
}

// Looks the product up among the big cards and shows its rewards in two places: coins in
// coinsItem, the rest in the panel. A product that isn't there hides both.
void WindowSpecialOfferController::InitRewardsPanelIfNeed(const std::string& product, const Ref<RewardsPanel>& panel,
                                                          const Ref<ChapterRewardItem>& coinsItem)
{
    if (!useRewardsPanels)
        return;
    const auto& cards = IAPController::instance().productSettings().bigCards;
    const auto card = std::ranges::find(cards, product, &BigCard::id);
    if (card == cards.end())
    {
        if (panel)
            panel->Owner().SetActive(false);
        if (coinsItem)
            coinsItem->Owner().SetActive(false);
        return;
    }
    std::vector<BonusItem> listed;
    std::ranges::copy_if(card->BonusItems, std::back_inserter(listed),
                         [](const BonusItem& item) { return item.name != Boosters::Coins; });
    if (panel)
        panel->LoadRewards(listed);
    if (!coinsItem)
        return;
    const auto coins = std::ranges::find(card->BonusItems, Boosters::Coins, &BonusItem::name);
    // The card's own coins go before a Coins reward, and the two aren't added: 5000 on the card
    // and 200 as a reward show 5000. With neither, the item is hidden.
    if (card->coins > 0)
        coinsItem->SetBonusImage(Boosters::Coins, static_cast<float>(card->coins));
    else if (coins != card->BonusItems.end())
        coinsItem->SetBonusImage(Boosters::Coins, coins->value);
    else
        coinsItem->Owner().SetActive(false);
}

Routine WindowSpecialOfferController::LaunchCoroutine(bool showButtonOk, bool isOverlay)
{
    // Placed before the base routine starts, so that the title is already in the window when the
    // launch begins.
    PlaceTitle();
    co_await WindowController::LaunchCoroutine(showButtonOk, isOverlay);
}

void WindowSpecialOfferController::PlaceTitle()
{
    if (!titleContainer)
        return;
    // There is one title template per language: a locale called en asks for SpecialOfferTitle_en.
    // It comes from the bundle special_offer even when the window itself was opened from another.
    const std::string name = "SpecialOfferTitle_" + LocaleController::instance().GetCurrentLocale();
    // Only from a bundle already on the device: a missing title shows none.
    if (!AssetBundlesManager::instance()->CheckBundle("special_offer"))
        return;
    if (const auto title = AssetBundlesManager::instance()->LoadResource<Template>("special_offer", name, false);
        title && title->root)
        engine::Instantiate(title->root, titleContainer);
}

void WindowSpecialOfferController::BuyProduct(const std::string& product)
{
    if (isDestroyed)
        return;
    IAPController::instance().BuyProductID(product, this, false, false);
}

void WindowSpecialOfferController::FakeBuyProduct(const std::string& product)
{
    if (!DebugMode::enabled() || isDestroyed)
        return;
    // The last argument, true here and false in BuyProduct, is what marks the purchase as fake.
    IAPController::instance().BuyProductID(product, this, false, true);
}

void WindowSpecialOfferController::Buy()
{
    BuyProduct(productId);
}

void WindowSpecialOfferController::FakeBuy()
{
    FakeBuyProduct(productId);
}

void WindowSpecialOfferController::OnPurchaseSuccess(const std::string& /*id*/)
{
    // The store controller has granted and saved the card; the offer is over.
    if (settings)
        settings->FinishEvent();
    CloseBySystem();
}

// A failed purchase doesn't finish the event, so the offer stays open for another try. The window
// closes before the message opens.
void WindowSpecialOfferController::OnPurchaseFailed(bool noConnection)
{
    CloseBySystem();
    if (noConnection)
        WindowManager::instance()->LaunchNoConnection();
    else
        WindowManager::instance()->LaunchPurchaseCancel();
}

void WindowSpecialOfferWithDecorController::Describe(Description<WindowSpecialOfferWithDecorController>& d)
{
    d.Inherit<WindowSpecialOfferController>();
    d.Field("buttonBuyBig", &WindowSpecialOfferWithDecorController::buttonBuyBig);
    d.Field("buttonBuyBigText", &WindowSpecialOfferWithDecorController::buttonBuyBigText);
    d.Field("productBigId", &WindowSpecialOfferWithDecorController::productBigId);
    d.Field("rewardsPanelBig", &WindowSpecialOfferWithDecorController::rewardsPanelBig);
    d.Field("coinsRewardBig", &WindowSpecialOfferWithDecorController::coinsRewardBig);
    d.Field("buttonPreview", &WindowSpecialOfferWithDecorController::buttonPreview);
    d.Operation("BuyBig", &WindowSpecialOfferWithDecorController::BuyBig);
    d.Operation("Preview", &WindowSpecialOfferWithDecorController::Preview);
}

void WindowSpecialOfferWithDecorController::OnStart()
{
    WindowSpecialOfferController::OnStart();
    // No event runs in this build, so the offer part is the event's own plain one.
    module = SpecialOfferModule();
    module.Init(gameEvent);
    // The base has already priced and bound the first pack, so a pack bought earlier only needs
    // its button hidden.
    if (buttonBuy && module.IsBuyFirstPack())
        buttonBuy->SetActive(false);
    if (buttonBuyBig && module.IsBuySecondPack())
        buttonBuyBig->SetActive(false);
    else
    {
        ShowPrice(buttonBuyBigText, productBigId);
        BindBuyButton(buttonBuyBig, [this] { BuyBig(); }, [this] { FakeBuyBig(); });
    }
    InitRewardsPanelIfNeed(productBigId, rewardsPanelBig, coinsRewardBig);
    // A preview of no decor would lead nowhere.
    if (buttonPreview)
        buttonPreview->SetActive(!module.secondPackRewards.empty());
}

void WindowSpecialOfferWithDecorController::BuyBig()
{
    BuyProduct(productBigId);
}

void WindowSpecialOfferWithDecorController::FakeBuyBig()
{
    FakeBuyProduct(productBigId);
}

void WindowSpecialOfferWithDecorController::Preview()
{
    if (module.secondPackRewards.empty())
        return;
    // Has to be cleared before CloseBySystem for the closing to take it into account.
    shouldUnhideInterface = false;
    WindowManager::instance()->LaunchVariantsPreview(module.secondPackRewards, gameEvent);
    CloseBySystem();
}

// Replaces the base version, which would end the event after one purchase. The id picks the flag
// to set, and the event finishes only when both are set. Buying the first pack alone closes the
// window and leaves the event running; buying the second later finishes it.
void WindowSpecialOfferWithDecorController::OnPurchaseSuccess(const std::string& id)
{
    if (id == productId)
        SpecialOfferModule::SetIsBuyFirstPack(gameEvent, true);
    else if (id == productBigId)
        SpecialOfferModule::SetIsBuySecondPack(gameEvent, true);
    // Asks for the flags just written, so it has to follow the branch above. The save comes after
    // both, to include the flags and the finished event.
    if (settings && module.IsBuyFirstPack() && module.IsBuySecondPack())
        settings->FinishEvent();
    GameState::SaveAsync();
    CloseBySystem();
}

}

template class engine::Registered<game::SpecialOfferSettings>;
template class engine::Registered<game::WindowSpecialOfferController>;
template class engine::Registered<game::WindowSpecialOfferWithDecorController>;
