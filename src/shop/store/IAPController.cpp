/*
 * Sells the catalogue's products through a PurchaseStore, one purchase at a time, and grants what
 * was paid for. Init() loads the catalogue and gives its ids to the store, whose OnInitialized()
 * answer sets the prices. BuyProductID() then raises `isTransaction`, and the store replies
 * through ProcessPurchase() or OnPurchaseFailed(), which normally tell the waiting window and
 * lower the flag. Goods are granted and saved before the store is told, and the save keeps the
 * transaction id so that a repeated delivery is recognised. A store may reply inside the call that
 * asks it, so state is set before such calls.
 */
#include "shop/store/IAPController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "debug/DebugMode.h"
#include "engine/base/Console.h"
#include "events/SafeEventController.h"
#include "locale/LocaleController.h"
#include "server/ServerManager.h"
#include "services/UniversalAnalyticsController.h"
#include "shop/rewards/WindowVault.h"
#include "shop/store/IapLoadingController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/SaveData.h"
#include "ui/system/WindowManager.h"

#include <algorithm>
#include <array>

namespace game
{
bool IsGameServerReachable()
{
    return ConnectionManager::instance().ConnectionAvailable();
}

namespace
{

// Hands out the slot itself, so UseStore() and Reset() can look at it without creating a
// controller as instance() does.
std::shared_ptr<IAPController>& held()
{
    static std::shared_ptr<IAPController> controller;
    return controller;
}

// Holds a store only until InitializePurchasing() moves it into the controller; the slot is then
// null again.
std::unique_ptr<PurchaseStore>& chosenStore()
{
    static std::unique_ptr<PurchaseStore> store;
    return store;
}

// Unlike the chosen store this text is not used up: each controller made later reads it too, until
// Reset().
std::optional<std::string>& chosenProducts()
{
    static std::optional<std::string> text;
    return text;
}

}

IAPController& IAPController::instance()
{
    auto& controller = held();
    if (!controller)
    {
        // Stored before Init() runs, because a store may call back during Init(), and code reached
        // from there that asks for instance() must find this controller instead of making a second
        // one.
        controller = std::make_shared<IAPController>();
        controller->Init();
    }
    return *controller;
}

void IAPController::UseStore(std::unique_ptr<PurchaseStore> newStore)
{
    chosenStore() = std::move(newStore);
    // Dropping the store and its flags makes the next Init() start the chosen one; nothing is
    // started here. The catalogue stays loaded.
    if (held())
    {
        held()->store = nullptr;
        held()->initialized = false;
        held()->isInitializing = false;
        held()->lastInitializationError.reset();
    }
}

void IAPController::UseProducts(std::string text)
{
    chosenProducts() = std::move(text);
}

void IAPController::Reset()
{
    held() = nullptr;
    chosenStore() = nullptr;
    chosenProducts().reset();
}

// The catalogue comes first because InitializePurchasing() takes the product ids from it. Once the
// store has started, a further call only refreshes the prices.
void IAPController::Init()
{
    InitProductSettings();
    SetDefaultCurrency();
    if (initialized)
        RefreshPrice();
    else
        InitializePurchasing();
}

void IAPController::InitializePurchasing()
{
    if (isInitializing)
        return Console::Error("IAP is already initializing!");
    // Raised before Initialize(), since AbsentStore and TestStore answer within that call and the
    // answer lowers it; raised afterwards, it would stay up. After a failed start `store` is kept,
    // and the next attempt initialises the same object.
    isInitializing = true;
    if (!store)
        store = chosenStore() ? std::move(chosenStore()) : std::make_unique<AbsentStore>();
    std::vector<std::string> ids;
    for (const auto* product : products.allProducts())
        ids.push_back(product->id);
    store->Initialize(*this, ids);
}

bool IAPController::CanSell(std::string_view id) const
{
    if (!initialized || !store)
        return false;
    const auto product = store->Product(std::string(id));
    return product && product->availableToPurchase;
}

void IAPController::InitProductSettings()
{
    if (productsLoaded)
        return;
    if (chosenProducts())
        return SetProducts(*chosenProducts());
    const auto asset = AssetBundlesManager::instance()->LoadResource<TextAsset>(Bundles::Data::common(), "ProductSettings.xml");
    if (!asset)
    {
        Console::Error("TextAsset IAP is empty!");
        products.Init();
        // Counts as loaded although the catalogue is empty, so later calls neither ask for the
        // asset again nor repeat the error.
        productsLoaded = true;
        return;
    }
    SetProducts(asset->text);
}

// Replaces the whole catalogue, so pointers from GetProductById() or allProducts() die here, and
// prices the store gave are gone until RefreshPrice().
void IAPController::SetProducts(std::string_view text)
{
    products = XmlProducts::Read(text);
    productsLoaded = true;
}

const IAPSettings& IAPController::GetIAPSettings() const
{
    static const IAPSettings defaults;
    // The cast gives null both for missing settings and for settings of another type; either way
    // the static defaults are returned, which outlive the call.
    const auto settings = std::dynamic_pointer_cast<IAPSettings>(ExternalSettingsDefinition::instance()->iapSettings);
    if (!settings)
    {
        Console::Error("IAPSettings is null!");
        return defaults;
    }
    return *settings;
}

void IAPController::SetDefaultCurrency()
{
    SetCurrency(LocaleController::instance().GetCurrentLocale() == "ru" ? "RUB" : "USD");
}

void IAPController::SetCurrency(const std::string& code)
{
    currentCurrency = code;
    currencyTitle = GetCurrencyTitle(code);
}

// A code outside the table stands for itself: "EUR" gives "€", but "JPY" gives "JPY".
std::string IAPController::GetCurrencyTitle(const std::string& code)
{
    constexpr std::array<std::pair<std::string_view, std::string_view>, 8> titles = {
        {{"IDR", "Rp"}, {"CAD", "C$"}, {"USD", "$"}, {"PHP", "₱"}, {"RUB", "₽"}, {"UAH", "₴"}, {"EUR", "€"}, {"GBP", "£"}}};
    for (const auto& [name, title] : titles)
        if (name == code)
            return std::string(title);
    return code;
}

// If two products share an id, the first in allProducts() order wins. The pointer leads into the
// catalogue, so changes through it are seen everywhere.
SimpleProduct* IAPController::GetProductById(std::string_view id)
{
    for (auto* product : products.allProducts())
        if (product->id == id)
            return product;
    return nullptr;
}

// With a price of 4.99 and the title "$" this gives "4.99 $". An unknown id gives just the space
// and the current title.
std::string IAPController::GetProductCostString(std::string_view id)
{
    const auto* product = GetProductById(id);
    if (!product)
        return " " + currencyTitle;
    // A product the store has priced keeps its own currency, whatever the products priced after it said.
    if (!product->shownCurrency.empty())
        return FormatPrice(product->GetCurrentLocaleCost(product->shownCurrency)) + " " + product->shownTitle;
    return FormatPrice(product->GetCurrentLocaleCost(currentCurrency)) + " " + currencyTitle;
}

void IAPController::RefreshPrice()
{
    for (auto* product : products.allProducts())
        RefreshPriceForLocalProduct(*product);
}

void IAPController::RefreshPriceForLocalProduct(SimpleProduct& product)
{
    // Back to the locale's currency first: the product handled before may have left its store
    // currency in `currentCurrency`, and the fallback price would be looked up in that.
    SetDefaultCurrency();
    const auto* configured = GetProductById(product.id);
    const double configuredPrice = (configured ? *configured : product).GetCurrentLocaleCost(currentCurrency);
    const auto storeProduct = store ? store->Product(product.id) : std::nullopt;
    // A price of 0 is accepted; a negative one or an empty currency code counts as no answer. For
    // a "ru" player whose store says 4.99 USD, the USD cost becomes 4.99 and the product is shown
    // with "$"; with no store answer it keeps its configured RUB cost and "₽".
    if (storeProduct && storeProduct->localizedPrice >= 0.0 && !storeProduct->isoCurrencyCode.empty())
    {
        SetCurrency(storeProduct->isoCurrencyCode);
        product.SetPrice(storeProduct->localizedPrice, currentCurrency);
    }
    else
    {
        Console::Error("Can't find price or product " + product.id + "!");
        product.SetPrice(configuredPrice, currentCurrency);
    }
    product.shownCurrency = currentCurrency;
    product.shownTitle = currencyTitle;
}

// The store must be able to answer Product() before it calls this, as RefreshPrice() asks it about
// each product.
void IAPController::OnInitialized()
{
    initialized = true;
    RefreshPrice();
    isInitializing = false;
}

void IAPController::OnInitializeFailed(InitializationFailureReason reason)
{
    // A game built without a store meets this at every start: nothing has gone wrong, and the player's terminal stays quiet.
    if (reason == InitializationFailureReason::PurchasingUnavailable)
        Console::Log("No store: nothing is sold for money");
    else
        Console::Error("OnInitializeFailed InitializationFailureReason:" + engine::EnumName(reason));
    lastInitializationError = reason;
    // Lowered on failure too, which ends the wait in WaitForPurchasesAvailable() and lets a later
    // call try again.
    isInitializing = false;
}

// Runs over several frames with `isTransaction` raised, so BuyProductID() refuses purchases
// meanwhile. A call made while another check runs returns without using its callback.
Routine IAPController::WaitForPurchasesAvailable(std::function<void(IAPConnectionStatus)> callback)
{
    SetTransaction(true);
    if (isInCheckingForAvailable)
    {
        Console::Error("IAP is already being checked now!");
        co_return;
    }
    isInCheckingForAvailable = true;
    const auto& settings = GetIAPSettings();
    auto status = IAPConnectionStatus::UnknownError;
    bool serverMissing = false;
    if (callback && settings.checkServerConnectionBeforeShopOpen)
    {
        co_await ConnectionManager::instance().CheckConnectionAsync();
        serverMissing = !ConnectionManager::instance().ConnectionAvailable();
    }
    if (!callback)
        Console::Error("CallBack is null!");
    else if (serverMissing)
    {
        Console::Error("Has no internet reachability");
        status = IAPConnectionStatus::ServerError;
    }
    else if (initialized)
        status = IAPConnectionStatus::Success;
    else
    {
        // AbsentStore fails inside Init(), so the loop below waits no frame and the status is
        // InitializationError. A start already under way is only waited for.
        if (!isInitializing)
            Init();
        float waited = 0.0f;
        // With a limit of 1 second and frames of 0.5, the wait ends after two frames. The start
        // itself is not cancelled by a timeout: `isInitializing` stays up until the store answers.
        while (isInitializing && waited < settings.iapInitializationTimeout)
        {
            co_await NextFrame();
            waited += Time::Delta();
        }
        // `initialized` is tested first because an error from an earlier attempt is still
        // remembered after a later success.
        status = initialized               ? IAPConnectionStatus::Success
                 : lastInitializationError ? IAPConnectionStatus::InitializationError
                                           : IAPConnectionStatus::InitializationTimeout;
    }
    // Lowered before the callback, so that the callback can start a purchase at once.
    SetTransaction(false);
    if (callback)
        callback(status);
    isInCheckingForAvailable = false;
}

void IAPController::BuyProductID(const std::string& productId, IAPResult* window, bool isDisclosed, bool fakeBuy)
{
    if (isTransaction)
        return Console::Error("Not completed IAP transactions is active yet!");
    // The window is not owned: it must call ForgetWindow() before it is destroyed while a purchase
    // is open.
    windowResult = window;
    disclosed = isDisclosed;
    // Grants without touching the store, and with an empty transaction id in the save. Outside
    // debug mode the flag is ignored and the purchase takes the ordinary way.
    if (fakeBuy && DebugMode::enabled())
    {
        SetTransaction(true);
        currentProductId = productId;
        return OnProductPurchaseComplete(productId);
    }
    if (!initialized)
    {
        Console::Error("BuyProductID FAIL. Not initialized.");
        SetTransaction(false);
        return TellFailure(true);
    }
    SetTransaction(true);
    // Set before InitiatePurchase(), because ProcessPurchase() compares against it and TestStore
    // calls that before returning.
    currentProductId = productId;
    if (!CanSell(productId))
    {
        SetTransaction(false);
        TellFailure(false);
        return Console::Error("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    Console::Error("Purchasing product asychronously: '" + productId + "'");
    store->InitiatePurchase(productId);
}

void IAPController::RestorePurchases()
{
    if (!initialized)
        return Console::Error("RestorePurchases FAIL. Not initialized.");
    Console::Error("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
}

// The comparison keeps one closing window from silencing another that waits. The purchase itself
// goes on and is still granted.
void IAPController::ForgetWindow(const IAPResult* window)
{
    if (windowResult == window)
        windowResult = nullptr;
}

// Before the first purchase of a run `currentProductId` is empty, so deliveries made at the start
// are accepted for any product.
void IAPController::ProcessPurchase(const StorePurchase& purchase)
{
    // A purchase of another product than the last one started stays with the store, which delivers it again at
    // the next start.
    if (!currentProductId.empty() && purchase.productId != currentProductId)
        return;
    // Granted and saved already, and the game stopped before the store heard of it: the store only has to forget it.
    if (WasGranted(purchase.transactionId))
    {
        store->ConfirmPendingPurchase(purchase);
        if (purchase.productId == currentProductId)
        {
            SetTransaction(false);
            TellSuccess(purchase.productId);
        }
        return;
    }
    // Passed through a static because ReceiveProductRewards() is static; it is stamped on the
    // saved record, where WasGranted() finds it. Cleared afterwards so that a debug purchase
    // doesn't inherit it.
    grantingTransaction = purchase.transactionId;
    OnProductPurchaseComplete(purchase.productId);
    grantingTransaction.clear();
    // Confirming before the save would lose the goods if the game stopped in between, since the
    // store would not deliver them again.
    store->ConfirmPendingPurchase(purchase);
    // Reported once it is granted, saved and confirmed, with the view of the shop it was bought from.
    SendStatistic(purchase.productId, purchase.transactionId);
}

void IAPController::OnPurchaseFailed(const StorePurchase& purchase, PurchaseFailureReason reason)
{
    const auto* product = GetProductById(purchase.productId);
    UniversalAnalyticsController::instance().PurchaseFailed(product ? product->androidId : purchase.productId,
                                                            static_cast<int>(reason));
    Console::Error("OnPurchaseFailed: FAIL. Product: '" + purchase.productId +
                   "', PurchaseFailureReason: " + engine::EnumName(reason));
    // An empty transaction id, as after a cancelled purchase, leaves the store nothing to forget.
    if (!purchase.transactionId.empty())
        store->ConfirmPendingPurchase(purchase);
    SetTransaction(false);
    TellFailure(false);
}

void IAPController::OnProductPurchaseComplete(const std::string& id)
{
    for (const auto& card : products.bigCards)
        if (card.id == id)
            ReceiveProductRewards(card);
    for (const auto& card : products.smallCards)
        if (card.id == id)
            ReceiveProductRewards(card);
    // The vault is a plain product, but its transfer is saved before the store is told, whether a window waits or not.
    for (const auto& product : products.simpleProducts)
        if (product.id == id && id == WindowVaultController::productId)
            DeliverVault(product);
    // Told before the save, so that what the window changes in the save is written with it. For a
    // simple product other than the vault nothing is granted here. `isTransaction` is still up, so
    // a purchase started from this callback is refused.
    TellSuccess(id);
    GameState::SaveSync(false, true);
    SetTransaction(false);
}

// BigCard derives from SmallCard, so a big card passes both casts: one with 500 coins and two
// bonus items pays the 500 through `small` and the items through `big`.
void IAPController::ReceiveProductRewards(const SimpleProduct& product)
{
    const auto* small = dynamic_cast<const SmallCard*>(&product);
    const auto* big = dynamic_cast<const BigCard*>(&product);
    auto& saved = GameState::saveData().playerSaveData();
    saved.AddPurchasedProduct(product.intId, big && !big->hidden);
    // back() is taken to be the record just added, so nothing may be added between these two
    // lines.
    saved.purchasedProducts.back().transactionId = grantingTransaction;
    if (small)
        PlayingData::instance().PurchaseCoins(small->coins, true);
    if (big)
        GameState::AddBonuses(big->BonusItems);
}

void IAPController::DeliverVault(const SimpleProduct& product)
{
    auto& saved = GameState::saveData().playerSaveData();
    saved.AddPurchasedProduct(product.intId, false);
    saved.purchasedProducts.back().transactionId = grantingTransaction;
    lastVaultDelivery = SafeEventController::instance().DeliverPurchase();
    // The cast drops the cents: a price of 4.99 is reported as 4.
    UniversalAnalyticsController::instance().PurchaseSafe(lastVaultDelivery, grantingTransaction,
                                                          static_cast<int>(product.GetCurrentLocaleCost("USD")), "USD");
}

void IAPController::SendStatistic(const std::string& productId, const std::string& transactionId)
{
    if (const auto revenue = PurchaseRevenue(productId))
        UniversalAnalyticsController::instance().PurchaseMarketItem(productId, transactionId, *revenue, "USD", !disclosed);
}

// A price of 10 USD gives 7 at the rate of 0.7. A product without a USD price gives 0, not an
// empty result.
std::optional<float> IAPController::PurchaseRevenue(std::string_view productId)
{
    const auto* product = GetProductById(productId);
    if (!product)
    {
        Console::Error("localProduct is null");
        return std::nullopt;
    }
    return static_cast<float>(product->GetCurrentLocaleCost("USD")) * storeRate;
}

bool IAPController::WasGranted(const std::string& transactionId)
{
    // Debug purchases are saved with an empty transaction id, so searching for an empty one could
    // match them.
    if (transactionId.empty() || !GameState::saveIsLoaded)
        return false;
    const auto& bought = GameState::saveData().playerSaveData().purchasedProducts;
    return std::ranges::find(bought, transactionId, &ProductPurchaseInfo::transactionId) != bought.end();
}

// Lowering twice does no harm: Disactivate() without a veil does nothing.
void IAPController::SetTransaction(bool status)
{
    isTransaction = status;
    // The veil belongs to a scene with windows; a purchase delivered before there is one needs none.
    if (WindowManager::existing())
        IapLoadingController::SetActivity(status);
}

void IAPController::TellSuccess(const std::string& id)
{
    // The pointer is cleared before the call, so a window hears at most one result, and a window
    // registered during the callback isn't wiped out.
    if (auto* window = std::exchange(windowResult, nullptr))
        window->OnPurchaseSuccess(id);
}

void IAPController::TellFailure(bool noConnection)
{
    if (auto* window = std::exchange(windowResult, nullptr))
        window->OnPurchaseFailed(noConnection);
}

}
