#pragma once

namespace game
{
/// The part of the save that holds the story's progress.
class MissionsSaveData
{
public:
    bool IsMissionCompleted(int missionId) const;
};
}
