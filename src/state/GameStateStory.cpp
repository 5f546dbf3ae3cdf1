#include "state/GameState.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "core/services/EventManager.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "objects/CharacterOrObject.h"
#include "shop/BonusItem.h"
#include "state/PlayingData.h"
#include "state/files/GameVersion.h"
#include "state/records/DictionarySaveData.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"

#include <algorithm>
#include <array>

namespace game
{

namespace
{

constexpr const char* finishedDayVariable = "ShowAfterDayWindow";
constexpr const char* unpaidDayVariable = "UnpaidDay";
constexpr const char* unpaidDayChapterVariable = "UnpaidDayChapter";
constexpr const char* lastPaidDayVariable = "LastPaidDay";
constexpr const char* paidStageMissionVariable = "PaidStageMission";
constexpr const char* paidStageVariable = "PaidStage";
constexpr const char* finishedChapterVariable = "ShowAfterChapterWindow";

/// The marks of a day's and a chapter's end, which the story runner turns into the windows the player sees.
const bool subscribed = [] {
    MissionList::DayChanged.Add(
        [](bool /*isFastRun*/, int finishedDay, int /*newDay*/) { GameState::SetFinishedDay(finishedDay); });
    MissionList::ChapterChanged.Add([](bool isFastRun, const Chapter* previous, const Chapter* next) {
        if (!isFastRun && previous)
            GameState::SetIntGlobalVariable(finishedChapterVariable, previous->number);
        if (next)
            LocaleController::instance().LoadChapterText(next->number);
    });
    return true;
}();

}

void GameState::RunMission(const std::shared_ptr<MissionNode>& mission, bool isFastRun)
{
    if (!mission || mission->completed())
        return;
    auto& missions = saveData().missionsSaveData();
    missions.idLastMission = mission->GetID();
    missions.idCompletedTask = mission->GetID();
    mission->SetCompleted(true);
    missions.SetChanged();
    MissionList::CheckForNewDay(isFastRun, true, true);
}

bool GameState::CheckCompletedActiveMissions(bool isFastRun)
{
    auto& missions = saveData().missionsSaveData();
    const int completedTask = missions.idCompletedTask;
    missions.idCompletedTask = -1;
    missions.SetChanged();
    for (const auto& active : MissionList::GetAllActiveMission())
        if (active && active->GetID() == completedTask)
            return CheckCompletedMissionInRewind(active, isFastRun, true);
    return false;
}

bool GameState::CheckCompletedMissionInRewind(const std::shared_ptr<MissionNode>& mission, bool isFastRun,
                                              bool setMissionToComplete)
{
    auto& missions = saveData().missionsSaveData();
    const int inProgress = missions.idMissionInProgress;
    missions.idMissionInProgress = -1;
    missions.idCompletedTask = -1;
    missions.SetChanged();
    int finishedDay = -1;
    const bool dayPending = TryGetFinishedDay(finishedDay);
    if (dayPending)
        ResetFinishedDay();
    if (inProgress != -1 && !isFastRun)
        EventManager::Invoke("AddProgress", inProgress);
    if (mission && setMissionToComplete)
        mission->SetCompleted(true);
    if (mission)
        if (auto* location = saveData().locationsSetSaveData().Find(mission->map()))
            location->SetChanged();
    saveData().locationsSetSaveData().SetChanged();
    MissionList::RemoveActiveMission(mission.get());

    bool dayEnded = false;
    if (dayPending || MissionList::GetStage() == MissionList::GetMaxStage())
    {
        int chapter = MissionList::GetChapter();
        if (finishedDay < MissionList::GetMinDay())
            chapter = std::max(1, chapter - 1);
        const int stages = MissionList::GetMaxStage(finishedDay, chapter);
        if (isFastRun)
            return true;
        EventManager::Invoke("AddDay", stages - 1, stages);
        dayEnded = true;
    }
    else
    {
        if (isFastRun)
            return false;
        const int stage = MissionList::GetStage();
        EventManager::Invoke("AddStage", stage - 1, stage);
    }
    if (mission && mission->GetID() != -1)
    {
        EventManager::Invoke("CompleteMission", mission->GetID());
        // The map captures its figures and objects as it saves.
        if (const auto& map = Controllers::locationMap())
            map->SaveMap();
        else
            SaveAsync();
    }
    return dayEnded;
}

bool GameState::TryGetFinishedDay(int& finishedDayNumber)
{
    finishedDayNumber = GetIntGlobalVariable(finishedDayVariable, -1);
    return finishedDayNumber != -1;
}

void GameState::SetFinishedDay(int finishedDayNumber)
{
    SetIntGlobalVariable(finishedDayVariable, finishedDayNumber);
}

void GameState::ResetFinishedDay()
{
    SetIntGlobalVariable(finishedDayVariable, -1);
}

int GameState::GetUnpaidDay()
{
    return GetIntGlobalVariable(unpaidDayVariable, -1);
}

void GameState::SetUnpaidDay(int dayNumber, int chapterNumber)
{
    // A day that has been paid is never owed again, however often a quit makes its end come back.
    if (dayNumber != -1 && dayNumber <= GetIntGlobalVariable(lastPaidDayVariable, 0))
        return;
    SetIntGlobalVariable(unpaidDayVariable, dayNumber);
    SetIntGlobalVariable(unpaidDayChapterVariable, chapterNumber);
}

bool GameState::PayUnpaidDayIfNeed()
{
    const int day = GetUnpaidDay();
    if (day == -1)
        return false;
    PayFinishedDay(day, MissionList::GetAfterDayBonus(day, std::max(0, GetIntGlobalVariable(unpaidDayChapterVariable, 0))));
    return true;
}

void GameState::PayFinishedDay(int dayNumber, const std::vector<BonusItem>& rewards)
{
    // The rewards, the day's mark as paid and the cleared debt go in one save: a quit can neither lose them nor pay twice.
    const bool paidAlready = dayNumber <= GetIntGlobalVariable(lastPaidDayVariable, 0);
    SetIntGlobalVariable(unpaidDayVariable, -1);
    if (!paidAlready)
    {
        SetIntGlobalVariable(lastPaidDayVariable, dayNumber);
        AddBonuses(rewards);
    }
    SaveSync(true);
}

int GameState::GetPaidStageMission()
{
    return GetIntGlobalVariable(paidStageMissionVariable, -1);
}

int GameState::GetPaidStage()
{
    return GetIntGlobalVariable(paidStageVariable, -1);
}

void GameState::SetPaidStage(int missionId, int stage)
{
    SetIntGlobalVariable(paidStageMissionVariable, missionId);
    SetIntGlobalVariable(paidStageVariable, stage);
}

bool GameState::NewTaskAvailable()
{
    if (isNewGame())
        return true;
    return saveIsLoaded && MissionList::GetNewTaskAvailable(saveData().missionsSaveData().idCompletedTask) != -1;
}

int GameState::GetCurrentDay()
{
    return saveIsLoaded ? MissionList::GetDay() : 1;
}

}

