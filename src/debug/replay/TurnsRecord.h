#pragma once

#include "debug/replay/RecordedTurnInfo.h"
#include "engine/math/Random.h"
#include "engine/platform/DateTime.h"
#include "state/files/GameVersion.h"

namespace game
{

/// One play of a level: the level file, the generator's state before the first fill, and every input with its moment.
class TurnsRecord
{
public:
    TurnsRecord() = default;
    /// Begins now. The level file is XML text, empty when there is none.
    TurnsRecord(int levelNumber, std::string levelXmlRoot, float initialTime);

    void AddTurnRecord(std::shared_ptr<RecordedTurnInfo> turn);

    /// The text of a replay file. It also holds, for people to read, the running level and the names of its routines.
    std::string Serialize() const;
    /// Throws for a text that is no record.
    static std::shared_ptr<TurnsRecord> Deserialize(const std::string& json);

    DateTime Date;
    game::GameVersion GameVersion;
    int PlayerId = 0;
    std::string LevelXmlRoot;
    int LevelNumber = 0;
    Random::State RandomState{};
    std::vector<std::shared_ptr<RecordedTurnInfo>> RecordedTurns;
    std::vector<std::string> Logs;

private:
    float lastTime = 0.0f;
};

}
