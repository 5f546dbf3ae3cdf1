#pragma once

#include "state/records/BaseSaveData.h"

#include <map>

namespace game
{

struct MissionSaveData
{
    int MissionId = 0;
    /// How many stages are completed.
    int Stage = 0;
    bool Completed = false;
};

/// The story's progress.
class MissionsSaveData final : public BaseSaveData
{
public:
    static constexpr int noTaskYet = 99999999;

    bool IsMissionStarted(int id) const { return IsMissionCompleted(id) || GetCurrentStage(id) > 0; }
    bool IsMissionCompleted(int id) const;
    int GetCurrentStage(int id) const;
    void SetCurrentStage(int id, int stage) { Changing(id).Stage = stage; }
    void AddCompleted(int id) { Changing(id).Completed = true; }
    bool Remove(int id);
    int GetCompletedStagesCount() const;

    std::map<int, MissionSaveData> completedMissionsIdsList;
    /// The mission whose completion is still to be handled; -1 once it is.
    int idCompletedTask = noTaskYet;
    int idLastMission = -1;
    int idMissionInProgress = -1;

private:
    MissionSaveData& Changing(int id);
};

}
