/*
 * Declares the senders through which the game's statistics calls reach four analytics services. A
 * caller works with the common interface; each sender turns a call into zero, one or more reports
 * and passes them to the ServiceLink it owns, which names the service. Two of the services share a
 * base class and differ in how values are typed and how store purchases are reported. The senders
 * keep no record of earlier calls, so a repeated call gives a repeated report, and they report in
 * the order in which they are called.
 */
#pragma once

#include "services/StatisticSenderHandle.h"
#include "services/analytics/ServiceLink.h"

namespace game
{
/// The common form of the two event services: each event goes out as a name with a list of parameters. One service
/// takes its values as texts only, the other keeps numbers and flags as they are.
class ParameterEventSender : public StatisticSenderHandle
{
public:
    // The service name labels every report sent over the link. The flag is set once and has no
    // setter, so a sender never mixes the two ways of writing values. ServiceName and the two
    // store purchase methods are left to the derived classes.
    ParameterEventSender(const std::string& service, bool textValues) : link(service), textValues(textValues) {}

    std::string UserId() const override { return link.UserId(); }
    // Sends a report of its own kind, "start", and not an event. It sets no flag, so the other
    // methods neither check for it nor wait for it.
    void Init() override { link.Send("start", "start"); }
    // The status decides the contents: a "start" goes out without a duration, any other status
    // with one.
    void TutorialLocation(const std::string& eventName, const std::string& eventType, const std::string& eventStatus,
                          float spentSeconds) override;
    void TutorialMatch(const std::string& eventName, const std::string& eventStatus, int eventLevel, int eventStep,
                       float spentSeconds) override;
    void MissionComplete(const std::string& eventName, const std::string& id, int level, int cost) override;
    void SelectItemInMission(const std::string& eventName, const std::string& id, int eventVariant) override;
    void LevelStart(const std::string& eventName, const std::string& source, int difficulty) override;
    // The duration is a whole number here, while the tutorial and GoToLevel calls take theirs as a
    // float. The amounts are added to the report one entry per resource.
    void LevelFinish(const std::string& eventName, const std::string& source, bool success, int difficulty, int duration,
                     const Amounts& spent, const Amounts& earned) override;
    // Sends the resources the player holds, with a key for each; a new resource in the dictionary
    // appears in the report by itself.
    void LevelUp(const std::string& eventName, int level, const GameResources& resources) override;
    void WindowOpened(const std::string& eventName, const std::string& source) override;
    void MarketError(const std::string& eventName, int errorType, int initializationFailureReason) override;
    void MarketMoreButtonClick(const std::string& eventName) override { Event(eventName); }
    // The first argument is a purchase id and not an event name as in most of the methods around
    // it. The event is named after purchaseType.
    void PurchaseHearts(const std::string& purchaseId, const std::string& purchaseType, const std::string& purchaseCurrency,
                        int purchaseAmount, int purchasePrice, int currentLevel) override;
    // Sends two reports, the game event and then the common InAppPurchase event, so a listener
    // that counts reports sees two for one booster.
    void PurchaseBooster(const std::string& eventName, const std::string& source, const std::string& purchaseId,
                         const std::string& purchaseType, const std::string& purchaseCurrency, int purchaseAmount,
                         int purchasePrice, const std::string& level, int hearts) override;
    // Follows the same two-report pattern as PurchaseBooster. The goal counters are accepted for
    // the sake of the interface and not sent.
    void PurchaseExtraTurns(const std::string& eventName, int purchaseNum, const std::string& purchaseId,
                            const std::string& purchaseType, const std::string& purchaseCurrency, int purchaseAmount,
                            int purchasePrice, const std::string& currentLevel, int currentHearts,
                            const GoalsStatistic& counters) override;
    // The one numeric argument that does not depend on textValues: the amount is text for either
    // service.
    void AccrualResource(const std::string& eventName, const std::string& currencyName, int amount,
                         AccrualType accrualType) override;
    void IntroEnded(const std::string& eventName, const std::string& skipStatus) override;
    void AppLaunch(const std::string& eventName, const std::string& sound, const std::string& music, int session,
                   int currentLevel, int lastMission, int currentCrystals, int currentCoins, int duration) override;
    void StartFirstLoading(const std::string& eventName) override { Event(eventName); }
    // The phase names become parameter keys, so the caller that names a phase also decides what
    // the services see.
    void FinishFirstLoading(const std::string& eventName, const std::map<std::string, float>& phases, int inBuildBundles,
                            int maximumSimultaneouslyBundlesAtTime) override;
    // The finer stages of loading are not reported to these two services, so the six methods from
    // here on do nothing. Only the start and the finish of the first loading go out.
    void StartBundlesDownloading(const std::string&, bool, bool) override {}
    void FinishBundlesDownloading(const std::string&, bool, bool) override {}
    void StartObjectsCaching(const std::string&) override {}
    void FinishObjectsCaching(const std::string&) override {}
    void StartMapInitialization(const std::string&) override {}
    void FinishMapInitialization(const std::string&) override {}
    void GoToLevel(const std::string& eventName, int hearts, int crystals, float duration, int missions,
                   const std::string& inputs, const std::string& openData) override;
    void EstimateClick(const std::string& eventName, int lastCompletedLevel) override;
    void EstimateSkip(const std::string& eventName, int lastCompletedLevel) override;
    // The entries in counts are added beside the fixed ones under their own names, so they should
    // not reuse a fixed key.
    void ShowRewardedVideo(const std::string& eventName, const std::string& level, bool success, int coins,
                           const std::string& type, const std::string& networkName, int totalCount,
                           const Amounts& counts) override;
    // Attribution data, the player id, the device quality and the Facebook connection cause no
    // report in these two services.
    void SetConversionData(const ConversionData&) override {}
    void SetPlayerId(int) override {}
    void SetPlayerQuality(const std::string&, int) override {}
    void ConnectFacebook() override {}
    void PurchaseFailed(const std::string& eventName, const std::string& productStoreId, int failureReason) override;
    // The five genie methods send the same parameters, so the event name given by the caller is
    // all that separates them.
    void ShowWindowGeniePlay(const std::string& eventName, const GenieProgress& progress) override;
    void ShowWindowGenieRewards(const std::string& eventName, const GenieProgress& progress) override;
    void ShowWindowGenieStart(const std::string& eventName, const GenieProgress& progress) override;
    void GenieEventStarted(const std::string& eventName, const GenieProgress& progress) override;
    void GenieEventStopped(const std::string& eventName, const GenieProgress& progress) override;
    void LocationChangeObjectSelect(const std::string& eventName, const std::string& objName, const std::string& previousVariant,
                                    const std::string& newVariant, int level) override;
    void NewYearPreview(const std::string& eventName, int progress, int currency) override;
    void LocationChangeObjectCancel(const std::string& eventName, const std::string& objName, const std::string& currentVariant,
                                    int level) override;
    void LocationChangeObjectBuy(const std::string& eventName, const std::string& objName, const std::string& variant, int cost,
                                 int level) override;
    // Takes the same arguments in the same order as LocationChangeObjectBuy; a caller that passes
    // the wrong event name makes the two indistinguishable.
    void LocationChangeObjectBuyCancel(const std::string& eventName, const std::string& objName, const std::string& variant,
                                       int cost, int level) override;
    // Start, finish and skip carry no parameters, so the event name alone says which of them
    // happened. Only GameTutorialStep adds a number.
    void GameTutorialStart(const std::string& eventName) override { Event(eventName); }
    void GameTutorialStep(const std::string& eventName, int tutorialStep) override;
    void GameTutorialFinish(const std::string& eventName) override { Event(eventName); }
    void GameTutorialSkip(const std::string& eventName) override { Event(eventName); }
    void ErrorWindowOpen(const std::string& eventName, const std::string& loadStage) override;
    // Choices about an imported save are not reported here, whichever way the player decides.
    void ImportSaveConfirm(const std::string&, const Amounts&) override {}
    void ImportSaveCancel(const std::string&, const Amounts&) override {}

protected:
    // The way out for every report of kind "event" in this class and its derived classes. The list
    // is taken by value and moved on, so callers that have built one should move it in. Without a
    // list, the event goes out with its name alone.
    void Event(const std::string& name, ServiceParameters parameters = {}) const
    {
        link.Send("event", name, std::move(parameters));
    }
    // Any int put into a parameter list should pass through here. Put in directly it would stay an
    // int even for the service that takes only texts.
    ServiceValue Int(int value) const;
    // Text keeps at most seven significant digits and turns to an exponent for large values:
    // 12345678.0f becomes "1.234568e+07". The typed form keeps the float's exact value.
    ServiceValue Number(float value) const;
    ServiceValue Flag(bool value) const;
    // Shared body of the five public genie methods; it is not virtual, so a derived sender changes
    // one of them by overriding the public method.
    void Genie(const std::string& eventName, const GenieProgress& progress) const;
    // Sends the payment half of a purchase made inside the game. It comes after the event of its
    // own name, and both leave within the same call.
    void InAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int purchaseAmount, int purchasePrice,
                       const std::string& purchaseCurrency) const;

