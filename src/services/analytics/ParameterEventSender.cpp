/*
 * Translates game events into named parameter lists for the two event services. A method picks the
 * keys, passes its numbers and flags through Int, Number or Flag, and gives the list to Event,
 * which sends it over the link. Those three converters are where the textValues setting takes
 * effect, so a value put into the list without them has the same type for both services. Strings
 * need no conversion. Store purchases differ between the services, and their methods at the end
 * belong to the derived senders.
 */
#include "events/genie/GenieProgress.h"
#include "services/analytics/StatisticSenders.h"

#include "engine/base/EnumNames.h"

namespace game
{
// Gives 12 as the text "12" or as the int 12, depending on textValues. Both branches build a
// ServiceValue because a string and an int have no common type for the conditional operator.
ServiceValue ParameterEventSender::Int(int value) const
{
    return textValues ? ServiceValue(std::to_string(value)) : ServiceValue(value);
}

// The variant holds no float, so the typed form is widened to double. Widening keeps the float's
// rounding error and the text hides it: 0.1f becomes a double of about 0.100000001, but the text
// "0.1".
ServiceValue ParameterEventSender::Number(float value) const
{
    return textValues ? ServiceValue(FloatText(value)) : ServiceValue(static_cast<double>(value));
}

// The text form is capitalised, "True" or "False", so code that reads the reports must compare it
// exactly. The explicit std::string makes sure that the variant stores text and not a bool made
// from a character pointer.
ServiceValue ParameterEventSender::Flag(bool value) const
{
    return textValues ? ServiceValue(std::string(value ? "True" : "False")) : ServiceValue(value);
}

void ParameterEventSender::TutorialLocation(const std::string& eventName, const std::string& eventType,
                                            const std::string& eventStatus, float spentSeconds)
{
    ServiceParameters parameters{{"type", eventType}, {"status", eventStatus}};
    // A step that is just starting has no time to report, so whatever spentSeconds holds is
    // dropped. The comparison is exact: every status other than "start" gets a duration, which
    // with 2.5 seconds is "2.5" or 2.5.
    if (eventStatus != "start")
        parameters.emplace_back("duration", Number(spentSeconds));
    Event(eventName, std::move(parameters));
}

void ParameterEventSender::TutorialMatch(const std::string& eventName, const std::string& eventStatus, int eventLevel,
                                         int eventStep, float spentSeconds)
{
    // The status goes out under the key "type" here, while TutorialLocation sends its status under
    // "status".
    Event(eventName,
          {{"level", Int(eventLevel)}, {"type", eventStatus}, {"step", Int(eventStep)}, {"duration", Number(spentSeconds)}});
}

void ParameterEventSender::MissionComplete(const std::string& eventName, const std::string& id, int level, int cost)
{
    Event(eventName, {{"id", id}, {"level", Int(level)}, {"cost", Int(cost)}});
}

void ParameterEventSender::SelectItemInMission(const std::string& eventName, const std::string& id, int eventVariant)
{
    Event(eventName, {{"mission_id", id}, {"variant", Int(eventVariant)}});
}

void ParameterEventSender::LevelStart(const std::string& eventName, const std::string& source, int difficulty)
{
    Event(eventName, {{"step", "start"}, {"source", source}, {"difficulty", Int(difficulty)}});
}

void ParameterEventSender::LevelFinish(const std::string& eventName, const std::string& source, bool success, int difficulty,
                                       int duration, const Amounts& spent, const Amounts& earned)
{
    // These five entries are present in every finish report. The "step" value tells it from the
    // report of LevelStart, which may come under the same event name.
    ServiceParameters parameters{{"step", "finish"},
                                 {"difficulty", Int(difficulty)},
                                 {"source", source},
                                 {"success", Flag(success)},
                                 {"duration", Int(duration)}};
    // The prefixes keep a resource that was both spent and earned apart: Coins 90 spent and Coins
    // 40 earned give spentCoins 90 and earnedCoins 40. Empty amounts add nothing.
    for (const auto& [key, value] : spent)
        parameters.emplace_back("spent" + key, Int(value));
    for (const auto& [key, value] : earned)
        parameters.emplace_back("earned" + key, Int(value));
    Event(eventName, std::move(parameters));
}

void ParameterEventSender::LevelUp(const std::string& eventName, int /*level*/, const GameResources& resources)
{
    // The report consists of the resource entries alone, under their own keys; the level is not
    // among them.
    ServiceParameters parameters;
    for (const auto& [key, value] : resources.GetStringIntDictionary())
        parameters.emplace_back(key, Int(value));
    Event(eventName, std::move(parameters));
}

void ParameterEventSender::WindowOpened(const std::string& eventName, const std::string& source)
{
    Event(eventName, {{"source", source}});
}

void ParameterEventSender::MarketError(const std::string& eventName, int errorType, int initializationFailureReason)
{
    Event(eventName, {{"errorType", Int(errorType)}, {"initializationFailureReason", Int(initializationFailureReason)}});
}

void ParameterEventSender::PurchaseHearts(const std::string& /*purchaseId*/, const std::string& purchaseType,
                                          const std::string& /*purchaseCurrency*/, int /*purchaseAmount*/, int purchasePrice,
                                          int currentLevel)
{
    // The purchase type serves as the event name, since this call brings no separate one. Unlike
    // boosters and extra turns, hearts are not followed by an InAppPurchase report.
    Event(purchaseType, {{"level", Int(currentLevel)}, {"price", Int(purchasePrice)}});
}

void ParameterEventSender::InAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int purchaseAmount,
                                         int purchasePrice, const std::string& purchaseCurrency) const
{
    // The event name is fixed, so purchases of different things gather under one event and are
    // told apart by purchaseId and purchaseType.
    Event("InAppPurchase", {{"purchaseId", purchaseId},
                            {"purchaseType", purchaseType},
                            {"purchaseAmount", Int(purchaseAmount)},
                            {"purchasePrice", Int(purchasePrice)},
                            {"purchaseCurrency", purchaseCurrency}});
}

