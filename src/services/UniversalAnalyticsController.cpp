/*
 * Turns the game's facts into named events and hands them to the active senders. The first
 * instance() call builds the senders, starts them and then sends the player's id and quality. Each
 * report asks analytics() for the current list, so the debug mode silences reports by making that
 * list empty. Attribution values arrive later, through a callback that leads back to
 * ConversionDataReceived.
 */
#include "services/UniversalAnalyticsController.h"

#include "boot/start/QualityController.h"
#include "debug/DebugMode.h"
#include "engine/base/EnumNames.h"
#include "server/CloudSaveRecords.h"
#include "services/analytics/CustomAppsFlyerTrackerCallbacks.h"
#include "services/analytics/StatisticSenders.h"
#include "services/social/FacebookAPIController.h"
#include "state/PlayingData.h"

#include <fmt/format.h>

namespace game
{
namespace
{
using Amounts = StatisticSenderHandle::Amounts;

// Works on its own copy of the attempt, so the bomb lookups with [], which can add a missing kind,
// leave the caller's statistic alone.
Amounts SpentIn(StatisticFromLevel attempt)
{
    Amounts spent{{"Turns", attempt.movesMade},
                  {"Mortars", attempt.mortarUsed},
                  {"Extra Turns", attempt.movesBought},
                  {"Attempts", attempt.attempts}};
    // The whole pair is compared, name and amount, so a booster used twice is listed once, with
    // amount 1.
    for (const Boosters booster : attempt.boostersUsed)
        if (const Amounts::value_type entry(engine::EnumName(booster), 1); std::ranges::find(spent, entry) == spent.end())
            spent.push_back(entry);
    // With no bombs recorded, the four entries are left out altogether instead of being sent as
    // zeros.
    if (auto& bombs = attempt.bombCreated; !bombs.empty())
        spent.insert(spent.end(), {{"Stripped Bombs", bombs[KindBomb::Stripped]},
                                   {"Wrapped Bombs", bombs[KindBomb::Wrapped]},
                                   {"Dragonfly Bombs", bombs[KindBomb::Dragonfly]},
                                   {"Amulet Bombs", bombs[KindBomb::Colour]}});
    UniversalAnalyticsController::FillDictionaryWithGoals(attempt.goalsStatistic.goalsLeft, spent);
    return spent;
}
}

UniversalAnalyticsController& UniversalAnalyticsController::instance()
{
    // The outer static is still being initialised while Init runs, so nothing that Init calls may
    // call instance() on the way; entering it again from there is undefined behaviour.
    static UniversalAnalyticsController* const controller = [] {
        static UniversalAnalyticsController made;
        made.Init();
        return &made;
    }();
    return *controller;
}

void UniversalAnalyticsController::Init()
{
    // The order matters: the senders must exist before they are started, and be started before
    // they get the player's data.
    InitAnalyticsArray();
    InitAnalyticsComponents();
    SendDelayedMessages();
}

void UniversalAnalyticsController::InitAnalyticsArray()
{
    // Replaces the fixed senders with new ones that have not been started; extraSenders is left as
    // it is.
    senders = {std::make_shared<AppsFlyerStatisticSender>(), std::make_shared<DevToDevStatisticSender>(),
               std::make_shared<FacebookStatisticSender>(), std::make_shared<YandexStatisticSender>(),
               std::make_shared<EngineStatisticSender>()};
}

void UniversalAnalyticsController::InitAnalyticsComponents()
{
    // Goes through analytics(), so senders silenced by the debug mode are not started. That is why
    // Init has to run again after the mode changes.
    for (const auto& sender : analytics())
        sender->Init();
    FacebookAPIController::instance();
    // The handler calls instance(), so it relies on running after the first Init has returned.
    CustomAppsFlyerTrackerCallbacks::AddHandler([] { instance().ConversionDataReceived(); });
}

void UniversalAnalyticsController::SendDelayedMessages() const
{
    // Without an id the call is left out, so no sender gets a placeholder number.
    if (PlayingData::instance().IsPlayerIdSet())
        SetPlayerId(PlayingData::instance().GetPlayerId());
    const auto& quality = QualityController::instance();
    SetPlayerQuality(engine::EnumName(quality.bundlePack), quality.ram());
}

std::vector<std::shared_ptr<StatisticSenderHandle>> UniversalAnalyticsController::analytics() const
{
    if (DebugMode::enabled() && !forceEnabled)
        return {};
    // Returns a copy of the shared pointers, so a report under way keeps its senders alive even if
    // Init or AddSender changes the lists meanwhile.
    auto active = senders;
    active.insert(active.end(), extraSenders.begin(), extraSenders.end());
    return active;
}

void UniversalAnalyticsController::SetPlayerId(int playerId) const
{
    for (const auto& sender : analytics())
        sender->SetPlayerId(playerId);
}

void UniversalAnalyticsController::SetPlayerQuality(const std::string& bundlePack, int ram) const
{
    for (const auto& sender : analytics())
        sender->SetPlayerQuality(bundlePack, ram);
}

void UniversalAnalyticsController::ConversionDataReceived() const
{
    const auto& data = CustomAppsFlyerTrackerCallbacks::ConversionDataDict();
    // No values have come yet, so the senders hear nothing.
    if (!data)
        return;
    for (const auto& sender : analytics())
        sender->SetConversionData(*data);
}

std::string UniversalAnalyticsController::GetMessageToDeleteAnalytics() const
{
    std::string message;
    for (const auto& sender : analytics())
        message += fmt::format("{}: {}; ", sender->ServiceName(), sender->UserId());
    return message;
}

Amounts UniversalAnalyticsController::GetSaveDescriptionDict(const SaveDescription* description)
{
    // A null description gives an empty list, and the import events still go out with it.
    if (!description)
        return {};
    return {{"coins", description->coins},
            {"crystals", description->crystals},
            {"lastLevel", description->lastLevel},
            {"lastMission", description->lastMission},
            {"completedStagesCount", description->completedStagesCount},
            {"buildNumber", description->buildNumber}};
}

void UniversalAnalyticsController::FillDictionaryWithGoals(const std::vector<int>& goals, Amounts& amounts)
{
    for (std::size_t i = 0; i < goals.size(); ++i)
    {
        const std::string key = "Goal_" + std::to_string(i + 1);
        // Looks for the name alone, whatever its amount. Goals {7, 3} put into a list with Goal_1
        // = 9 set Goal_1 to 7 and append Goal_2 = 3.
        if (const auto found = std::ranges::find(amounts, key, &Amounts::value_type::first); found != amounts.end())
            found->second = goals[i];
        else
            amounts.emplace_back(key, goals[i]);
    }
}

void UniversalAnalyticsController::LevelStart(const StatisticFromLevel& statistic) const
{
    for (const auto& sender : analytics())
        sender->LevelStart(statistic.GetLevelName(), statistic.GetMissionName(), statistic.difficulty);
}

void UniversalAnalyticsController::LevelFinish(const StatisticFromLevel& statistic) const
{
    // Both lists are made once, before the loop, so each sender gets equal values.
    const Amounts spent = SpentIn(statistic);
    Amounts earned{{"Coins", statistic.coinsEarned}, {"Mortars", statistic.mortarBought}};
    FillDictionaryWithGoals(statistic.goalsStatistic.goalsTotal, earned);
    for (const auto& sender : analytics())
        sender->LevelFinish(statistic.GetLevelName(), statistic.GetMissionName(), statistic.success, statistic.difficulty,
                            statistic.duration, spent, earned);
}

void UniversalAnalyticsController::LevelUp(int level) const
{
    // Reads what the player owns at the moment of the call, so anything granted afterwards is
    // missing from the report.
    GameResources owned;
    owned.Init();
    for (const auto& sender : analytics())
        sender->LevelUp("LevelUp_" + std::to_string(level), level, owned);
}

void UniversalAnalyticsController::ConnectFacebook() const
{
    for (const auto& sender : analytics())
        sender->ConnectFacebook();
}

void UniversalAnalyticsController::ImportSaveConfirm(const SaveDescription* saveDescription) const
{
    const Amounts dict = GetSaveDescriptionDict(saveDescription);
    for (const auto& sender : analytics())
        sender->ImportSaveConfirm("import_save_confirm", dict);
}

void UniversalAnalyticsController::ImportSaveCancel(const SaveDescription* saveDescription) const
{
    const Amounts dict = GetSaveDescriptionDict(saveDescription);
    for (const auto& sender : analytics())
        sender->ImportSaveCancel("import_save_cancel", dict);
}
}