    // Protected because a derived sender may need a kind of report other than "event", as Yandex
    // does for its revenue.
    ServiceLink link;

private:
    // Private, so derived senders see its effect only through Int, Number and Flag. When they
    // build a list without these, they must choose the right types themselves.
    bool textValues;
};

/// Install attribution and events; every value goes as text.
class AppsFlyerStatisticSender final : public ParameterEventSender
{
public:
    AppsFlyerStatisticSender() : ParameterEventSender("AppsFlyer", true) {}

    std::string ServiceName() const override { return "AppsFlyer"; }
    // Reports the game event first and then an "af_purchase" with the price as text.
    void PurchaseMarketItem(const std::string& eventName, const std::string& source, const std::string& productId,
                            const std::string& transactionId, float productPrice, const std::string& isoCode) override;
    void PurchaseSafe(const std::string& productId, const std::string& transactionId, int purchaseAmount, float productPrice,
                      const std::string& isoCode) override;
};

/// The second event service: numbers and flags keep their types, store purchases go as revenue.
class YandexStatisticSender final : public ParameterEventSender
{
public:
    // With false, Int, Number and Flag keep their values as int, double and bool, so a level of 12
    // arrives as the int 12 and not as "12".
    YandexStatisticSender() : ParameterEventSender("AppMetrica", false) {}

