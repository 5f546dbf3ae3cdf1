#pragma once

#include "core/util/StringFunctions.h"
#include "engine/base/EnumNames.h"

#include <optional>
#include <string>
#include <vector>

namespace game
{

enum class InitializationFailureReason
{
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown
};

enum class PurchaseFailureReason
{
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

/// The value whose name, in small letters, is the text: how testers name the stand-ins' outcomes.
template <class E>
std::optional<E> ParseOutcome(std::string_view text)
{
    for (const E value : engine::EnumValues<E>())
        if (StringFunctions::ToLower(engine::EnumName(value)) == text)
            return value;
    return std::nullopt;
}

/// What the store knows of one product.
struct StoreProduct
{
    std::string id;
    bool availableToPurchase = true;
    /// Negative when the store has no price for it.
    double localizedPrice = -1.0;
    std::string isoCurrencyCode;
};

/// A purchase as the store delivers it; the transaction id is empty for one that never reached a payment.
struct StorePurchase
{
    std::string productId;
    std::string transactionId;
};

/// Hears the store. Every call comes on the main thread.
class StoreListener
{
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StorePurchase& purchase, PurchaseFailureReason reason) = 0;
};

/// The platform's purchase service, as the purchase controller sees it.
class PurchaseStore
{
public:
    virtual ~PurchaseStore() = default;
    /// Starts up with these products; the listener hears how it went, and then of every purchase not yet confirmed.
    virtual void Initialize(StoreListener& listener, const std::vector<std::string>& productIds) = 0;
    virtual std::optional<StoreProduct> Product(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    /// The purchase has been granted and saved: the store forgets it.
    virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;
};

/// The store of a build that has none: its start-up fails at once, so the shop answers without waiting.
class AbsentStore final : public PurchaseStore
{
public:
    void Initialize(StoreListener& listener, const std::vector<std::string>& productIds) override;
    std::optional<StoreProduct> Product(const std::string& /*id*/) const override { return std::nullopt; }
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const StorePurchase& /*purchase*/) override {}

private:
    StoreListener* listener = nullptr;
};

/// How the test store answers the next purchase.
enum class TestStoreOutcome
{
    Success,
    Cancel,
    /// Waits for the payment until `ApprovePending`.
    Pending,
    Failure
};

/// The testers' store, with outcomes chosen beforehand. Purchases paid but not confirmed are kept in a file,
/// and delivered again at the next start, as a real store does after the game was killed.
class TestStore final : public PurchaseStore
{
public:
    /// The file of purchases not yet confirmed.
    explicit TestStore(std::string ledgerPath);

    void Initialize(StoreListener& listener, const std::vector<std::string>& productIds) override;
    std::optional<StoreProduct> Product(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const StorePurchase& purchase) override;

    /// The payment of the waiting purchase goes through, and the purchase is delivered.
    void ApprovePending();
    /// The store prices every product in that currency at that value; none by default, so the catalogue's own show.
    void SetPrice(std::string currency, double price);

    TestStoreOutcome outcome = TestStoreOutcome::Success;
    /// The start-up fails with this reason instead.
    std::optional<InitializationFailureReason> failInitialization;

private:
    struct Entry
    {
        StorePurchase purchase;
        bool approved = false;
    };

    void WriteLedger() const;
    std::string NewTransactionId();

    std::string ledgerPath;
    std::vector<Entry> ledger;
    std::vector<std::string> products;
    StoreListener* listener = nullptr;
    std::string priceCurrency;
    double price = -1.0;
    int nextTransaction = 1;
};

}