void ParameterEventSender::PurchaseBooster(const std::string& eventName, const std::string& source, const std::string& purchaseId,
                                           const std::string& purchaseType, const std::string& purchaseCurrency,
                                           int purchaseAmount, int purchasePrice, const std::string& level, int hearts)
{
    // One booster purchase makes two reports, in this order: the game event with its place and the
    // player's hearts, then the payment. Price and currency are found only in the second.
    Event(eventName, {{"type", purchaseId}, {"source", source}, {"level", level}, {"hearts", Int(hearts)}});
    InAppPurchase(purchaseId, purchaseType, purchaseAmount, purchasePrice, purchaseCurrency);
}

void ParameterEventSender::PurchaseExtraTurns(const std::string& eventName, int purchaseNum, const std::string& purchaseId,
                                              const std::string& purchaseType, const std::string& purchaseCurrency,
                                              int purchaseAmount, int purchasePrice, const std::string& currentLevel,
                                              int currentHearts, const GoalsStatistic& /*counters*/)
{
    // The number of the purchase goes out as "type". The level arrives as text and stays text for
    // both services, unlike the levels that pass through Int.
    Event(eventName, {{"type", Int(purchaseNum)}, {"level", currentLevel}, {"hearts", Int(currentHearts)}});
    InAppPurchase(purchaseId, purchaseType, purchaseAmount, purchasePrice, purchaseCurrency);
}

void ParameterEventSender::AccrualResource(const std::string& eventName, const std::string& currencyName, int amount,
                                           AccrualType accrualType)
{
    // Both services take the amount as text here.
    Event(eventName, {{"name", currencyName}, {"amount", std::to_string(amount)}, {"type", engine::EnumName(accrualType)}});
}

void ParameterEventSender::IntroEnded(const std::string& eventName, const std::string& skipStatus)
{
    Event(eventName, {{"skipped", skipStatus}});
}

void ParameterEventSender::AppLaunch(const std::string& eventName, const std::string& sound, const std::string& music,
                                     int session, int currentLevel, int lastMission, int currentCrystals, int currentCoins,
                                     int duration)
{
    // The order of the entries differs from that of the arguments: crystals come before coins in
    // the signature and after them here. All of these are plain ints, so the compiler would not
    // notice a swap.
    Event(eventName, {{"session", Int(session)},
                      {"duration", Int(duration)},
                      {"level", Int(currentLevel)},
                      {"mission", Int(lastMission)},
                      {"coins", Int(currentCoins)},
                      {"crystals", Int(currentCrystals)},
                      {"sound", sound},
                      {"music", music}});
}