    // Replaces the answer of the base class, so this sender gives no id whatever its link would
    // return.
    std::string UserId() const override { return {}; }
    std::string ServiceName() const override { return "AppMetrica"; }
    // Sends an event that says where the purchase was made, then a revenue report named after the
    // product.
    void PurchaseMarketItem(const std::string& eventName, const std::string& source, const std::string& productId,
                            const std::string& transactionId, float productPrice, const std::string& isoCode) override;
    // Sends the revenue report alone, with the amount given by the caller as its quantity.
    void PurchaseSafe(const std::string& productId, const std::string& transactionId, int purchaseAmount, float productPrice,
                      const std::string& isoCode) override;
};

/// The service that receives the most: progression, tutorial steps, payments, accruals, user data and referral.
class DevToDevStatisticSender final : public StatisticSenderHandle
{
public:
    std::string UserId() const override { return link.UserId(); }
    std::string ServiceName() const override { return "DevToDev"; }
    // As with the event services, starting is a report of its own kind and leaves no state behind
    // in the sender.
    void Init() override { link.Send("start", "start"); }
    void TutorialLocation(const std::string& eventName, const std::string& eventType, const std::string& eventStatus,
                          float spentSeconds) override;
    void TutorialMatch(const std::string& eventName, const std::string& eventStatus, int eventLevel, int eventStep,
                       float spentSeconds) override;
    void MissionComplete(const std::string& eventName, const std::string& id, int level, int cost) override;
    void SelectItemInMission(const std::string& eventName, const std::string& id, int eventVariant) override;
    void LevelStart(const std::string& eventName, const std::string& source, int difficulty) override;
    void LevelFinish(const std::string& eventName, const std::string& source, bool success, int difficulty, int duration,
                     const Amounts& spent, const Amounts& earned) override;
    void LevelUp(const std::string& eventName, int level, const GameResources& resources) override;
    void WindowOpened(const std::string& eventName, const std::string& source) override;
    void MarketError(const std::string& eventName, int errorType, int initializationFailureReason) override;
    void MarketMoreButtonClick(const std::string& eventName) override { Custom(eventName); }
    void PurchaseHearts(const std::string& purchaseId, const std::string& purchaseType, const std::string& purchaseCurrency,
                        int purchaseAmount, int purchasePrice, int currentLevel) override;
    void PurchaseBooster(const std::string& eventName, const std::string& source, const std::string& purchaseId,
                         const std::string& purchaseType, const std::string& purchaseCurrency, int purchaseAmount,
                         int purchasePrice, const std::string& level, int hearts) override;
    void PurchaseExtraTurns(const std::string& eventName, int purchaseNum, const std::string& purchaseId,
                            const std::string& purchaseType, const std::string& purchaseCurrency, int purchaseAmount,
                            int purchasePrice, const std::string& currentLevel, int currentHearts,
                            const GoalsStatistic& counters) override;
    void PurchaseMarketItem(const std::string& eventName, const std::string& source, const std::string& productId,
                            const std::string& transactionId, float productPrice, const std::string& isoCode) override;
    void PurchaseSafe(const std::string& productId, const std::string& transactionId, int purchaseAmount, float productPrice,
                      const std::string& isoCode) override;
    void AccrualResource(const std::string& eventName, const std::string& currencyName, int amount,
                         AccrualType accrualType) override;
    void IntroEnded(const std::string& eventName, const std::string& skipStatus) override;
    void AppLaunch(const std::string& eventName, const std::string& sound, const std::string& music, int session,
                   int currentLevel, int lastMission, int currentCrystals, int currentCoins, int duration) override;
    void StartFirstLoading(const std::string& eventName) override { Custom(eventName); }
    void FinishFirstLoading(const std::string& eventName, const std::map<std::string, float>& phases, int inBuildBundles,
                            int maximumSimultaneouslyBundlesAtTime) override;
    void StartBundlesDownloading(const std::string& eventName, bool cached, bool firstLoading) override;
    void FinishBundlesDownloading(const std::string& eventName, bool cached, bool firstLoading) override;
    // Caching of objects and the map's initialization are reported here by name alone.
    // ParameterEventSender ignores the same calls, so these stages reach one service and not the
    // other two.
    void StartObjectsCaching(const std::string& eventName) override { Custom(eventName); }
    void FinishObjectsCaching(const std::string& eventName) override { Custom(eventName); }
    void StartMapInitialization(const std::string& eventName) override { Custom(eventName); }
    void FinishMapInitialization(const std::string& eventName) override { Custom(eventName); }
    void GoToLevel(const std::string& eventName, int hearts, int crystals, float duration, int missions,
                   const std::string& inputs, const std::string& openData) override;
    void EstimateClick(const std::string& eventName, int lastCompletedLevel) override;
    void EstimateSkip(const std::string& eventName, int lastCompletedLevel) override;
    void ShowRewardedVideo(const std::string& eventName, const std::string& level, bool success, int coins,
                           const std::string& type, const std::string& networkName, int totalCount,
                           const Amounts& counts) override;
    void SetConversionData(const ConversionData& conversionDataDict) override;
    void SetPlayerId(int playerId) override;
    void SetPlayerQuality(const std::string& bundlePack, int ram) override;
    // The network's name is the name of the report, and its kind "socialConnect" keeps it apart
    // from custom events.
    void ConnectFacebook() override { link.Send("socialConnect", "Facebook"); }
    void PurchaseFailed(const std::string& eventName, const std::string& productStoreId, int failureReason) override;
    void ShowWindowGeniePlay(const std::string& eventName, const GenieProgress& progress) override;
    void ShowWindowGenieRewards(const std::string& eventName, const GenieProgress& progress) override;
    void ShowWindowGenieStart(const std::string& eventName, const GenieProgress& progress) override;
    void GenieEventStarted(const std::string& eventName, const GenieProgress& progress) override;
    void GenieEventStopped(const std::string& eventName, const GenieProgress& progress) override;
    void LocationChangeObjectSelect(const std::string& eventName, const std::string& objName, const std::string& previousVariant,
                                    const std::string& newVariant, int level) override;
    void NewYearPreview(const std::string& eventName, int progress, int currency) override;
    void LocationChangeObjectCancel(const std::string& eventName, const std::string& objName, const std::string& currentVariant,
                                    int level) override;
    void LocationChangeObjectBuy(const std::string& eventName, const std::string& objName, const std::string& variant, int cost,
                                 int level) override;
    void LocationChangeObjectBuyCancel(const std::string& eventName, const std::string& objName, const std::string& variant,
                                       int cost, int level) override;
    // The tutorial is reported as a row of numbers, with codes for its ends: -1 for the start, -2
    // for the finish and 0 for a skip. The event name is not used in any of the four methods.
    void GameTutorialStart(const std::string&) override { TutorialStep(-1); }
    // The number goes out unchanged, so a step numbered 0, -1 or -2 would look just like a skip, a
    // start or a finish.
    void GameTutorialStep(const std::string&, int tutorialStep) override { TutorialStep(tutorialStep); }
    void GameTutorialFinish(const std::string&) override { TutorialStep(-2); }
    void GameTutorialSkip(const std::string&) override { TutorialStep(0); }
    void ErrorWindowOpen(const std::string& eventName, const std::string& loadStage) override;
    void ImportSaveConfirm(const std::string& eventName, const Amounts& dict) override;
    void ImportSaveCancel(const std::string& eventName, const Amounts& dict) override;

private:
    // Does for this class what Event does for the event services, but there is no converter before
    // it: numbers and flags go out in the type in which they are put into the list.
    void Custom(const std::string& name, ServiceParameters parameters = {}) const
    {
        link.Send("event", name, std::move(parameters));
    }
    // All four tutorial methods end here, which keeps the kind "tutorial" and the key "step" the
    // same for each. Step 3 goes out as the int 3.
    void TutorialStep(int step) const { link.Send("tutorial", "", {{"step", step}}); }
    void VirtualPurchase(const std::string& purchaseId, const std::string& purchaseType, int purchaseAmount, int purchasePrice,
                         const std::string& purchaseCurrency) const;
    void Genie(const std::string& eventName, const GenieProgress& progress) const;
    void UserData(const std::string& key, ServiceValue value) const;

    // The name is fixed here, so the class needs no constructor, and it is the same text that
    // ServiceName returns.
    ServiceLink link{"DevToDev"};
};

/// Level-ups and store purchases for the social network's advertising.
class FacebookStatisticSender final : public DummyStatisticSender
{
public:
    std::string ServiceName() const override { return "Facebook"; }
    void LevelUp(const std::string& eventName, int level, const GameResources& resources) override;
    void PurchaseMarketItem(const std::string& eventName, const std::string& source, const std::string& productId,
                            const std::string& transactionId, float productPrice, const std::string& isoCode) override;
    void PurchaseSafe(const std::string& productId, const std::string& transactionId, int purchaseAmount, float productPrice,
                      const std::string& isoCode) override;

private:
    // Returns a new list with the player, device and product ids, to which both purchase methods
    // add their own entries before they send it. It sends nothing itself.
    ServiceParameters Purchase(const std::string& productId) const;

    ServiceLink link{"Facebook"};
};
}
