/*
 * Opens the bank window once the store answers, fills it from the product catalogue and carries
 * each card's tap through to a purchase. LaunchBank opens the sheet; its Init builds a strip of
 * big cards and two grids of coin packs, then may start a server check whose running state the
 * store controller holds for the cards to read. A tap goes from Click, directly or after a
 * connection check, to Buy, which hands the card to the store as listener, while
 * WaitEndTransaction waits to close the sheet. Cards point into the catalogue, which has to
 * outlive them.
 */
#include "shop/bank/SheetBankController.h"

#include "board/boosters/Boosters.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "debug/DebugMode.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "server/ServerManager.h"
#include "services/UniversalAnalyticsController.h"
#include "shop/bank/ShopFormat.h"
#include "shop/store/IapLoadingController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/SaveData.h"
#include "ui/system/WindowManager.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr float longPressSeconds = 1.0f;
constexpr float pressedScale = 0.97f;

/// The bank's pictures are numbered by the visible cards of each kind, from 1.
AssetRef<Sprite> BankPicture(const std::string& name)
{
    return AssetBundlesManager::instance()->LoadResource<Sprite>("firstrun_ui", name, true);
}

// Fills in a reward's count and switches on its text and picture. It never switches anything off,
// so a reward the card lacks keeps the state its template gave it. Without a text the picture
// stays untouched too.
void ShowCount(const Ref<Text>& text, const Ref<Image>& image, float amount)
{
    if (!text)
        return;
    text->text = "x" + FormatPrice(amount);
    text->Owner().SetActive(true);
    if (image)
        image->Owner().SetActive(true);
}
}

void WindowManager::LaunchBank(bool byUser)
{
    if (IsThereSuchEntity<SheetController>(SheetBankController::templateName))
        return;
    // Without a store the start-up fails at once, so the player hears of the missing connection without a wait.
    StartCoroutine(IAPController::instance().WaitForPurchasesAvailable([byUser](IAPConnectionStatus status) {
        auto windows = WindowManager::instance();
        auto& analytics = UniversalAnalyticsController::instance();
        if (status != IAPConnectionStatus::Success)
        {
            const auto& reason = IAPController::instance().lastInitializationError;
            analytics.MarketError(static_cast<int>(status),
                                  reason ? std::optional<int>(static_cast<int>(*reason)) : std::nullopt);
            return windows->LaunchNoConnection();
        }
        analytics.MarketOpened(byUser);
        windows->Open<SheetBankController>(SheetBankController::templateName);
    }));
}

void BaseItemShopController::Describe(Description<BaseItemShopController>& d)
{
    d.Field("rect", &BaseItemShopController::rect);
    d.Field("costText", &BaseItemShopController::costText);
    d.Field("coinsCount", &BaseItemShopController::coinsCount);
    d.Field("itemImage", &BaseItemShopController::itemImage);
    d.Operation("Click", &BaseItemShopController::Click);
}

void BaseItemShopController::OnDestroy()
{
    // Buy gives the store this card as its listener. Withdrawing it here keeps a purchase that
    // ends later from being reported to a destroyed object.
    IAPController::instance().ForgetWindow(this);
}

void BaseItemShopController::Init(const SmallCard& sold, const Ref<SheetBankController>& sheet)
{
    card = &sold;
    parent = sheet;
    auto& store = IAPController::instance();
    const SimpleProduct& priced = *card;
    // Currency and title change together: a product with its own shownCurrency uses its own title,
    // any other takes both from the store. Mixing the two sources could print one currency's
    // amount with another's name.
    const std::string currency = priced.shownCurrency.empty() ? store.currentCurrency : priced.shownCurrency;
    const std::string title = priced.shownCurrency.empty() ? store.currencyTitle : priced.shownTitle;
    costValue = card->GetCurrentLocaleCost(currency);
    if (costText)
        costText->text = FormatShopPrice(costValue) + " " + title;
    if (coinsCount)
        coinsCount->text = FormatCoins(card->coins);
}

