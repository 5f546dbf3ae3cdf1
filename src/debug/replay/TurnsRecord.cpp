/*
 * Begins a record with the generator's current state and stamps each added turn with its time.
 */
#include "debug/replay/TurnsRecord.h"

#include "engine/platform/Calendar.h"
#include "state/PlayingData.h"

namespace game
{

TurnsRecord::TurnsRecord(int levelNumber, std::string levelXmlRoot, float initialTime)
    : Date(Calendar::UtcNow()), GameVersion(GameVersion::GetCurrentVersion(true)),
      PlayerId(PlayingData::instance().GetPlayerId()), LevelXmlRoot(std::move(levelXmlRoot)), LevelNumber(levelNumber),
      RandomState(Random::Play().GetState()), lastTime(initialTime)
{
}

void TurnsRecord::AddTurnRecord(std::shared_ptr<RecordedTurnInfo> turn)
{
    // Counted from the start of the record, not from the previous turn: with a start at 10, turns
    // at 12 and 15 get 2 and 5.
    turn->TurnTime = Time::SinceSceneLoad() - lastTime;
    RecordedTurns.push_back(std::move(turn));
}

}
