// The events of the shop, the purchases and the currencies.
#include "services/UniversalAnalyticsController.h"

#include "engine/base/EnumNames.h"

namespace game
{
namespace
{
/// The store's status of an error in its start-up, the only one that comes with a reason.
constexpr int initializationError = 1;
// Fills the reason's place when there is none to give, so that the senders can take a plain int
// instead of an optional.
constexpr int noReason = -1;
}

// Opening the market and opening either special offer all go through the sender's WindowOpened.
// The event name tells the windows apart, and the source is "user" or "system".
void UniversalAnalyticsController::MarketOpened(bool byUser) const
{
    for (const auto& sender : analytics())
        sender->WindowOpened("Open_Market", byUser ? "user" : "system");
}

// Reports the store's status along with a reason that counts for a start-up error only. A reason
// left over from an earlier failure is therefore not attached to another status.
void UniversalAnalyticsController::MarketError(int status, std::optional<int> lastInitializationFailureReason) const
{
    // With status 1 and a stored reason of 3 the result is 3; with status 1 and no stored reason
    // it is -1; with status 2 it is -1 even if 3 is stored. The optional is tested before it is
    // read, so an empty one is never dereferenced.
    const int reason =
        status == initializationError && lastInitializationFailureReason ? *lastInitializationFailureReason : noReason;
    for (const auto& sender : analytics())
        sender->MarketError("Error_Market", status, reason);
}

void UniversalAnalyticsController::MarketMoreButtonClick() const
{
    for (const auto& sender : analytics())
        sender->MarketMoreButtonClick("Click_MoreButton_Market");
}

void UniversalAnalyticsController::SpecialOfferOpened(bool byUser) const
{
    for (const auto& sender : analytics())
        sender->WindowOpened("Open_SpecialOffer", byUser ? "user" : "system");
}

void UniversalAnalyticsController::SpecialOfferHelloweenOpened(bool byUser) const
{
    for (const auto& sender : analytics())
        sender->WindowOpened("Open_SpecialOfferHelloween", byUser ? "user" : "system");
}

// The flag becomes "mainView" or "wideView" and moves to the front, ahead of the product. The
// price is in the real currency named by isoCode, not in the game's coins.
void UniversalAnalyticsController::PurchaseMarketItem(const std::string& productId, const std::string& transactionId,
                                                      float productPrice, const std::string& isoCode, bool isFromMainView) const
{
    for (const auto& sender : analytics())
        sender->PurchaseMarketItem("Purchase_Market_Item", isFromMainView ? "mainView" : "wideView", productId, transactionId,
                                   productPrice, isoCode);
}

// Sends the fixed text "Safe" as the product's id. The transaction id goes ahead of the coins, the
// reverse of the order here. The whole-number price is cast to float because the sender takes one,
// and a float holds whole numbers exactly up to 16777216.
void UniversalAnalyticsController::PurchaseSafe(int coinsBought, const std::string& transactionId, int productPrice,
                                                const std::string& isoCode) const
{
    for (const auto& sender : analytics())
        sender->PurchaseSafe("Safe", transactionId, coinsBought, static_cast<float>(productPrice), isoCode);
}

void UniversalAnalyticsController::PurchaseFailed(const std::string& productStoreId, int failureReason) const
{
    for (const auto& sender : analytics())
        sender->PurchaseFailed("Purchase_Failed", productStoreId, failureReason);
}

// The three texts are, in order, the purchase's id, its type and the currency paid with. There is
// no separate event name in this call; DevToDevStatisticSender uses the type as one.
void UniversalAnalyticsController::PurchaseHearts(int purchaseAmount, int purchasePrice, int currentLevel) const
{
    for (const auto& sender : analytics())
        sender->PurchaseHearts("Hearts", "PurchaseHearts", "Coins", purchaseAmount, purchasePrice, currentLevel);
}

// The booster's name serves as the purchase id. "PurchaseBooster" is passed twice on purpose,
// first as the event name and later as the purchase type. The level is a text here, while
// PurchaseHearts takes an int.
void UniversalAnalyticsController::PurchaseBooster(Boosters booster, const std::string& source, int purchaseAmount,
                                                   int purchasePrice, const std::string& currentLevel, int currentHearts) const
{
    const std::string name = engine::EnumName(booster);
    for (const auto& sender : analytics())
        sender->PurchaseBooster("PurchaseBooster", source, name, "PurchaseBooster", "Coins", purchaseAmount, purchasePrice,
                                currentLevel, currentHearts);
}

// The purchase number is sent twice, as a number and within the id: 2 gives the id "ExtraTurns_2".
// Purchases of different numbers are thus different items in the payment statistics.
void UniversalAnalyticsController::PurchaseExtraTurns(int purchaseNum, int purchaseAmount, int purchasePrice,
                                                      const std::string& currentLevel, int currentHearts,
                                                      const std::vector<int>& goalsLeft, const std::vector<int>& goalsTotal) const
{
    // Both lists are put together once, before the loop, with the goals left first and the totals
    // second. They have the same type, so a swap would compile.
    const GoalsStatistic goals{goalsLeft, goalsTotal};
    for (const auto& sender : analytics())
        sender->PurchaseExtraTurns("PurchaseExtraTurns", purchaseNum, "ExtraTurns_" + std::to_string(purchaseNum),
                                   "PurchaseExtraTurns", "Coins", purchaseAmount, purchasePrice, currentLevel, currentHearts,
                                   goals);
}

// The resource's name is used for the event name and the currency: a resource named "Coins" would
// give "Accrual_Coins" and "Coins". A sender can use either one; DevToDevStatisticSender takes the
// plain name.
void UniversalAnalyticsController::AccrualResource(GameResources::Resource resource, int amount, AccrualType accrualType) const
{
    const std::string name = engine::EnumName(resource);
    for (const auto& sender : analytics())
        sender->AccrualResource("Accrual_" + name, name, amount, accrualType);
}

// The extra counts are handed on as a set of named numbers, so a caller can add a counter without
// a change to this method.
void UniversalAnalyticsController::ShowRewardedVideo(const std::string& level, bool success, int coins, const std::string& type,
                                                     const std::string& networkName, int totalCount,
                                                     const StatisticSenderHandle::Amounts& counts) const
{
    for (const auto& sender : analytics())
        sender->ShowRewardedVideo("ad_show", level, success, coins, type, networkName, totalCount, counts);
}
}