void BaseItemShopController::Place(Vec2 position, const std::string& name, const std::string& picture)
{
    if (!rect)
        rect = GetComponent<RectTransform>();
    rect->SetAnchoredPosition(position);
    Owner().SetName(name);
    if (itemImage)
    {
        itemImage->sprite = BankPicture(picture);
        itemImage->SetNativeSize();
    }
}

void BaseItemShopController::OnPointerDown(const PointerEventData& /*event*/)
{
    // A long press may end without a click, for example when the pointer is released elsewhere.
    // Clearing the flag at each press stops it from swallowing the next real tap.
    longPressed = false;
    Owner().SetLocalScale(Vec3(pressedScale, pressedScale, 1.0f));
    holding.Stop();
    if (DebugMode::enabled())
        holding = StartCoroutine(HoldTimer());
}

void BaseItemShopController::OnPointerUp(const PointerEventData& /*event*/)
{
    Owner().SetLocalScale(Vec3(1.0f));
    holding.Stop();
}

Routine BaseItemShopController::HoldTimer()
{
    co_await Seconds(longPressSeconds);
    // Set before LongClick so that the click that follows the release finds the flag and buys
    // nothing.
    longPressed = true;
    LongClick();
}

void BaseItemShopController::Click()
{
    // The exchange stands first in the condition, so it clears the flag even when the card isn't
    // ready. One long press therefore cancels one click and no more.
    if (std::exchange(longPressed, false) || !card || !parent)
        return;
    if (costValue != 0.0)
        SoundManager::instance()->PlayCoinRefill();
    auto& store = IAPController::instance();
    const auto& settings = store.GetIAPSettings();
    // With the check switched off in the settings the purchase starts at once. With it on, that
    // needs the sheet's opening check to have ended and the connection to be available: a tap made
    // while CheckingForConnection still waits goes through RepeatCheckForConnection instead.
    if (!settings.checkServerConnectionAfterShopOpen ||
        (!store.isInCheckingForServerFromShopWindow && ConnectionManager::instance().ConnectionAvailable()))
        Buy();
    else
        StartCoroutine(RepeatCheckForConnection());
}

// Asks the server again with the loading activity switched on. A good answer goes on to Buy; a bad
// one closes the sheet, reports a server error and only then opens the no-connection window.
Routine BaseItemShopController::RepeatCheckForConnection()
{
    IapLoadingController::SetActivity(true);
    co_await ConnectionManager::instance().CheckConnectionAsync();
    if (ConnectionManager::instance().ConnectionAvailable())
    {
        Buy();
        co_return;
    }
    if (parent)
        parent->CloseBySystem();
    IapLoadingController::SetActivity(false);
    UniversalAnalyticsController::instance().MarketError(static_cast<int>(IAPConnectionStatus::ServerError), std::nullopt);
    WindowManager::instance()->LaunchNoConnection();
}

void BaseItemShopController::Buy()
{
    // The store gets the card itself to report to, and whether the wide view was open at the time
    // of the purchase.
    IAPController::instance().BuyProductID(card->id, this, parent->disclosed, false);
    // Has to follow the request: the routine ends its wait the first time it finds no transaction
    // running.
    StartCoroutine(WaitEndTransaction());
}

Routine BaseItemShopController::WaitEndTransaction()
{
    // Waits for the end of the transaction whatever its result, so a success and a failure both
    // close the shop.
    co_await While([] { return IAPController::instance().isTransaction; });
    // The sheet may be gone by now, since SlotShopController closes it as soon as a purchase
    // fails.
    if (!parent)
        co_return;
    parent->UpdateCoinTable();
    parent->CloseBySystem();
}

void BaseItemShopController::LongClick()
{
    if (!DebugMode::enabled() || !card)
        return;
    IAPController::ReceiveProductRewards(*card);
    GameState::SaveSync(false, true);
    if (parent)
        parent->CloseBySystem();
}

void BaseItemShopController::OnPurchaseSuccess(const std::string& /*id*/)
{
    // The controller has granted and saved the card already.
}

