/*
 * Provides two stores that answer a StoreListener: one that refuses everything, and a test store
 * that plays out a chosen outcome. TestStore keeps unconfirmed purchases in a ledger, mirrored in
 * a file, from the moment of payment until ConfirmPendingPurchase(). Initialize() must come before
 * a purchase, as it sets the listener and the products on offer.
 */
#include "shop/store/PurchaseStore.h"

#include "engine/base/Console.h"

#include <fmt/format.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

namespace game
{

void AbsentStore::Initialize(StoreListener& storeListener, const std::vector<std::string>& /*productIds*/)
{
    listener = &storeListener;
    listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
}

void AbsentStore::InitiatePurchase(const std::string& id)
{
    // The empty transaction id tells the listener that there is nothing to confirm.
    if (listener)
        listener->OnPurchaseFailed({id, ""}, PurchaseFailureReason::PurchasingUnavailable);
}

TestStore::TestStore(std::string path) : ledgerPath(std::move(path))
{
    std::ifstream file(ledgerPath);
    Entry entry;
    // Fields are split at whitespace, so ids must not contain any. A missing file gives an empty
    // ledger, and reading stops at the first incomplete entry.
    while (file >> entry.purchase.productId >> entry.purchase.transactionId >> entry.approved)
        ledger.push_back(entry);
    nextTransaction += static_cast<int>(ledger.size());
}

void TestStore::Initialize(StoreListener& storeListener, const std::vector<std::string>& productIds)
{
    listener = &storeListener;
    if (failInitialization)
        return listener->OnInitializeFailed(*failInitialization);
    // Set before OnInitialized(), during which the controller already asks Product() for prices.
    products = productIds;
    listener->OnInitialized();
    // A payment that went through while the game was away is delivered now; one still waiting is not.
    const auto delivered = ledger;
    // Walks a copy, because ProcessPurchase() can confirm the purchase and so erase it from
    // `ledger` during the loop.
    for (const auto& entry : delivered)
        if (entry.approved)
            listener->ProcessPurchase(entry.purchase);
}

std::optional<StoreProduct> TestStore::Product(const std::string& id) const
{
    if (!listener || std::ranges::find(products, id) == products.end())
        return std::nullopt;
    return StoreProduct{id, true, price, priceCurrency};
}

void TestStore::InitiatePurchase(const std::string& id)
{
    if (!Product(id))
        return listener->OnPurchaseFailed({id, ""}, PurchaseFailureReason::ProductUnavailable);
    const StorePurchase purchase{id, NewTransactionId()};
    switch (outcome)
    {
    case TestStoreOutcome::Cancel:
        return listener->OnPurchaseFailed({id, ""}, PurchaseFailureReason::UserCancelled);
    case TestStoreOutcome::Failure:
        return listener->OnPurchaseFailed(purchase, PurchaseFailureReason::PaymentDeclined);
    case TestStoreOutcome::Pending:
        ledger.push_back({purchase, false});
        return WriteLedger();
    case TestStoreOutcome::Success:
        // Written down before delivery: if the game stops before confirming, the next Initialize()
        // delivers the purchase again.
        ledger.push_back({purchase, true});
        WriteLedger();
        return listener->ProcessPurchase(purchase);
    }
}

std::string TestStore::NewTransactionId()
{
    // Unique across starts, as a real store's are: the save tells a purchase granted once by its transaction.
    static std::random_device source;
    return fmt::format("test-{}-{:08x}{:08x}", nextTransaction++, source(), source());
}

void TestStore::ApprovePending()
{
    // Approves one purchase per call, the oldest that still waits.
    const auto waiting = std::ranges::find(ledger, false, &Entry::approved);
    if (waiting == ledger.end())
        return;
    waiting->approved = true;
    // Copied because the confirmation may erase the entry that `waiting` points to.
    const auto purchase = waiting->purchase;
    WriteLedger();
    if (listener)
        listener->ProcessPurchase(purchase);
}

void TestStore::ConfirmPendingPurchase(const StorePurchase& purchase)
{
    // Matched by transaction, so another purchase of the same product stays. A declined payment
    // was never entered, and nothing is erased for it.
    std::erase_if(ledger, [&](const Entry& entry) { return entry.purchase.transactionId == purchase.transactionId; });
    WriteLedger();
}

void TestStore::SetPrice(std::string currency, double value)
{
    priceCurrency = std::move(currency);
    price = value;
}

void TestStore::WriteLedger() const
{
    // The error is dropped here because a missing folder makes the file fail to open, which is
    // reported below.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(ledgerPath).parent_path(), ignored);
    std::ofstream file(ledgerPath, std::ios::trunc);
    for (const auto& entry : ledger)
        file << entry.purchase.productId << ' ' << entry.purchase.transactionId << ' ' << entry.approved << '\n';
    if (!file)
        Console::Error("The test store cannot write " + ledgerPath);
}

}
