/*
 * Moves the story forward in the save and sees that each finished day and each stage is paid for
 * once. RunMission completes a mission and has MissionList look for a new day, whose event comes
 * back here and leaves a finished-day mark; CheckCompletedActiveMissions later uses up that mark
 * and the completed task, and tells the interface through EventManager. What is owed, paid or half
 * paid is kept in named integer variables of the save, so it outlives a quit. In most of them -1
 * stands for "none", while the last paid day and the crystals being paid start at 0.
 */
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

// These names are keys inside existing saves. If one is changed, the stored value is no longer
// found and the getters fall back to their defaults, so a paid day could count as unpaid.
constexpr const char* finishedDayVariable = "ShowAfterDayWindow";
constexpr const char* unpaidDayVariable = "UnpaidDay";
constexpr const char* unpaidDayChapterVariable = "UnpaidDayChapter";
constexpr const char* lastPaidDayVariable = "LastPaidDay";
constexpr const char* paidStageMissionVariable = "PaidStageMission";
constexpr const char* paidStageVariable = "PaidStage";
constexpr const char* paidStageLevelVariable = "PaidStageLevel";
/// The crystals that a stage's payment has taken so far, until the stage is marked paid.
constexpr const char* payingCrystalsVariable = "PayingCrystals";
constexpr const char* finishedChapterVariable = "ShowAfterChapterWindow";

/// The marks of a day's and a chapter's end, which the story runner turns into the windows the player sees.
const bool subscribed = [] {
    // The lambda runs once, as this file's static objects are initialized, and the bool exists
    // only to make it run. The day's mark is set in a fast run too, because
    // CheckCompletedMissionInRewind reads it there as well.
    MissionList::DayChanged.Add(
        [](bool /*isFastRun*/, int finishedDay, int /*newDay*/) { GameState::SetFinishedDay(finishedDay); });
    MissionList::ChapterChanged.Add([](bool isFastRun, const Chapter* previous, const Chapter* next) {
        // A fast run leaves no mark of a finished chapter, yet still loads the text of the chapter
        // it reaches.
        if (!isFastRun && previous)
            GameState::SetIntGlobalVariable(finishedChapterVariable, previous->number);
        if (next)
            LocaleController::instance().LoadChapterText(next->number);
    });
    return true;
}();

}

int GameState::GetFinishedChapter()
{
    return GetIntGlobalVariable(finishedChapterVariable, -1);
}

void GameState::ResetFinishedChapter()
{
    SetIntGlobalVariable(finishedChapterVariable, -1);
}

// A null or already completed mission changes nothing, so a repeated call cannot set the task
// marks again. The ids and the completed state are written before the check for a new day, so that
// handlers it sets off find them in place.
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

// Returns true if closing the completed task also ended a day. The task's id is copied and then
// reset, so one completion is handled once. The loop returns at the first match, which also ends
// the walk after the mission has been taken off the active list.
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

