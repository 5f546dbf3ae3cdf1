// The save's side of the story: a mission's completion, its announcement to the map, and the day or chapter still to be
// shown.

#include "core/services/EventManager.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"
#include "state/records/LocationsSetSaveData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"

#include <algorithm>

namespace game
{
namespace
{
/// Kept from the start of the process: the mission list tells the save which day and chapter have just ended.
const bool storySubscribed = [] {
    MissionList::DayChanged.Add(
        [](bool /*isFastRun*/, int finishedDayNumber, int /*newDay*/) { GameState::SetFinishedDay(finishedDayNumber); });
    MissionList::ChapterChanged.Add([](bool isFastRun, const Chapter* previousChapter, const Chapter* newChapter) {
        if (!isFastRun && previousChapter)
            GameState::SetIntGlobalVariable(GameState::finishedChapterVariable, previousChapter->number);
        if (newChapter)
            LocaleController::instance().LoadChapterText(newChapter->number);
    });
    return true;
}();
}

void GameState::RunMission(const MissionNode* mission, bool isFastRun)
{
    if (!mission || mission->completed())
        return;
    MissionsSaveData& missions = saveData().missionsSaveData();
    missions.idLastMission = mission->id;
    missions.idCompletedTask = mission->id;
    missions.AddCompleted(mission->id);
    MissionList::CheckForNewDay(isFastRun, false, true);
}

bool GameState::CheckCompletedActiveMissions(bool isFastRun)
{
    MissionsSaveData& missions = saveData().missionsSaveData();
    const int completed = std::exchange(missions.idCompletedTask, -1);
    for (const auto& mission : MissionList::GetAllActiveMission())
        if (mission && mission->id == completed)
            return CheckCompletedMissionInRewind(mission.get(), isFastRun, true);
    return false;
}

bool GameState::TryGetFinishedDay(int& finishedDayNumber)
{
    finishedDayNumber = GetIntGlobalVariable(finishedDayVariable, -1);
    return finishedDayNumber != -1;
}

bool GameState::CheckCompletedMissionInRewind(const MissionNode* mission, bool isFastRun, bool setMissionToComplete)
{
    MissionsSaveData& missions = saveData().missionsSaveData();
    const int inProgress = std::exchange(missions.idMissionInProgress, -1);
    missions.idCompletedTask = -1;
    int finishedDay = -1;
    const bool dayPending = TryGetFinishedDay(finishedDay);
    if (dayPending)
        ResetFinishedDay();
    if (inProgress != -1 && !isFastRun)
        EventManager::Invoke("AddProgress", std::any(inProgress));
    if (!mission)
        return false;
    if (setMissionToComplete)
        missions.AddCompleted(mission->id);
    LocationsSetSaveData& locations = saveData().locationsSetSaveData();
    if (LocationSaveData* location = locations.Find(mission->map()))
        location->SetChanged();
    locations.SetChanged();
    MissionList::RemoveActiveMission(mission);

    bool dayEnded = false;
    if (dayPending || MissionList::GetStage() == MissionList::GetMaxStage())
    {
        // The day that ended may belong to the chapter before, when the day counter has already gone on. With no
        // finished day noted, the day that has just been played out is the current one.
        int chapter = MissionList::GetChapter();
        const int day = finishedDay != -1 ? finishedDay : MissionList::GetDay();
        if (day < MissionList::GetMinDay())
            --chapter;
        const int stages = MissionList::GetMaxStage(day, chapter);
        if (isFastRun)
            return true;
        EventManager::Invoke("AddDay", std::any(stages - 1), std::any(stages));
        dayEnded = true;
    }
    else
    {
        if (isFastRun)
            return false;
        const int stage = MissionList::GetStage();
        EventManager::Invoke("AddStage", std::any(stage - 1), std::any(stage));
    }
    if (mission->id != -1)
    {
        EventManager::Invoke("CompleteMission", std::any(mission->id));
        SaveLocationData();
        SaveAsync();
    }
    return dayEnded;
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
