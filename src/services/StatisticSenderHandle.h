/*
 * Sets the contract between the analytics facade and the services behind it. An event gets its
 * name and values in the facade and travels through one virtual call to each active sender, which
 * passes on what its service takes. DummyStatisticSender answers with empty bodies, so that a
 * sender built on it overrides just what it needs; EngineStatisticSender does so for the player's
 * id and quality. Init comes before the player's data. A new operation needs an entry in the
 * interface and an empty one in the dummy, or senders that lack it become abstract.
 */
#pragma once

#include "services/GameResources.h"
#include "services/statistics/StatisticFromLevel.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game
{
// A forward declaration is enough, as the operations take it by reference; a sender that reads its
// fields needs the full definition.
struct GenieProgress;

/// The attribution values that an install brings, by the names that the attribution service gives them.
enum class ConversionKey
{
    // ConversionData is a std::map, so its entries are walked in the order of these enumerators,
    // media_source first, whatever order they came in. Senders get it const, so a key is looked up
    // with find or at, and at throws when the key is missing.
    media_source,
    campaign,
    ad_id,
    adset_id,
    adset,
    campaign_id,
    adgroup,
    adgroup_id
};
using ConversionData = std::map<ConversionKey, std::string>;

/// How a currency came in. The numbers are those the services know.
enum class AccrualType
{
    // A further way of coming in needs a number of its own; shifting these two would change what
    // is reported.
    Earned = 0,
    Purchased = 1
};

/// The way to one analytics service. The facade calls every operation on every active sender with the same values;
/// each sender decides what its service receives.
class StatisticSenderHandle
{
public:
    /// Named amounts, in the order in which the services list them.
    using Amounts = std::vector<std::pair<std::string, int>>;

    // Senders are held by pointers to this type, so deleting one through the base has to reach its
    // own destructor.
    virtual ~StatisticSenderHandle() = default;

    /// The service's id of this player or device, "" when it has none.
    virtual std::string UserId() const = 0;
    // Stays pure in DummyStatisticSender too, so each concrete sender has to name itself. The name
    // labels the id in the message that asks for deletion.
    virtual std::string ServiceName() const = 0;
    // Runs for each active sender before the player's data is sent. The facade's Init makes the
    // fixed senders anew but keeps the added ones, so an added sender can get this call more than
    // once.
    virtual void Init() = 0;
    // The facade's shortcuts give eventStatus as "start" with 0 seconds, or as "finish" with the
    // time spent.
    virtual void TutorialLocation(const std::string& eventName, const std::string& eventType, const std::string& eventStatus,
                                  float spentSeconds) = 0;
    // Has the same pair of "start" and "finish". The level stands before the step, and as both are
    // int, the compiler does not notice a swap.
    virtual void TutorialMatch(const std::string& eventName, const std::string& eventStatus, int eventLevel, int eventStep,
                               float spentSeconds) = 0;
    virtual void MissionComplete(const std::string& eventName, const std::string& id, int level, int cost) = 0;
    // eventVariant counts from 1, so the first variant arrives as 1 and not as 0.
    virtual void SelectItemInMission(const std::string& eventName, const std::string& id, int eventVariant) = 0;
    // The level's name travels as eventName and the mission's as source, so the event has no fixed
    // name of its own; a service that wants one must get it from its sender.
    virtual void LevelStart(const std::string& eventName, const std::string& source, int difficulty) = 0;
    // Both lists can hold the same names with different meanings. With a first goal of 20 and 5
    // still left, spent has Goal_1 = 5 and earned has Goal_1 = 20; "Mortars" are those used in
    // spent and those bought in earned. Merging the lists by name would lose one side.
    virtual void LevelFinish(const std::string& eventName, const std::string& source, bool success, int difficulty, int duration,
                             const Amounts& spent, const Amounts& earned) = 0;
    // eventName holds the number as well, such as "LevelUp_12" for level 12. The resources are one
    // snapshot shared by the senders, which can read it as numbers or as texts through its two
    // dictionary methods.
    virtual void LevelUp(const std::string& eventName, int level, const GameResources& resources) = 0;
    virtual void WindowOpened(const std::string& eventName, const std::string& source) = 0;
    // The facade takes the failure reason as an optional, but here it is a plain int. It has a
    // meaning just for an initialisation error, so errorType has to be looked at first.
    virtual void MarketError(const std::string& eventName, int errorType, int initializationFailureReason) = 0;
    virtual void MarketMoreButtonClick(const std::string& eventName) = 0;
    // Comes without an event name, so a sender whose service needs one supplies it. Amount, price
    // and level are three ints in a row, which can be swapped without a compile error.
    virtual void PurchaseHearts(const std::string& purchaseId, const std::string& purchaseType,
                                const std::string& purchaseCurrency, int purchaseAmount, int purchasePrice, int currentLevel) = 0;
    // source is "user" or "offer" when the call comes through the facade's shortcuts. The level is
    // text here, while PurchaseHearts gives it as a number.
    virtual void PurchaseBooster(const std::string& eventName, const std::string& source, const std::string& purchaseId,
                                 const std::string& purchaseType, const std::string& purchaseCurrency, int purchaseAmount,
                                 int purchasePrice, const std::string& level, int hearts) = 0;
    // counters holds the goals left and the goals in total, each as a list whose index 0 is the
    // first goal. FillDictionaryWithGoals turns such a list into "Goal_1", "Goal_2" and so on.
    virtual void PurchaseExtraTurns(const std::string& eventName, int purchaseNum, const std::string& purchaseId,
                                    const std::string& purchaseType, const std::string& purchaseCurrency, int purchaseAmount,
                                    int purchasePrice, const std::string& currentLevel, int currentHearts,
                                    const GoalsStatistic& counters) = 0;
    virtual void PurchaseMarketItem(const std::string& eventName, const std::string& source, const std::string& productId,
                                    const std::string& transactionId, float productPrice, const std::string& isoCode) = 0;
    // Has no event name either. The facade takes this price as a whole number, so the float brings
    // no fraction from there.
    virtual void PurchaseSafe(const std::string& productId, const std::string& transactionId, int purchaseAmount,
                              float productPrice, const std::string& isoCode) = 0;
    // The currency arrives as text, while the facade takes a GameResources::Resource.
    virtual void AccrualResource(const std::string& eventName, const std::string& currencyName, int amount,
                                 AccrualType accrualType) = 0;
    virtual void IntroEnded(const std::string& eventName, const std::string& skipStatus) = 0;
    // Sound and music arrive as texts, though the facade takes them as bool, and they stand before
    // the numbers here but after them there. Six ints follow in a row, so their order needs care
    // when they are forwarded.
    virtual void AppLaunch(const std::string& eventName, const std::string& sound, const std::string& music, int session,
                           int currentLevel, int lastMission, int currentCrystals, int currentCoins, int duration) = 0;
    virtual void StartFirstLoading(const std::string& eventName) = 0;
    // phases is sorted by the phase's name, as a std::map is, so walking it does not show the
    // order in which the phases ran.
    virtual void FinishFirstLoading(const std::string& eventName, const std::map<std::string, float>& phases, int inBuildBundles,
                                    int maximumSimultaneouslyBundlesAtTime) = 0;
    virtual void StartBundlesDownloading(const std::string& eventName, bool cached, bool firstLoading) = 0;
    virtual void FinishBundlesDownloading(const std::string& eventName, bool cached, bool firstLoading) = 0;
    virtual void StartObjectsCaching(const std::string& eventName) = 0;
    virtual void FinishObjectsCaching(const std::string& eventName) = 0;
    virtual void StartMapInitialization(const std::string& eventName) = 0;
    virtual void FinishMapInitialization(const std::string& eventName) = 0;
    virtual void GoToLevel(const std::string& eventName, int hearts, int crystals, float duration, int missions,
                           const std::string& inputs, const std::string& openData) = 0;
    virtual void EstimateClick(const std::string& eventName, int lastCompletedLevel) = 0;
    virtual void EstimateSkip(const std::string& eventName, int lastCompletedLevel) = 0;
    virtual void ShowRewardedVideo(const std::string& eventName, const std::string& level, bool success, int coins,
                                   const std::string& type, const std::string& networkName, int totalCount,
                                   const Amounts& counts) = 0;
    // Can come long after Init, when the attribution callback fires, and is not called while there
    // are no values.
    virtual void SetConversionData(const ConversionData& conversionDataDict) = 0;
    // Sent at the end of the facade's Init if an id is already set, and again through the facade's
    // SetPlayerId, so a sender has to cope with more than one call.
    virtual void SetPlayerId(int playerId) = 0;
    virtual void SetPlayerQuality(const std::string& bundlePack, int ram) = 0;
    virtual void ConnectFacebook() = 0;
    virtual void PurchaseFailed(const std::string& eventName, const std::string& productStoreId, int failureReason) = 0;
    // The facade's genie methods take no arguments, so the progress is added there. It arrives by
    // reference, and a sender that needs it after the call has to copy it.
    virtual void ShowWindowGeniePlay(const std::string& eventName, const GenieProgress& genieProgress) = 0;
    virtual void ShowWindowGenieRewards(const std::string& eventName, const GenieProgress& genieProgress) = 0;
    virtual void ShowWindowGenieStart(const std::string& eventName, const GenieProgress& genieProgress) = 0;
    virtual void GenieEventStarted(const std::string& eventName, const GenieProgress& genieProgress) = 0;
    virtual void GenieEventStopped(const std::string& eventName, const GenieProgress& genieProgress) = 0;
    // The facade's callers give no level for the four LocationChangeObject events; the facade adds
    // it.
    virtual void LocationChangeObjectSelect(const std::string& eventName, const std::string& objName,
                                            const std::string& previousVariant, const std::string& newVariant, int level) = 0;
    virtual void NewYearPreview(const std::string& eventName, int progress, int currency) = 0;
    virtual void LocationChangeObjectCancel(const std::string& eventName, const std::string& objName,
                                            const std::string& currentVariant, int level) = 0;
    // The cost stands before the level, and both are int.
    virtual void LocationChangeObjectBuy(const std::string& eventName, const std::string& objName, const std::string& variant,
                                         int cost, int level) = 0;
    virtual void LocationChangeObjectBuyCancel(const std::string& eventName, const std::string& objName,
                                               const std::string& variant, int cost, int level) = 0;
    virtual void GameTutorialStart(const std::string& eventName) = 0;
    virtual void GameTutorialStep(const std::string& eventName, int tutorialStep) = 0;
    virtual void GameTutorialFinish(const std::string& eventName) = 0;
    virtual void GameTutorialSkip(const std::string& eventName) = 0;
    virtual void ErrorWindowOpen(const std::string& eventName, const std::string& loadStage) = 0;
    // dict is empty when there was no save description, so a sender must not count on a name such
    // as "coins" being there. The same holds for ImportSaveCancel.
    virtual void ImportSaveConfirm(const std::string& eventName, const Amounts& dict) = 0;
    virtual void ImportSaveCancel(const std::string& eventName, const Amounts& dict) = 0;
};

/// The base of a sender that acts on a few operations: every operation does nothing, and the service has no user id.
class DummyStatisticSender : public StatisticSenderHandle
{
public:
    // An empty id does not take the service out of the deletion message; the engine's sender shows
    // up there as "Engine: ; ".
    std::string UserId() const override { return {}; }
    void Init() override {}
    // The parameters are unnamed because the bodies ignore them. The types still have to match the
    // interface, and override makes the compiler check that.
    void TutorialLocation(const std::string&, const std::string&, const std::string&, float) override {}
    void TutorialMatch(const std::string&, const std::string&, int, int, float) override {}
    void MissionComplete(const std::string&, const std::string&, int, int) override {}
    void SelectItemInMission(const std::string&, const std::string&, int) override {}
    void LevelStart(const std::string&, const std::string&, int) override {}
    void LevelFinish(const std::string&, const std::string&, bool, int, int, const Amounts&, const Amounts&) override {}
    void LevelUp(const std::string&, int, const GameResources&) override {}
    void WindowOpened(const std::string&, const std::string&) override {}
    void MarketError(const std::string&, int, int) override {}
    void MarketMoreButtonClick(const std::string&) override {}
    void PurchaseHearts(const std::string&, const std::string&, const std::string&, int, int, int) override {}
    void PurchaseBooster(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&, int,
                         int, const std::string&, int) override
    {
    }
    void PurchaseExtraTurns(const std::string&, int, const std::string&, const std::string&, const std::string&, int, int,
                            const std::string&, int, const GoalsStatistic&) override
    {
    }
    void PurchaseMarketItem(const std::string&, const std::string&, const std::string&, const std::string&, float,
                            const std::string&) override
    {
    }
    void PurchaseSafe(const std::string&, const std::string&, int, float, const std::string&) override {}
    void AccrualResource(const std::string&, const std::string&, int, AccrualType) override {}
    void IntroEnded(const std::string&, const std::string&) override {}
    void AppLaunch(const std::string&, const std::string&, const std::string&, int, int, int, int, int, int) override {}
    void StartFirstLoading(const std::string&) override {}
    void FinishFirstLoading(const std::string&, const std::map<std::string, float>&, int, int) override {}
    void StartBundlesDownloading(const std::string&, bool, bool) override {}
    void FinishBundlesDownloading(const std::string&, bool, bool) override {}
    void StartObjectsCaching(const std::string&) override {}
    void FinishObjectsCaching(const std::string&) override {}
    void StartMapInitialization(const std::string&) override {}
    void FinishMapInitialization(const std::string&) override {}
    void GoToLevel(const std::string&, int, int, float, int, const std::string&, const std::string&) override {}
    void EstimateClick(const std::string&, int) override {}
    void EstimateSkip(const std::string&, int) override {}
    void ShowRewardedVideo(const std::string&, const std::string&, bool, int, const std::string&, const std::string&, int,
                           const Amounts&) override
    {
    }
    // Keeps nothing for later, so a sender that wants the attribution values has to override this
    // and take them when they come.
    void SetConversionData(const ConversionData&) override {}
    void SetPlayerId(int) override {}
    void SetPlayerQuality(const std::string&, int) override {}
    void ConnectFacebook() override {}
    void PurchaseFailed(const std::string&, const std::string&, int) override {}
    void ShowWindowGeniePlay(const std::string&, const GenieProgress&) override {}
    void ShowWindowGenieRewards(const std::string&, const GenieProgress&) override {}
    void ShowWindowGenieStart(const std::string&, const GenieProgress&) override {}
    void GenieEventStarted(const std::string&, const GenieProgress&) override {}
    void GenieEventStopped(const std::string&, const GenieProgress&) override {}
    void LocationChangeObjectSelect(const std::string&, const std::string&, const std::string&, const std::string&, int) override
    {
    }
    void NewYearPreview(const std::string&, int, int) override {}
    void LocationChangeObjectCancel(const std::string&, const std::string&, const std::string&, int) override {}
    void LocationChangeObjectBuy(const std::string&, const std::string&, const std::string&, int, int) override {}
    void LocationChangeObjectBuyCancel(const std::string&, const std::string&, const std::string&, int, int) override {}
    void GameTutorialStart(const std::string&) override {}
    void GameTutorialStep(const std::string&, int) override {}
    void GameTutorialFinish(const std::string&) override {}
    void GameTutorialSkip(const std::string&) override {}
    void ErrorWindowOpen(const std::string&, const std::string&) override {}
    // Confirm and cancel do not call each other, so a sender that follows both choices overrides
    // both.
    void ImportSaveConfirm(const std::string&, const Amounts&) override {}
    void ImportSaveCancel(const std::string&, const Amounts&) override {}
};

/// Hands the crash reports' user data to the engine; it sends no events.
class EngineStatisticSender final : public DummyStatisticSender
{
public:
    std::string ServiceName() const override { return "Engine"; }
    // The facade's Init calls this just when a player id is set, while the quality is handed over
    // with or without one.
    void SetPlayerId(int playerId) override;
    void SetPlayerQuality(const std::string& bundlePack, int ram) override;
};

}
