#pragma once

namespace game
{
class MissionsSaveData;

/// The save record and its four parts.
class SaveData
{
public:
    MissionsSaveData& missionsSaveData();
};
}