void BaseItemShopController::OnPurchaseFailed(bool noConnection)
{
    if (noConnection)
        WindowManager::instance()->LaunchNoConnection();
    else
        WindowManager::instance()->LaunchPurchaseCancel();
}

void CardShopController::Describe(Description<CardShopController>& d)
{
    d.Inherit<BaseItemShopController>();
    d.Field("nameSet", &CardShopController::nameSet);
    d.Field("labelGroup", &CardShopController::labelGroup);
    d.Field("labelText", &CardShopController::labelText);
    d.Field("booster1Count", &CardShopController::booster1Count);
    d.Field("booster2Count", &CardShopController::booster2Count);
    d.Field("booster3Count", &CardShopController::booster3Count);
    d.Field("mortarCount", &CardShopController::mortarCount);
    d.Field("booster1Image", &CardShopController::booster1Image);
    d.Field("booster2Image", &CardShopController::booster2Image);
    d.Field("booster3Image", &CardShopController::booster3Image);
    d.Field("mortarImage", &CardShopController::mortarImage);
}

void CardShopController::Init(const BigCard& sold, float xPosition, int number, const Ref<SheetBankController>& sheet)
{
    BaseItemShopController::Init(sold, sheet);
    bigCard = &sold;
    Place({xPosition, 0.0f}, "Card_shop" + std::to_string(number), "bank_boosters_" + std::to_string(number));
    if (nameSet)
        nameSet->text = LocaleController::instance().GetLabel(sold.name);
    // Two rewards of one kind don't add up: the later overwrites the earlier, so 2 and then 3
    // leave the 3 showing. Kinds without a place of their own are skipped.
    for (const BonusItem& reward : sold.BonusItems)
        switch (reward.name)
        {
        case Boosters::Booster1:
            ShowCount(booster1Count, booster1Image, reward.value);
            break;
        case Boosters::Booster2:
            ShowCount(booster2Count, booster2Image, reward.value);
            break;
        case Boosters::Booster3:
            ShowCount(booster3Count, booster3Image, reward.value);
            break;
        case Boosters::Mortar:
            ShowCount(mortarCount, mortarImage, reward.value);
            break;
        default:
            break;
        }
    LoadLabels();
}

void CardShopController::LoadLabels()
{
    if (!bigCard || !labelGroup)
        return;
    // The ribbon is hidden by its alpha, so its object stays active. A card that is both the best
    // price and the most popular gets the best-price text.
    labelGroup->alpha = bigCard->bestPrice || bigCard->mostPopular ? 1.0f : 0.0f;
    const std::string tag = bigCard->bestPrice ? "shopBestPriceTag" : bigCard->mostPopular ? "shopMostPopularTag" : "";
    if (tag.empty() || !labelText)
        return;
    if (const std::string label = LocaleController::instance().GetLabel(tag); !label.empty())
        labelText->text = label;
}

void SlotShopController::Describe(Description<SlotShopController>& d)
{
    d.Inherit<BaseItemShopController>();
}

void SlotShopController::Init(const SmallCard& sold, float x, float y, int number, const Ref<SheetBankController>& sheet)
{
    BaseItemShopController::Init(sold, sheet);
    Place({x, y}, "Slot_shop" + std::to_string(number), "bank_money_" + std::to_string(number));
}

void SlotShopController::OnPurchaseFailed(bool noConnection)
{
    if (parent)
        parent->CloseBySystem();
    BaseItemShopController::OnPurchaseFailed(noConnection);
}

