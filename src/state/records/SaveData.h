#pragma once

#include "state/files/GameVersion.h"
#include "state/records/DictionarySaveData.h"
#include "state/records/LocationsSetSaveData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/PlayerSaveData.h"

namespace game
{

/// The save and its four parts. The player's part is written with it; the other three have files of their own.
class SaveData
{
public:
    PlayerSaveData& playerSaveData() { return player; }
    DictionarySaveData& dictionarySaveData() { return dictionary; }
    LocationsSetSaveData& locationsSetSaveData() { return locations; }
    MissionsSaveData& missionsSaveData() { return missions; }

    /// Remembers the build before it when the build changes.
    void SetVersion(const GameVersion& newVersion);
    void SetVersionToCurrent() { SetVersion(GameVersion::GetCurrentVersion(true)); }
    bool IsVersionSet() const { return gameVersion.has_value(); }
    void SetDate(engine::DateTime value) { date = value; }
    void SetNewGame(bool enable) { isNewGame = enable; }

    float version = 0.0f;
    engine::DateTime date;
    /// From a new game until its first write.
    bool isNewGame = false;
    std::optional<GameVersion> gameVersion;
    std::optional<GameVersion> previousGameVersion;
    int currentAssetBundlesVersion = 0;

private:
    PlayerSaveData player;
    DictionarySaveData dictionary;
    LocationsSetSaveData locations;
    MissionsSaveData missions;
};

}
