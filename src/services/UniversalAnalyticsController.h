#pragma once

#include "services/GameResources.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{
struct StatisticFromLevel;
class StatisticSenderHandle;

enum class AccrualType
{
    Earned,
    Purchased
};

/// Receives the game's events for the analytics services. The build has no such service, so nothing is sent.
class UniversalAnalyticsController
{
public:
    static UniversalAnalyticsController& instance()
    {
        static UniversalAnalyticsController controller;
        return controller;
    }

    void AddSender(std::shared_ptr<StatisticSenderHandle> sender) { senders.push_back(std::move(sender)); }
    /// The senders that get the events: none in the debug mode, unless `forceEnabled`.
    std::vector<std::shared_ptr<StatisticSenderHandle>> analytics() const;

    void LevelStart(const StatisticFromLevel& statistic) const;
    void LevelFinish(const StatisticFromLevel& statistic) const;
    void LevelUp(int level) const;
    void GameTutorialStart() const;
    void GameTutorialStep(int tutorialStep) const;
    void GameTutorialFinish() const;
    void GameTutorialSkip() const;
    /// "Intro_Finished", "skipped" or "watched".
    void IntroEnded(bool skipped) const;
    /// A step of a tutorial level is shown, or done.
    void StartTutorialMatch(int level, int step) const { TutorialMatch("start", level, step, 0.0f); }
    void FinishTutorialMatch(int level, int step, float spentSeconds) const
    {
        TutorialMatch("finish", level, step, spentSeconds);
    }
    void TutorialMatch(const std::string& status, int level, int step, float spentSeconds) const;
    /// A step of the map's tutorials, by its `LocationMapController::TutorialType`, is shown, or done.
    void StartTutorialLocation(int type) const;
    void FinishTutorialLocation(int type, float spentSeconds) const;

    /// "Mission_Complete": the mission's analytics name, the match-3 level and the stage's price.
    void MissionComplete(const std::string& /*mission*/, int /*level*/, int /*price*/) const {}
    void EstimateClick(int /*level*/) {}
    void EstimateSkip(int /*level*/) {}
    void PurchaseBoosterByUser(Boosters /*booster*/, int /*amount*/, int /*price*/, const std::string& /*level*/, int /*hearts*/)
    {
    }
    void PurchaseBoosterByOffer(Boosters /*booster*/, int /*amount*/, int /*price*/, const std::string& /*level*/, int /*hearts*/)
    {
    }
    void PurchaseExtraTurns(int /*offer*/, int /*amount*/, int /*price*/, const std::string& /*level*/, int /*hearts*/,
                            const std::vector<int>& /*goalsLeft*/, const std::vector<int>& /*goalsTotal*/)
    {
    }
    void AccrualResource(GameResources::Resource /*resource*/, int /*amount*/, AccrualType /*type*/) {}
    void AppLaunch(int /*session*/, int /*level*/, int /*lastMission*/, int /*crystals*/, int /*coins*/, int /*seconds*/,
                   bool /*sound*/, bool /*music*/)
    {
    }
    void StartBundlesDownloading(bool /*fromCache*/, bool /*isNewGame*/) {}
    void FinishBundlesDownloading(bool /*fromCache*/, bool /*isNewGame*/) {}
    void StartObjectsCaching() {}
    void FinishObjectsCaching() {}
    void ErrorWindowOpen(const std::string& /*stage*/) {}
    void StartMapInitialization() {}
    void FinishMapInitialization() {}
    void GoToLevel(int /*hearts*/, int /*crystals*/, float /*seconds*/, int /*missions*/, const std::string& /*inputs*/,
                   const std::string& /*openData*/)
    {
    }
    void PurchaseHearts(int /*amount*/, int /*price*/, int /*level*/) {}
    void StartFirstLoading() {}
    void FinishFirstLoading(const std::map<std::string, float>& /*phaseSeconds*/, int /*bundlesInBuild*/, int /*streams*/) {}

    bool forceEnabled = false;

private:
    std::vector<std::shared_ptr<StatisticSenderHandle>> senders;
};
}