void SheetBankController::Describe(Description<SheetBankController>& d)
{
    d.Inherit<SheetController>();
    d.Field("cardShopControllerPref", &SheetBankController::cardShopControllerPref);
    d.Field("slotShopControllerPref", &SheetBankController::slotShopControllerPref);
    d.Field("bigCardsSize", &SheetBankController::bigCardsSize);
    d.Field("bigCardsCount", &SheetBankController::bigCardsCount);
    d.Field("smallCardsSizeX", &SheetBankController::smallCardsSizeX);
    d.Field("smallCardsSizeY", &SheetBankController::smallCardsSizeY);
    d.Field("smallCardsLeft", &SheetBankController::smallCardsLeft);
    d.Field("smallCardsTop", &SheetBankController::smallCardsTop);
    d.Field("contentPadding", &SheetBankController::contentPadding);
    d.Field("leftArea", &SheetBankController::leftArea);
    d.Field("rightAreaSmall", &SheetBankController::rightAreaSmall);
    d.Field("rightArea", &SheetBankController::rightArea);
    d.Field("leftAreaRect", &SheetBankController::leftAreaRect);
    d.Field("leftAreaContainerRect", &SheetBankController::leftAreaContainerRect);
    d.Field("rightAreaRect", &SheetBankController::rightAreaRect);
    d.Field("contentRect", &SheetBankController::contentRect);
    d.Field("seeMoreButton", &SheetBankController::seeMoreButton);
    d.Field("slicedController", &SheetBankController::slicedController);
    d.Field("coinsText", &SheetBankController::coinsText);
    d.Operation("SeeMoreClick", &SheetBankController::SeeMoreClick);
    d.Operation("Close", &SheetBankController::CloseByUser);
}

void SheetBankController::Init()
{
    SheetController::Init();
    InitCards();
    UpdateCoinTable();
    if (IAPController::instance().GetIAPSettings().checkServerConnectionAfterShopOpen)
        StartCoroutine(CheckingForConnection());
}

Routine SheetBankController::CheckingForConnection()
{
    auto& store = IAPController::instance();
    // The flag sits in the store controller because the cards read it there. It is raised before
    // the wait and lowered after it, whether or not the server was reached.
    store.isInCheckingForServerFromShopWindow = true;
    co_await ConnectionManager::instance().CheckConnectionAsync();
    store.isInCheckingForServerFromShopWindow = false;
}

void SheetBankController::InitCards()
{
    auto& products = IAPController::instance().productSettings();
    const int visible =
        static_cast<int>(std::ranges::count_if(products.bigCards, [](const BigCard& card) { return !card.hidden; }));
    // Comes first because InitBigCards reads offsetMultiplier for its positions and width.
    InitCardsOffset();
    InitBigCards(visible);
    InitSmallCards();
    rightArea->SetActive(false);
    rightAreaSmall->SetActive(true);
    if (seeMoreButton)
        seeMoreButton->SetActive(true);
}

// Shifts the strip according to the big card bought last. With six cards and none hidden, a
// purchase of index 2 gives an offset of 2, while the last, index 5, gives 4, the same as the card
// before it. No saved purchase, or one whose card is now hidden or gone, leaves 0.
void SheetBankController::InitCardsOffset()
{
    offsetMultiplier = 0;
    const auto& saved = GameState::saveData().playerSaveData().lastPurchasedBigCard;
    if (!saved)
        return;
    const auto& cards = IAPController::instance().productSettings().bigCards;
    const int visible = static_cast<int>(std::ranges::count_if(cards, [](const BigCard& card) { return !card.hidden; }));
    for (std::size_t k = 0; k < cards.size(); ++k)
        if (!cards[k].hidden && cards[k].intId == *saved)
        {
            const int index = static_cast<int>(k);
            offsetMultiplier = index == visible - 1 ? index - 1 : index;
            return;
        }
}