namespace game
{

void GameState::ResetMissions(bool setMissionsResetFlag)
{
    const bool bundlesExist = AssetBundlesManager::isInstantiated();
    saveIsLoaded = true;
    auto& save = saveData();
    // What the player keeps: the crystals that the levels brought among them, currencies, lives, settings and the name.
    using D = DictionarySaveData;
    const int level = D::currentLevel();
    const int crystals = D::crystals() + std::max(0, level - 1);
    const int hearts = D::hearts();
    const auto infiniteLivesEnd = D::infinityLifeEndTime();
    const int coins = D::coins();
    const bool music = D::music();
    const bool sound = D::sound();
    const DateTime startTime = D::startTime();
    const std::array boosterViews{&D::booster1Count, &D::booster2Count, &D::booster3Count, &D::mortarCount};
    std::vector<int> boosterCounts;
    for (const auto* view : boosterViews)
        boosterCounts.push_back((*view)());
    const int locale = GetIntGlobalVariable("Locale", -1);
    const int capital = D::capital();
    const int estimateLevel = D::lastLevelWhenEstimateShown();
    const bool estimated = D::userAlreadyEstimated();
    const std::string playerName = GetPlayerName(false);
    const int dailyRewards = D::dailyRewards();
    const DateTime lastDay = D::lastDay();
    const std::vector<int> usedBonuses = D::usedBonuses();

    DeleteLocationsFiles();
    save.locationsSetSaveData() = LocationsSetSaveData();
    save.dictionarySaveData() = DictionarySaveData();
    auto& player = save.locationsSetSaveData().player;
    player.mapName = "01_Street";
    player.SetInt(CharacterOrObject::x.text, -5);
    player.SetInt(CharacterOrObject::y.text, -25);

    D::crystals.Set(crystals);
    D::hearts.Set(hearts);
    if (infiniteLivesEnd)
        D::infinityLifeEndTime.Set(infiniteLivesEnd);
    D::coins.Set(coins);
    D::music.Set(music);
    D::sound.Set(sound);
    D::startTime.Set(startTime);
    for (std::size_t index = 0; index < boosterViews.size(); ++index)
        boosterViews[index]->Set(boosterCounts[index]);
    SetIntGlobalVariable("Locale", locale);
    PlayingData::instance().SetCurrentLevel(level, bundlesExist);
    D::capital.Set(capital);
    D::lastLevelWhenEstimateShown.Set(estimateLevel);
    D::userAlreadyEstimated.Set(estimated);
    SetPlayerName(playerName, false);
    D::dailyRewards.Set(dailyRewards);
    D::lastDay.Set(lastDay);
    D::usedBonuses.Set(usedBonuses);
    SetStringGlobalVariable("Version", GameVersion::GetCurrentVersion().BuildVersion);
    auto& dictionary = save.dictionarySaveData();

    if (bundlesExist)
    {
        MissionList::Load(true);
        LocaleController::instance().LoadBundlesLocalization(Locale::notSet);
    }
    save.locationsSetSaveData().SetChanged();
    dictionary.SetChanged();
    if (setMissionsResetFlag)
        SetMissionsReset(true);
    SaveSync(false, true);
    saveIsLoaded = false;
}

}