void ParameterEventSender::FinishFirstLoading(const std::string& eventName, const std::map<std::string, float>& phases,
                                              int inBuildBundles, int maximumSimultaneouslyBundlesAtTime)
{
    ServiceParameters parameters;
    // The map is sorted by phase name, so equal sets of phases always give the entries in the same
    // order. Each phase name becomes a key with its seconds as the value; with no phases, the two
    // bundle numbers are still sent.
    for (const auto& [phase, seconds] : phases)
        parameters.emplace_back(phase, Number(seconds));
    parameters.emplace_back("inBuildBundles", Int(inBuildBundles));
    parameters.emplace_back("maximumBundlesAtTime", Int(maximumSimultaneouslyBundlesAtTime));
    Event(eventName, std::move(parameters));
}

void ParameterEventSender::GoToLevel(const std::string& eventName, int hearts, int crystals, float duration, int missions,
                                     const std::string& inputs, const std::string& openData)
{
    Event(eventName, {{"hearts", Int(hearts)},
                      {"crystals", Int(crystals)},
                      {"duration", Number(duration)},
                      {"missions", Int(missions)},
                      {"inputs", inputs},
                      {"openData", openData}});
}

void ParameterEventSender::EstimateClick(const std::string& eventName, int lastCompletedLevel)
{
    Event(eventName, {{"lastCompletedLevel", Int(lastCompletedLevel)}});
}

void ParameterEventSender::EstimateSkip(const std::string& eventName, int lastCompletedLevel)
{
    Event(eventName, {{"lastCompletedLevel", Int(lastCompletedLevel)}});
}

void ParameterEventSender::ShowRewardedVideo(const std::string& eventName, const std::string& level, bool success, int coins,
                                             const std::string& type, const std::string& networkName, int totalCount,
                                             const Amounts& counts)
{
    ServiceParameters parameters{{"level", level},  {"is_seccess", Flag(success)}, {"coins", Int(coins)},
                                 {"ad_type", type}, {"network_name", networkName}, {"total_counter", Int(totalCount)}};
    // These keys get no prefix, and the list does not merge equal keys. A counter named "coins"
    // would therefore stand beside the fixed "coins" entry and not replace it.
    for (const auto& [key, value] : counts)
        parameters.emplace_back(key, Int(value));
    Event(eventName, std::move(parameters));
}

void ParameterEventSender::PurchaseFailed(const std::string& eventName, const std::string& productStoreId, int failureReason)
{
    Event(eventName, {{"productStoreId", productStoreId}, {"failureReason", Int(failureReason)}});
}

void ParameterEventSender::Genie(const std::string& eventName, const GenieProgress& progress) const
{
    ServiceParameters parameters;
    // The progress object decides which keys are sent, so an entry added to its dictionary appears
    // in all five genie events without a change here.
    for (const auto& [key, value] : progress.GetStringIntDictionary())
        parameters.emplace_back(key, Int(value));
    Event(eventName, std::move(parameters));
}

void ParameterEventSender::ShowWindowGeniePlay(const std::string& eventName, const GenieProgress& progress)
{
    Genie(eventName, progress);
}

void ParameterEventSender::ShowWindowGenieRewards(const std::string& eventName, const GenieProgress& progress)
{
    Genie(eventName, progress);
}

void ParameterEventSender::ShowWindowGenieStart(const std::string& eventName, const GenieProgress& progress)
{
    Genie(eventName, progress);
}

void ParameterEventSender::GenieEventStarted(const std::string& eventName, const GenieProgress& progress)
{
    Genie(eventName, progress);
}

void ParameterEventSender::GenieEventStopped(const std::string& eventName, const GenieProgress& progress)
{
    Genie(eventName, progress);
}

void ParameterEventSender::LocationChangeObjectSelect(const std::string& eventName, const std::string& objName,
                                                      const std::string& previousVariant, const std::string& newVariant,
                                                      int level)
{
    Event(eventName,
          {{"objName", objName}, {"previousVariant", previousVariant}, {"newVariant", newVariant}, {"level", Int(level)}});
}

