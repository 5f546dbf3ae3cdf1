#pragma once

#include "shop/IAPSettings.h"
#include "shop/store/Products.h"
#include "shop/store/PurchaseStore.h"

#include <functional>
#include <memory>

namespace game
{
/// The answer of the connection manager's last check of the game server.
bool IsGameServerReachable();

/// A window that sells products, and hears how its purchase ended.
class IAPResult
{
public:
    virtual ~IAPResult() = default;
    /// The product was bought, and the controller has granted a card's coins and rewards.
    virtual void OnPurchaseSuccess(const std::string& id) = 0;
    /// `noConnection` when the store was not ready; false for every other failure.
    virtual void OnPurchaseFailed(bool noConnection) = 0;
};

enum class IAPConnectionStatus
{
    Success,
    InitializationError,
    InitializationTimeout,
    ServerError,
    UnknownError
};

/// The one way between the game and the store: the catalogue and its prices, one purchase at a time, and the
/// granting of what was bought, saved before the store is told the purchase is done.
class IAPController final : public StoreListener, public std::enable_shared_from_this<IAPController>
{
public:
    static IAPController& instance();
    /// The store the controller talks to from now on; the absent one unless a tester or a test says otherwise.
    static void UseStore(std::unique_ptr<PurchaseStore> store);
    /// The catalogue's text to read in place of the content's at the next start.
    static void UseProducts(std::string text);
    /// Forgets the catalogue and the store, as at a new start of the game.
    static void Reset();

    void Init();
    void InitializePurchasing();
    bool isInitialized() const { return initialized; }
    /// The store in use, once purchasing has started.
    PurchaseStore* purchaseStore() const { return store.get(); }
    /// Whether the store has started and offers this product for sale: never in a build without a store, so that
    /// what only money opens stays out of sight there.
    bool CanSell(std::string_view id) const;

    void InitProductSettings();
    /// Installs a catalogue read from this text.
    void SetProducts(std::string_view text);
    XmlProducts& productSettings() { return products; }
    const IAPSettings& GetIAPSettings() const;

    void SetDefaultCurrency();
    void SetCurrency(const std::string& code);
    static std::string GetCurrencyTitle(const std::string& code);
    SimpleProduct* GetProductById(std::string_view id);
    /// The price in the product's own currency, a space and the currency's symbol.
    std::string GetProductCostString(std::string_view id);
    void RefreshPrice();
    void RefreshPriceForLocalProduct(SimpleProduct& product);
    static constexpr float GetStoreRate() { return storeRate; }

    /// Whether purchases can be made now: starts the store when it isn't, and waits for it within the settings' time.
    Routine WaitForPurchasesAvailable(std::function<void(IAPConnectionStatus)> callback);
    /// A request during a purchase is ignored, and its window never called back.
    void BuyProductID(const std::string& productId, IAPResult* window, bool disclosed, bool fakeBuy = false);
    /// The window is going away, and must not be called back.
    void ForgetWindow(const IAPResult* window);
    /// Records the purchase and grants a card's coins and rewards.
    static void ReceiveProductRewards(const SimpleProduct& product);
    /// Asks an Apple store to deliver again what the player bought elsewhere; no other store can, and this build has none.
    void RestorePurchases();

    /// The revenue that the purchase report carries, or none for an unknown product.
    std::optional<float> PurchaseRevenue(std::string_view productId);

    bool isTransaction = false;
    bool disclosed = false;
    /// The open shop is testing the game server; its cards wait for a new test.
    bool isInCheckingForServerFromShopWindow = false;
    std::string currentProductId;
    std::string currentCurrency;
    std::string currencyTitle;
    std::optional<InitializationFailureReason> lastInitializationError;
    /// The coins that the last vault bought paid into the wallet.
    int lastVaultDelivery = 0;

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const StorePurchase& purchase, PurchaseFailureReason reason) override;

private:
    static constexpr float storeRate = 0.7f;

    void SetTransaction(bool status);
    /// Whether the save holds a purchase paid by this transaction.
    static bool WasGranted(const std::string& transactionId);
    void OnProductPurchaseComplete(const std::string& id);
    /// The purchase's report: its revenue in dollars, and the view of the shop it came from.
    void SendStatistic(const std::string& productId, const std::string& transactionId);
    /// Records the vault's purchase and moves its capital into the wallet, saved together, window or no window.
    void DeliverVault(const SimpleProduct& product);
    void TellSuccess(const std::string& id);
    void TellFailure(bool noConnection);

    std::unique_ptr<PurchaseStore> store;
    XmlProducts products;
    bool productsLoaded = false;
    bool initialized = false;
    bool isInitializing = false;
    bool isInCheckingForAvailable = false;
    IAPResult* windowResult = nullptr;
    /// The transaction whose products are being granted, kept with them in the save.
    static inline std::string grantingTransaction;
};

}