// Closes a mission: uses up the progress marks, drops it from the active list, and reports either
// a stage or a whole day. The result is true when a day ended. A fast run gets the same result but
// returns before the stage and day events and before the save.
bool GameState::CheckCompletedMissionInRewind(const std::shared_ptr<MissionNode>& mission, bool isFastRun,
                                              bool setMissionToComplete)
{
    auto& missions = saveData().missionsSaveData();
    // Copied before the reset, as the progress event below still needs it.
    const int inProgress = missions.idMissionInProgress;
    missions.idMissionInProgress = -1;
    missions.idCompletedTask = -1;
    missions.SetChanged();
    // The mark is read and reset in one go, so the same day's end is not reported by the next
    // mission too.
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
        // By now MissionList may stand in the next chapter. If day 5 has just finished and the
        // current chapter 2 starts at day 6, the day belongs to chapter 1, and its stages must be
        // counted there. The max keeps the chapter from falling below 1.
        if (finishedDay < MissionList::GetMinDay())
            chapter = std::max(1, chapter - 1);
        const int stages = MissionList::GetMaxStage(finishedDay, chapter);
        if (isFastRun)
            return true;
        // The two numbers are the stages before and after: a day of 4 stages sends 3 and 4.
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

// The output is written in either case, and is -1 when the function returns false.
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

// Records a day as owed, or with -1 clears the debt and counts it as paid. With day 3 as the last
// paid, a call for day 3 is ignored and one for day 4 is recorded; a later call with -1 makes 4
// the last paid day. The max there keeps the last paid day from moving back.
void GameState::SetUnpaidDay(int dayNumber, int chapterNumber)
{
    // A day that has been paid is never owed again, however often a quit makes its end come back.
    if (dayNumber != -1 && IsDayPaid(dayNumber))
        return;
    // Whoever clears the debt has paid it.
    if (const int owed = GetUnpaidDay(); dayNumber == -1 && owed != -1)
        SetIntGlobalVariable(lastPaidDayVariable, std::max(owed, GetIntGlobalVariable(lastPaidDayVariable, 0)));
    SetIntGlobalVariable(unpaidDayVariable, dayNumber);
    SetIntGlobalVariable(unpaidDayChapterVariable, chapterNumber);
}

// One number stands for all earlier days: if 5 is the last paid, days 1 to 5 are paid and 6 is
// not. The default 0 leaves day 1 unpaid. As -1 would also pass for paid, SetUnpaidDay tests for
// it first.
bool GameState::IsDayPaid(int dayNumber)
{
    return dayNumber <= GetIntGlobalVariable(lastPaidDayVariable, 0);
}

bool GameState::PayUnpaidDayIfNeed()
{
    const int day = GetUnpaidDay();
    if (day == -1)
        return false;
    // A debt without a chapter, or with a negative one, is looked up under chapter 0.
    PayFinishedDay(day, MissionList::GetAfterDayBonus(day, std::max(0, GetIntGlobalVariable(unpaidDayChapterVariable, 0))));
    return true;
}

void GameState::PayFinishedDay(int dayNumber, const std::vector<BonusItem>& rewards)
{
    // The rewards, the day's mark as paid and the cleared debt go in one save: a quit can neither lose them nor pay twice.
    const SaveBatch whole;
    // Read before the marks below change, or the day would look paid and its rewards would be left
    // out. A second call for the same day adds no rewards and only saves.
    const bool paidAlready = IsDayPaid(dayNumber);
    // A later day's debt is not this payment's to clear.
    if (GetUnpaidDay() <= dayNumber)
        SetIntGlobalVariable(unpaidDayVariable, -1);
    if (!paidAlready)
    {
        SetIntGlobalVariable(lastPaidDayVariable, dayNumber);
        AddBonuses(rewards);
    }
    SaveSync(true);
}

// Going from day 3 to day 6 marks days up to 5 as paid and leaves day 6 to be earned. A waiting
// mark for day 3 or later is dropped, while one for day 2 stays. Nothing happens if the rewind did
// not move forward.
void GameState::SettleDaysPassedByRewind(int firstDay, int dayReached)
{
    if (dayReached <= firstDay)
        return;
    // The old debt must be paid before the last paid day is raised; afterwards PayFinishedDay
    // would take it as already paid and give no rewards.
    PayUnpaidDayIfNeed();
    SetIntGlobalVariable(lastPaidDayVariable, std::max(dayReached - 1, GetIntGlobalVariable(lastPaidDayVariable, 0)));
    if (int finished = -1; TryGetFinishedDay(finished) && finished >= firstDay)
        ResetFinishedDay();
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

// Completes a stage's payment. Zeroing the crystal count is what keeps RefundInterruptedPayment
// from giving back crystals that were rightly spent. The level kept for the previous paid stage is
// dropped too, so SetPaidStageLevel has to come after this call.
void GameState::SetPaidStage(int missionId, int stage)
{
    SetIntGlobalVariable(paidStageMissionVariable, missionId);
    SetIntGlobalVariable(paidStageVariable, stage);
    if (GetIntGlobalVariable(payingCrystalsVariable, 0) != 0)
        SetIntGlobalVariable(payingCrystalsVariable, 0);
    if (GetPaidStageLevel() != -1)
        SetPaidStageLevel(-1);
}

int GameState::GetPaidStageLevel()
{
    return GetIntGlobalVariable(paidStageLevelVariable, -1);
}

void GameState::SetPaidStageLevel(int level)
{
    SetIntGlobalVariable(paidStageLevelVariable, level);
}

// Takes one crystal and counts it. Three calls leave a count of 3, which SetPaidStage clears, or
// RefundInterruptedPayment returns if the stage was never marked paid. The max makes a negative
// count start again from 0.
void GameState::PayCrystalOfStage()
{
    PlayingData::instance().SpendCrystals(1, true);
    SetIntGlobalVariable(payingCrystalsVariable, std::max(0, GetIntGlobalVariable(payingCrystalsVariable, 0)) + 1);
}

void GameState::RefundInterruptedPayment()
{
    const int taken = GetIntGlobalVariable(payingCrystalsVariable, 0);
    if (taken <= 0)
        return;
    PlayingData::instance().AddCrystals(taken, true);
    // Cleared along with the refund and before the save, so a second call finds nothing to give
    // back.
    SetIntGlobalVariable(payingCrystalsVariable, 0);
    SaveSync(true);
}

// A new game has a task without asking MissionList. Otherwise the loaded flag is tested first, so
// the missions are not consulted before there is a save.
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