void ParameterEventSender::NewYearPreview(const std::string& eventName, int progress, int currency)
{
    Event(eventName, {{"progress", Int(progress)}, {"currency", Int(currency)}});
}

void ParameterEventSender::LocationChangeObjectCancel(const std::string& eventName, const std::string& objName,
                                                      const std::string& currentVariant, int level)
{
    Event(eventName, {{"objName", objName}, {"currentVariant", currentVariant}, {"level", Int(level)}});
}

void ParameterEventSender::LocationChangeObjectBuy(const std::string& eventName, const std::string& objName,
                                                   const std::string& variant, int cost, int level)
{
    Event(eventName, {{"objName", objName}, {"variant", variant}, {"cost", Int(cost)}, {"level", Int(level)}});
}

void ParameterEventSender::LocationChangeObjectBuyCancel(const std::string& eventName, const std::string& objName,
                                                         const std::string& variant, int cost, int level)
{
    // The entries match those of LocationChangeObjectBuy exactly, so only the event name tells a
    // cancelled purchase from a completed one.
    Event(eventName, {{"objName", objName}, {"variant", variant}, {"cost", Int(cost)}, {"level", Int(level)}});
}

void ParameterEventSender::GameTutorialStep(const std::string& eventName, int tutorialStep)
{
    Event(eventName, {{"step", Int(tutorialStep)}});
}

void ParameterEventSender::ErrorWindowOpen(const std::string& eventName, const std::string& loadStage)
{
    Event(eventName, {{"loadStage", loadStage}});
}

void AppsFlyerStatisticSender::PurchaseMarketItem(const std::string& eventName, const std::string& source,
                                                  const std::string& productId, const std::string& transactionId,
                                                  float productPrice, const std::string& isoCode)
{
    // The game's own event goes first and says where the purchase was made; the second report
    // carries the money under the service's reserved names. The transaction id appears only in the
    // second.
    Event(eventName, {{"id", productId}, {"destination", source}});
    // All values are texts already: the quantity is written as "1" and the price goes through
    // FloatText, so 4.99f is sent as "4.99". None of the converters is needed.
    Event("af_purchase", {{"af_content_id", productId},
                          {"af_content_type", "MarketItem"},
                          {"TransactionId", transactionId},
                          {"af_quantity", "1"},
                          {"af_revenue", FloatText(productPrice)},
                          {"af_currency", isoCode}});
}

void AppsFlyerStatisticSender::PurchaseSafe(const std::string& productId, const std::string& transactionId,
                                            int /*purchaseAmount*/, float productPrice, const std::string& isoCode)
{
    // Only the payment is reported, as this call brings neither an event name nor a source. The
    // content type "Safe" separates it from a market item with the same product id.
    Event("af_purchase", {{"af_content_id", productId},
                          {"af_content_type", "Safe"},
                          {"TransactionId", transactionId},
                          {"af_quantity", "1"},
                          {"af_revenue", FloatText(productPrice)},
                          {"af_currency", isoCode}});
}

void YandexStatisticSender::PurchaseMarketItem(const std::string& eventName, const std::string& source,
                                               const std::string& productId, const std::string& /*transactionId*/,
                                               float productPrice, const std::string& isoCode)
{
    Event(eventName, {{"id", productId}, {"destination", source}});
    // Revenue is a different kind of report from an event, so it goes straight to the link and not
    // through Event. It is named after the product, and its price is a double and its quantity an
    // int.
    link.Send("revenue", productId, {{"price", static_cast<double>(productPrice)}, {"quantity", 1}, {"currency", isoCode}});
}

void YandexStatisticSender::PurchaseSafe(const std::string& productId, const std::string& /*transactionId*/, int purchaseAmount,
                                         float productPrice, const std::string& isoCode)
{
    // The quantity comes from the caller here, where a market item always counts as one. No event
    // is sent beside the revenue.
    link.Send("revenue", productId,
              {{"price", static_cast<double>(productPrice)}, {"quantity", purchaseAmount}, {"currency", isoCode}});
}
}