void SheetBankController::InitBigCards(int visible)
{
    // Starts far enough left for the last card to sit offsetMultiplier card widths before 0. With
    // six cards of 563 and no offset the first sits at -2815 and the last at 0; an offset of 2
    // moves them to -3941 and -1126.
    float x = static_cast<float>((1 - visible - offsetMultiplier) * bigCardsSize);
    int number = 1;
    cardShopControllers.clear();
    for (const BigCard& card : IAPController::instance().productSettings().bigCards)
    {
        if (card.hidden)
            continue;
        const auto copy = engine::Instantiate(cardShopControllerPref->root, leftArea);
        if (const auto shop = copy->GetComponent<CardShopController>())
        {
            shop->Init(card, x, number, this);
            cardShopControllers.push_back(shop);
        }
        x += static_cast<float>(bigCardsSize);
        ++number;
    }
    // The container reaches over every card, so that the strip scrolls from the first to the last.
    leftAreaContainerRect->SetSize(
        {static_cast<float>((visible + offsetMultiplier) * bigCardsSize), leftAreaContainerRect->size().y});
    // Six cards of 563 put the container at 2252, with a width of 3378 when the offset is 0. The
    // height and the vertical place stay as they were.
    leftAreaContainerRect->SetAnchoredPosition(
        {static_cast<float>(bigCardsSize * (visible - 2)), leftAreaContainerRect->anchoredPosition().y});
}

// Builds the narrow and the wide grid in one pass. A preview card is created twice, once in each
// area, with the same number and so the same picture. The preview grid counts its own columns and
// rows, so that cards without the preview mark leave no gap in it.
void SheetBankController::InitSmallCards()
{
    constexpr int previewColumns = 2;
    constexpr int wideColumns = 3;
    int number = 1;
    int previewColumn = 0;
    int previewRow = 0;
    int column = 0;
    int row = 0;
    slotShopControllers.clear();
    previewSlotShopControllers.clear();
    // Columns go right and rows go down from the first card's place. With the default sizes,
    // column 1 of row 1 lands at x 351 and y -298.
    const auto place = [this](const SmallCard& card, const Ref<SceneObject>& area, int c, int r, int n) {
        const auto copy = engine::Instantiate(slotShopControllerPref->root, area);
        const auto slot = copy->GetComponent<SlotShopController>();
        if (slot)
            slot->Init(card, static_cast<float>(smallCardsSizeX * c) + smallCardsLeft,
                       smallCardsTop - static_cast<float>(smallCardsSizeY * r), n, this);
        return slot;
    };
    for (const SmallCard& card : IAPController::instance().productSettings().smallCards)
    {
        if (card.hidden)
            continue;
        if (card.preview)
        {
            if (const auto slot = place(card, rightAreaSmall, previewColumn, previewRow, number))
                previewSlotShopControllers.push_back(slot);
            if (++previewColumn == previewColumns)
            {
                previewColumn = 0;
                ++previewRow;
            }
        }
        if (const auto slot = place(card, rightArea, column, row, number))
            slotShopControllers.push_back(slot);
        if (++column == wideColumns)
        {
            column = 0;
            ++row;
        }
        ++number;
    }
}

void SheetBankController::UpdateCoinTable()
{
    if (coinsText)
        coinsText->text = FormatCoins(PlayingData::instance().coins());
}

void SheetBankController::SeeMoreClick()
{
    if (disclosed)
        return;
    disclosed = true;
    rightArea->SetActive(true);
    rightAreaSmall->SetActive(false);
    if (seeMoreButton)
        seeMoreButton->SetActive(false);
    const float areaWidth = static_cast<float>(bigCardsSize * (bigCardsCount + offsetMultiplier));
    leftAreaRect->SetSize({areaWidth, leftAreaRect->size().y});
    // The offset's share of areaWidth is taken off again, so the content is equally wide for every
    // offset. With the defaults, 6 cards of 563 and an offset of 2 make areaWidth 4504, and the
    // content is 4504 + 532 - 1126 = 3910 plus the right area's width, the same as with an offset
    // of 0.
    contentRect->SetSize(
        {areaWidth + rightAreaRect->size().x + contentPadding - static_cast<float>(bigCardsSize * offsetMultiplier),
         contentRect->size().y});
    leftAreaContainerRect->SetAnchoredPosition({0.0f, leftAreaRect->anchoredPosition().y});
    UniversalAnalyticsController::instance().MarketMoreButtonClick();
}

}

template class engine::Registered<game::BaseItemShopController>;
template class engine::Registered<game::CardShopController>;
template class engine::Registered<game::SlotShopController>;
template class engine::Registered<game::SheetBankController>;
