#pragma once

#include "services/StatisticSenderHandle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{
struct SaveDescription;

/// The one way by which the game reports what happens to the analytics and attribution services. It names each event
/// and derives its values, then hands it to every active sender in a fixed order. This desktop game links none of the
/// services' libraries, so the senders hand their reports to links that accept them and keep nothing.
class UniversalAnalyticsController
{
public:
    /// Made, with its senders, on first use.
    static UniversalAnalyticsController& instance();
    static void Instantiate() { instance(); }

    /// Builds the senders anew, starts the active ones and tells them what is known of the player. Run again after the
    /// debug mode or `forceEnabled` changes.
    void Init();
    /// The senders that get the events, in their order: none in the debug mode, unless `forceEnabled`.
    std::vector<std::shared_ptr<StatisticSenderHandle>> analytics() const;
    /// A further sender, after the fixed ones; it stays across `Init`.
    void AddSender(std::shared_ptr<StatisticSenderHandle> sender) { extraSenders.push_back(std::move(sender)); }

    void SetPlayerId(int playerId) const;
    void SetPlayerQuality(const std::string& bundlePack, int ram) const;
    /// Hands the install's attribution values to the senders, once they have come.
    void ConversionDataReceived() const;
    /// "Service: id; " for every active sender, for a request to delete what the services hold of the player.
    std::string GetMessageToDeleteAnalytics() const;
    static StatisticSenderHandle::Amounts GetSaveDescriptionDict(const SaveDescription* saveDescription);
    /// Sets "Goal_1", "Goal_2" ... to the goals' values, overwriting entries of those names.
    static void FillDictionaryWithGoals(const std::vector<int>& goals, StatisticSenderHandle::Amounts& amounts);

    // The map's lessons, by `LocationMapController::TutorialType`.
    void StartTutorialLocation(int type) const { TutorialLocation("start", type, 0.0f); }
    void FinishTutorialLocation(int type, float spentSeconds) const { TutorialLocation("finish", type, spentSeconds); }
    void TutorialLocation(const std::string& eventStatus, int type, float spentSeconds) const;
    // A remark of a tutorial level is shown, or done.
    void StartTutorialMatch(int level, int step) const { TutorialMatch("start", level, step, 0.0f); }
    void FinishTutorialMatch(int level, int step, float spentSeconds) const
    {
        TutorialMatch("finish", level, step, spentSeconds);
    }
    void TutorialMatch(const std::string& status, int level, int step, float spentSeconds) const;
    void GameTutorialStart() const;
    void GameTutorialStep(int tutorialStep) const;
    void GameTutorialFinish() const;
    void GameTutorialSkip() const;

    void LocationChangeObjectSelect(const std::string& objName, const std::string& previousVariant,
                                    const std::string& newVariant) const;
    void LocationChangeObjectCancel(const std::string& objName, const std::string& currentVariant) const;
    void LocationChangeObjectBuy(const std::string& objName, const std::string& variant, int cost) const;
    void LocationChangeObjectBuyCancel(const std::string& objName, const std::string& variant, int cost) const;
    /// "Mission_Complete": the mission's analytics name, the match-3 level and the stage's price.
    void MissionComplete(const std::string& mission, int level, int price) const;
    /// The 1-based number of the variant chosen while the mission plays.
    void SelectItemInMission(const std::string& mission, int eventVariant) const;

    void LevelStart(const StatisticFromLevel& statistic) const;
    void LevelFinish(const StatisticFromLevel& statistic) const;
    void LevelUp(int level) const;

    void MarketOpened(bool byUser) const;
    /// `status` and `lastInitializationFailureReason` as the store gives them; the reason counts only for an
    /// initialisation error.
    void MarketError(int status, std::optional<int> lastInitializationFailureReason) const;
    void MarketMoreButtonClick() const;
    void SpecialOfferOpened(bool byUser) const;
    void SpecialOfferHelloweenOpened(bool byUser) const;
    void PurchaseMarketItem(const std::string& productId, const std::string& transactionId, float productPrice,
                            const std::string& isoCode, bool isFromMainView) const;
    void PurchaseSafe(int coinsBought, const std::string& transactionId, int productPrice, const std::string& isoCode) const;
    void PurchaseFailed(const std::string& productStoreId, int failureReason) const;
    void PurchaseHearts(int purchaseAmount, int purchasePrice, int currentLevel) const;
    void PurchaseBoosterByUser(Boosters booster, int purchaseAmount, int purchasePrice, const std::string& currentLevel,
                               int currentHearts) const
    {
        PurchaseBooster(booster, "user", purchaseAmount, purchasePrice, currentLevel, currentHearts);
    }
    void PurchaseBoosterByOffer(Boosters booster, int purchaseAmount, int purchasePrice, const std::string& currentLevel,
                                int currentHearts) const
    {
        PurchaseBooster(booster, "offer", purchaseAmount, purchasePrice, currentLevel, currentHearts);
    }
    void PurchaseBooster(Boosters booster, const std::string& source, int purchaseAmount, int purchasePrice,
                         const std::string& currentLevel, int currentHearts) const;
    void PurchaseExtraTurns(int purchaseNum, int purchaseAmount, int purchasePrice, const std::string& currentLevel,
                            int currentHearts, const std::vector<int>& goalsLeft, const std::vector<int>& goalsTotal) const;
    void AccrualResource(GameResources::Resource resource, int amount, AccrualType accrualType) const;

    void AppLaunch(int session, int currentLevel, int lastMission, int currentCrystals, int currentCoins, int duration,
                   bool sound, bool music) const;
    /// "Intro_Finished", "skipped" or "watched".
    void IntroEnded(bool skipped) const;
    void StartFirstLoading() const;
    void FinishFirstLoading(const std::map<std::string, float>& phases, int inBuildBundles,
                            int maximumSimultaneouslyBundlesAtTime) const;
    void StartBundlesDownloading(bool cached, bool firstLoading) const;
    void FinishBundlesDownloading(bool cached, bool firstLoading) const;
    void StartObjectsCaching() const;
    void FinishObjectsCaching() const;
    void StartMapInitialization() const;
    void FinishMapInitialization() const;
    void ErrorWindowOpen(const std::string& loadStage) const;
    void GoToLevel(int hearts, int crystals, float duration, int missions, const std::string& inputs,
                   const std::string& openData) const;

    void EstimateClick(int lastCompletedLevel) const;
    void EstimateSkip(int lastCompletedLevel) const;
    /// `counts`: each video type's counter, keyed by the type's name and "_counter".
    void ShowRewardedVideo(const std::string& level, bool success, int coins, const std::string& type,
                           const std::string& networkName, int totalCount, const StatisticSenderHandle::Amounts& counts) const;
    void ConnectFacebook() const;
    void ImportSaveConfirm(const SaveDescription* saveDescription) const;
    void ImportSaveCancel(const SaveDescription* saveDescription) const;

    void GenieEventStarted() const;
    void GenieEventStopped() const;
    void ShowWindowGenieStart() const;
    void ShowWindowGeniePlay() const;
    void ShowWindowGenieRewards() const;
    void NewYearPreview() const;

    /// Keeps the senders on while the debug mode is on. Only in memory: every run starts with it off.
    bool forceEnabled = false;

private:
    UniversalAnalyticsController() = default;
    void InitAnalyticsArray();
    void InitAnalyticsComponents();
    void SendDelayedMessages() const;

    std::vector<std::shared_ptr<StatisticSenderHandle>> senders;
    std::vector<std::shared_ptr<StatisticSenderHandle>> extraSenders;
};
}
