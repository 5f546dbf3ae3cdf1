/*
 * Translates the game's events into named parameter lists and passes them to the DevToDev service.
 * Most methods build one custom event through Custom, while levels, payments, accruals, user data
 * and the referral go through link.Send under a kind of their own. A purchase may take both paths:
 * a custom event with the game's circumstances, then a payment with the amount or price. The
 * methods keep no state between calls, so the parameter names written here are what ties an event
 * to its statistics.
 */
#include "events/genie/GenieProgress.h"
#include "services/analytics/StatisticSenders.h"

#include "engine/base/EnumNames.h"

#include <fmt/format.h>

namespace game
{
namespace
{
// Makes one parameter from each entry, under the entry's own key. An empty set gives an empty
// list, and the event is still sent by its callers.
ServiceParameters Parameters(const StatisticSenderHandle::Amounts& amounts)
{
    ServiceParameters parameters;
    for (const auto& [key, value] : amounts)
        parameters.emplace_back(key, value);
    return parameters;
}

// Adds to a list that already has entries. The prefix keeps two sets with the same keys apart:
// with "spent." a key "coins" becomes "spent.coins".
void Append(ServiceParameters& to, const std::string& prefix, const StatisticSenderHandle::Amounts& amounts)
{
    for (const auto& [key, value] : amounts)
        to.emplace_back(prefix + key, value);
}
}

// The duration is only meaningful once something has been going on, so it depends on the status:
// "start" gives type and status, and any other status, with 12.5 seconds, also gives duration
// 12.5.
void DevToDevStatisticSender::TutorialLocation(const std::string& eventName, const std::string& eventType,
                                               const std::string& eventStatus, float spentSeconds)
{
    ServiceParameters parameters{{"type", eventType}, {"status", eventStatus}};
    // The comparison is exact and minds the case, so "Start" would be sent with a duration.
    if (eventStatus != "start")
        parameters.emplace_back("duration", static_cast<double>(spentSeconds));
    Custom(eventName, std::move(parameters));
}

// The status goes out under "type" here, whereas TutorialLocation uses "status" for it and "type"
// for the tutorial. The duration is sent for every status, the beginning included.
void DevToDevStatisticSender::TutorialMatch(const std::string& eventName, const std::string& eventStatus, int eventLevel,
                                            int eventStep, float spentSeconds)
{
    Custom(eventName,
           {{"level", eventLevel}, {"type", eventStatus}, {"step", eventStep}, {"duration", static_cast<double>(spentSeconds)}});
}

// The id is the mission's name as the controller got it, and the cost is the controller's price.
void DevToDevStatisticSender::MissionComplete(const std::string& eventName, const std::string& id, int level, int cost)
{
    Custom(eventName, {{"id", id}, {"level", level}, {"cost", cost}});
}

void DevToDevStatisticSender::SelectItemInMission(const std::string& eventName, const std::string& id, int eventVariant)
{
    Custom(eventName, {{"mission_id", id}, {"variant", eventVariant}});
}

// Goes out as the start of a progression and not as a custom event. LevelFinish sends the matching
// end, and both carry the source and the difficulty under the same names.
void DevToDevStatisticSender::LevelStart(const std::string& eventName, const std::string& source, int difficulty)
{
    link.Send("progressionStart", eventName, {{"source", source}, {"difficulty", difficulty}});
}

// Closes the progression with its result and duration, followed by what was spent and earned, all
// in one flat list.
void DevToDevStatisticSender::LevelFinish(const std::string& eventName, const std::string& source, bool success, int difficulty,
                                          int duration, const StatisticSenderHandle::Amounts& spent,
                                          const StatisticSenderHandle::Amounts& earned)
{
    // The location's spent and earned maps go as they are, under their own names.
    ServiceParameters parameters{{"difficulty", difficulty}, {"source", source}, {"success", success}, {"duration", duration}};
    // A resource can be both spent and earned in one level. The two prefixes keep "spent.coins"
    // and "earned.coins" as separate parameters where plain keys would collide.
    Append(parameters, "spent.", spent);
    Append(parameters, "earned.", earned);
    link.Send("progressionEnd", eventName, std::move(parameters));
}

// The event name is left unused and the message has an empty name, as its kind alone says what it
// is. The level comes first, then each resource under its own key, so the record shows what the
// player owned on reaching the level.
void DevToDevStatisticSender::LevelUp(const std::string& /*eventName*/, int level, const GameResources& resources)
{
    ServiceParameters parameters{{"level", level}};
    for (const auto& [key, value] : resources.GetStringIntDictionary())
        parameters.emplace_back(key, value);
    link.Send("levelUp", "", std::move(parameters));
}

void DevToDevStatisticSender::WindowOpened(const std::string& eventName, const std::string& source)
{
    Custom(eventName, {{"source", source}});
}

// Both numbers are always sent. The controller passes -1 as the reason when there is none, so -1
// in the statistics means no reason and is not a code from the store.
void DevToDevStatisticSender::MarketError(const std::string& eventName, int errorType, int initializationFailureReason)
{
    Custom(eventName, {{"errorType", errorType}, {"initializationFailureReason", initializationFailureReason}});
}

// The common payment step for hearts, boosters and extra turns. It records what was bought with
// the game's own currency, while real money goes out as "realPayment". The purchase id names the
// message, and the type, amount, price and currency are its parameters.
void DevToDevStatisticSender::VirtualPurchase(const std::string& purchaseId, const std::string& purchaseType, int purchaseAmount,
                                              int purchasePrice, const std::string& purchaseCurrency) const
{
    link.Send("virtualCurrencyPayment", purchaseId,
              {{"type", purchaseType}, {"amount", purchaseAmount}, {"price", purchasePrice}, {"currency", purchaseCurrency}});
}

// No event name is passed in, so the purchase type doubles as one: the controller's call gives a
// custom event "PurchaseHearts" with the level, then a payment for "Hearts". The level is in the
// first message only.
void DevToDevStatisticSender::PurchaseHearts(const std::string& purchaseId, const std::string& purchaseType,
                                             const std::string& purchaseCurrency, int purchaseAmount, int purchasePrice,
                                             int currentLevel)
{
    Custom(purchaseType, {{"level", currentLevel}});
    VirtualPurchase(purchaseId, purchaseType, purchaseAmount, purchasePrice, purchaseCurrency);
}

// The word "type" means two things here. In the custom event it holds the purchase id, which is
// the booster's name; in the payment it holds the purchase type, the same for all boosters.
void DevToDevStatisticSender::PurchaseBooster(const std::string& eventName, const std::string& source,
                                              const std::string& purchaseId, const std::string& purchaseType,
                                              const std::string& purchaseCurrency, int purchaseAmount, int purchasePrice,
                                              const std::string& level, int hearts)
{
    Custom(eventName, {{"type", purchaseId}, {"source", source}, {"level", level}, {"hearts", hearts}});
    VirtualPurchase(purchaseId, purchaseType, purchaseAmount, purchasePrice, purchaseCurrency);
}

// Sends the purchase's number and the state of the goals as a custom event, then the payment. The
// custom event's "type" is the number itself, while the payment is named by the id built from it,
// such as "ExtraTurns_2".
void DevToDevStatisticSender::PurchaseExtraTurns(const std::string& eventName, int purchaseNum, const std::string& purchaseId,
                                                 const std::string& purchaseType, const std::string& purchaseCurrency,
                                                 int purchaseAmount, int purchasePrice, const std::string& currentLevel,
                                                 int currentHearts, const GoalsStatistic& counters)
{
    ServiceParameters parameters{{"type", purchaseNum}, {"level", currentLevel}, {"hearts", currentHearts}};
    // Without usable goals the event still goes out, just with no goal parameters, and the payment
    // follows as usual.
    if (counters.NotNullAndEmpty())
    {
        // Goals are counted from 1 in the names. Goals left of 3 and 0 with totals of 10 and 5
        // give Goal_1_Left 3, Goal_2_Left 0, Goal_1_Total 10 and Goal_2_Total 5. Each list has a
        // loop bounded by its own size, so lists of unequal length are not read past their ends.
        for (std::size_t i = 0; i < counters.goalsLeft.size(); ++i)
            parameters.emplace_back(fmt::format("Goal_{}_Left", i + 1), counters.goalsLeft[i]);
        for (std::size_t i = 0; i < counters.goalsTotal.size(); ++i)
            parameters.emplace_back(fmt::format("Goal_{}_Total", i + 1), counters.goalsTotal[i]);
    }
    Custom(eventName, std::move(parameters));
    VirtualPurchase(purchaseId, purchaseType, purchaseAmount, purchasePrice, purchaseCurrency);
}

// Two messages again: the custom event tells which product was bought and from which view, under
// "destination", and the real payment carries the transaction, price and currency. The product id
// appears in both and links them.
void DevToDevStatisticSender::PurchaseMarketItem(const std::string& eventName, const std::string& source,
                                                 const std::string& productId, const std::string& transactionId,
                                                 float productPrice, const std::string& isoCode)
{
    Custom(eventName, {{"id", productId}, {"destination", source}});
    link.Send("realPayment", productId,
              {{"transactionId", transactionId}, {"price", static_cast<double>(productPrice)}, {"currency", isoCode}});
}

// Sends the real payment alone, with no custom event beside it. The number of coins bought is not
// reported.
void DevToDevStatisticSender::PurchaseSafe(const std::string& productId, const std::string& transactionId, int /*purchaseAmount*/,
                                           float productPrice, const std::string& isoCode)
{
    link.Send("realPayment", productId,
              {{"transactionId", transactionId}, {"price", static_cast<double>(productPrice)}, {"currency", isoCode}});
}

// The currency's name identifies the message, so the event name with its "Accrual_" prefix goes
// unused. The accrual type is sent as its number; reordering that enum would change the meaning of
// new records against old ones.
void DevToDevStatisticSender::AccrualResource(const std::string& /*eventName*/, const std::string& currencyName, int amount,
                                              AccrualType accrualType)
{
    link.Send("currencyAccrual", currencyName, {{"amount", amount}, {"type", static_cast<int>(accrualType)}});
}

// The value under "skipped" is a word, "skipped" or "watched", and not a yes or no.
void DevToDevStatisticSender::IntroEnded(const std::string& eventName, const std::string& skipStatus)
{
    Custom(eventName, {{"skipped", skipStatus}});
}

// The list is ordered differently from the arguments, with coins ahead of crystals here and behind
// them there. What counts is that each name stands next to its own value, so check the pairs and
// not the positions when adding one.
void DevToDevStatisticSender::AppLaunch(const std::string& eventName, const std::string& sound, const std::string& music,
                                        int session, int currentLevel, int lastMission, int currentCrystals, int currentCoins,
                                        int duration)
{
    Custom(eventName, {{"session", session},
                       {"duration", duration},
                       {"level", currentLevel},
                       {"mission", lastMission},
                       {"coins", currentCoins},
                       {"crystals", currentCrystals},
                       {"sound", sound},
                       {"music", music}});
}

// Each loading phase becomes a parameter of its own, named after the phase and holding its
// seconds. A std::map is walked in key order, so the phases are listed by name and not in the
// order they ran. The two bundle counts come last, and are present even when there are no phases.
void DevToDevStatisticSender::FinishFirstLoading(const std::string& eventName, const std::map<std::string, float>& phases,
                                                 int inBuildBundles, int maximumSimultaneouslyBundlesAtTime)
{
    ServiceParameters parameters;
    for (const auto& [phase, seconds] : phases)
        parameters.emplace_back(phase, static_cast<double>(seconds));
    parameters.emplace_back("inBuildBundles", inBuildBundles);
    parameters.emplace_back("maximumBundlesAtTime", maximumSimultaneouslyBundlesAtTime);
    Custom(eventName, std::move(parameters));
}

// The flags are sent as the numbers 1 and 0, unlike the success flag in LevelFinish, which stays a
// bool.
void DevToDevStatisticSender::StartBundlesDownloading(const std::string& eventName, bool cached, bool firstLoading)
{
    Custom(eventName, {{"cached", cached ? 1 : 0}, {"first_loading", firstLoading ? 1 : 0}});
}

// Uses the same names and numbers as StartBundlesDownloading, so a start and its finish can be
// matched by both flags.
void DevToDevStatisticSender::FinishBundlesDownloading(const std::string& eventName, bool cached, bool firstLoading)
{
    Custom(eventName, {{"cached", cached ? 1 : 0}, {"first_loading", firstLoading ? 1 : 0}});
}

// The duration is widened from float to double, as is done with each float in this file. The value
// stays the same, but the float's rounding may become visible: 0.1 as a float reads as about
// 0.100000001 afterwards.
void DevToDevStatisticSender::GoToLevel(const std::string& eventName, int hearts, int crystals, float duration, int missions,
                                        const std::string& inputs, const std::string& openData)
{
    Custom(eventName, {{"hearts", hearts},
                       {"crystals", crystals},
                       {"duration", static_cast<double>(duration)},
                       {"missions", missions},
                       {"inputs", inputs},
                       {"openData", openData}});
}

void DevToDevStatisticSender::EstimateClick(const std::string& eventName, int lastCompletedLevel)
{
    Custom(eventName, {{"lastCompletedLevel", lastCompletedLevel}});
}

// Has the same single parameter as EstimateClick, so the two can be compared level by level
// through their event names.
void DevToDevStatisticSender::EstimateSkip(const std::string& eventName, int lastCompletedLevel)
{
    Custom(eventName, {{"lastCompletedLevel", lastCompletedLevel}});
}

// Every value in this event is a text, the numbers and the result too: 5 coins go out as "5" and a
// success as "True". A counter added here should be turned into a text as well, to keep the event
// uniform.
void DevToDevStatisticSender::ShowRewardedVideo(const std::string& eventName, const std::string& level, bool success, int coins,
                                                const std::string& type, const std::string& networkName, int totalCount,
                                                const StatisticSenderHandle::Amounts& counts)
{
    ServiceParameters parameters{{"level", level},
                                 {"is_seccess", std::string(success ? "True" : "False")},
                                 {"coins", std::to_string(coins)},
                                 {"ad_type", type},
                                 {"network_name", networkName},
                                 {"total_counter", std::to_string(totalCount)}};
    // The caller's counters join the same list under their own keys, so those keys must differ
    // from the six fixed names above.
    for (const auto& [key, value] : counts)
        parameters.emplace_back(key, std::to_string(value));
    Custom(eventName, std::move(parameters));
}

// Sends one property of the player instead of an event. The key is given twice, as the message's
// name and as the name of its only parameter. The value is taken by copy and then moved into the
// list.
void DevToDevStatisticSender::UserData(const std::string& key, ServiceValue value) const
{
    // The library keeps user data only for an active user, which it never has without the library.
    link.Send("userData", key, {{key, std::move(value)}});
}

// Uses the attribution values in two ways: each becomes a property of the player, and four of them
// are also gathered into one referral message sent at the end. A dictionary holding just
// media_source "Organic" gives one property and a referral with source "Organic".
void DevToDevStatisticSender::SetConversionData(const ConversionData& conversionDataDict)
{
    ServiceParameters referral;
    for (const auto& [key, value] : conversionDataDict)
    {
        // Stands before the switch so that it runs for every key, including those the referral has
        // no place for.
        UserData(engine::EnumName(key), value);
        switch (key)
        {
        case ConversionKey::media_source:
            referral.emplace_back("source", value);
            break;
        case ConversionKey::campaign:
            referral.emplace_back("campaign", value);
            break;
        // The referral has names of its own, so the ad set goes out as "content" and the ad group
        // below as "subadgroup". The player's properties keep the enum's names.
        case ConversionKey::adset:
            referral.emplace_back("content", value);
            break;
        case ConversionKey::adgroup:
            referral.emplace_back("subadgroup", value);
            break;
        // Keys such as adgroup_id end here; they are already sent as properties and add nothing to
        // the referral.
        default:
            break;
        }
    }
    // With none of the four keys present there is no referral to report, so no empty one is sent.
    if (!referral.empty())
        link.Send("referral", "", std::move(referral));
}

// The id is kept as a property of the player under "server_uid", not sent as an event.
void DevToDevStatisticSender::SetPlayerId(int playerId)
{
    UserData("server_uid", playerId);
}

// Two separate properties, each in its own message, as UserData carries one value at a time.
void DevToDevStatisticSender::SetPlayerQuality(const std::string& bundlePack, int ram)
{
    UserData("bundle_pack", bundlePack);
    UserData("ram", ram);
}

// The reason is the bare number handed to the controller; it isn't turned into a name here.
void DevToDevStatisticSender::PurchaseFailed(const std::string& eventName, const std::string& productStoreId, int failureReason)
{
    Custom(eventName, {{"productStoreId", productStoreId}, {"failureReason", failureReason}});
}

// The common body of the five genie events. It flattens the progress into one parameter per entry,
// so a value added to the progress dictionary is reported by all five without a change here. As
// the lists are alike, the event name alone tells the events apart.
void DevToDevStatisticSender::Genie(const std::string& eventName, const GenieProgress& progress) const
{
    ServiceParameters parameters;
    for (const auto& [key, value] : progress.GetStringIntDictionary())
        parameters.emplace_back(key, value);
    Custom(eventName, std::move(parameters));
}

void DevToDevStatisticSender::ShowWindowGeniePlay(const std::string& eventName, const GenieProgress& progress)
{
    Genie(eventName, progress);
}

void DevToDevStatisticSender::ShowWindowGenieRewards(const std::string& eventName, const GenieProgress& progress)
{
    Genie(eventName, progress);
}

void DevToDevStatisticSender::ShowWindowGenieStart(const std::string& eventName, const GenieProgress& progress)
{
    Genie(eventName, progress);
}

void DevToDevStatisticSender::GenieEventStarted(const std::string& eventName, const GenieProgress& progress)
{
    Genie(eventName, progress);
}

void DevToDevStatisticSender::GenieEventStopped(const std::string& eventName, const GenieProgress& progress)
{
    Genie(eventName, progress);
}

// Both variants are sent, so a record shows the change by itself without a look at earlier events.
// The level is the one the controller added.
void DevToDevStatisticSender::LocationChangeObjectSelect(const std::string& eventName, const std::string& objName,
                                                         const std::string& previousVariant, const std::string& newVariant,
                                                         int level)
{
    Custom(eventName, {{"objName", objName}, {"previousVariant", previousVariant}, {"newVariant", newVariant}, {"level", level}});
}

void DevToDevStatisticSender::NewYearPreview(const std::string& eventName, int progress, int currency)
{
    Custom(eventName, {{"progress", progress}, {"currency", currency}});
}

void DevToDevStatisticSender::LocationChangeObjectCancel(const std::string& eventName, const std::string& objName,
                                                         const std::string& currentVariant, int level)
{
    Custom(eventName, {{"objName", objName}, {"currentVariant", currentVariant}, {"level", level}});
}

void DevToDevStatisticSender::LocationChangeObjectBuy(const std::string& eventName, const std::string& objName,
                                                      const std::string& variant, int cost, int level)
{
    Custom(eventName, {{"objName", objName}, {"variant", variant}, {"cost", cost}, {"level", level}});
}

// Keeps the parameter names of LocationChangeObjectBuy, cost included, so bought and called-off
// choices can be set against each other. A change to one list belongs in the other too.
void DevToDevStatisticSender::LocationChangeObjectBuyCancel(const std::string& eventName, const std::string& objName,
                                                            const std::string& variant, int cost, int level)
{
    Custom(eventName, {{"objName", objName}, {"variant", variant}, {"cost", cost}, {"level", level}});
}

void DevToDevStatisticSender::ErrorWindowOpen(const std::string& eventName, const std::string& loadStage)
{
    Custom(eventName, {{"loadStage", loadStage}});
}

// All parameter names come from the caller's dictionary and none is added here, so the caller
// alone decides what the event holds.
void DevToDevStatisticSender::ImportSaveConfirm(const std::string& eventName, const StatisticSenderHandle::Amounts& dict)
{
    Custom(eventName, Parameters(dict));
}

// Handles its dictionary just as ImportSaveConfirm does; the player's answer shows in the event
// name only.
void DevToDevStatisticSender::ImportSaveCancel(const std::string& eventName, const StatisticSenderHandle::Amounts& dict)
{
    Custom(eventName, Parameters(dict));
}
}
