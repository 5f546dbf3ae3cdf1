#include "services/UniversalAnalyticsController.h"

#include "debug/DebugMode.h"
#include "engine/describe/Description.h"
#include "services/StatisticSenderHandle.h"
#include "services/statistics/StatisticFromLevel.h"

namespace game
{
namespace
{

using Amounts = StatisticSenderHandle::Amounts;

void FillDictionaryWithGoals(const std::vector<int>& goals, Amounts& amounts)
{
    for (std::size_t i = 0; i < goals.size(); ++i)
        amounts.emplace_back("Goal_" + std::to_string(i + 1), goals[i]);
}

Amounts SpentIn(StatisticFromLevel attempt)
{
    Amounts spent{{"Turns", attempt.movesMade},
                  {"Mortars", attempt.mortarUsed},
                  {"Extra Turns", attempt.movesBought},
                  {"Attempts", attempt.attempts}};
    for (const Boosters booster : attempt.boostersUsed)
        if (const Amounts::value_type entry(EnumName(booster), 1); std::ranges::find(spent, entry) == spent.end())
            spent.push_back(entry);
    if (auto& bombs = attempt.bombCreated; !bombs.empty())
        spent.insert(spent.end(), {{"Stripped Bombs", bombs[KindBomb::Stripped]},
                                   {"Wrapped Bombs", bombs[KindBomb::Wrapped]},
                                   {"Dragonfly Bombs", bombs[KindBomb::Dragonfly]},
                                   {"Amulet Bombs", bombs[KindBomb::Colour]}});
    FillDictionaryWithGoals(attempt.goalsStatistic.goalsLeft, spent);
    return spent;
}

}

std::vector<std::shared_ptr<StatisticSenderHandle>> UniversalAnalyticsController::analytics() const
{
    if (DebugMode::enabled() && !forceEnabled)
        return {};
    return senders;
}

void UniversalAnalyticsController::LevelStart(const StatisticFromLevel& statistic) const
{
    for (const auto& sender : analytics())
        sender->LevelStart(statistic.GetLevelName(), statistic.GetMissionName(), statistic.difficulty);
}

void UniversalAnalyticsController::LevelFinish(const StatisticFromLevel& statistic) const
{
    const Amounts spent = SpentIn(statistic);
    Amounts earned{{"Coins", statistic.coinsEarned}, {"Mortars", statistic.mortarBought}};
    FillDictionaryWithGoals(statistic.goalsStatistic.goalsTotal, earned);
    for (const auto& sender : analytics())
        sender->LevelFinish(statistic.GetLevelName(), statistic.GetMissionName(), statistic.success, statistic.difficulty,
                            statistic.duration, spent, earned);
}

void UniversalAnalyticsController::LevelUp(int level) const
{
    GameResources owned;
    owned.Init();
    for (const auto& sender : analytics())
        sender->LevelUp("LevelUp_" + std::to_string(level), level, owned);
}

void UniversalAnalyticsController::GameTutorialStart() const
{
    for (const auto& sender : analytics())
        sender->GameTutorialStart("Game_Tutorial_Start");
}

void UniversalAnalyticsController::GameTutorialStep(int tutorialStep) const
{
    for (const auto& sender : analytics())
        sender->GameTutorialStep("Game_Tutorial_Step", tutorialStep);
}

void UniversalAnalyticsController::GameTutorialFinish() const
{
    for (const auto& sender : analytics())
        sender->GameTutorialFinish("Game_Tutorial_Finish");
}

void UniversalAnalyticsController::TutorialMatch(const std::string& status, int level, int step, float spentSeconds) const
{
    for (const auto& sender : analytics())
        sender->TutorialMatch("Tutorial_Match", status, level, step, spentSeconds);
}

void UniversalAnalyticsController::GameTutorialSkip() const
{
    for (const auto& sender : analytics())
        sender->GameTutorialSkip("Game_Tutorial_Skip");
}

}
