#pragma once

#include "debug/replay/RecordedTurnInfo.h"
#include "level/status/AdditionComponent.h"

namespace game
{
class TurnsRecord;

/// Records the turns of a level, so that it can be replayed.
class TurnsRecorderController final : public AdditionComponent
{
public:
    /// The running level's recorder.
    static Ref<TurnsRecorderController> GetInstance();
    void Init() override;
    /// What a replay feeds in is not recorded again.
    void AddTurnRecord(std::shared_ptr<RecordedTurnInfo> recordedTurnInfo);

    void SaveToFile();

    std::shared_ptr<TurnsRecord> currentTurnsRecord;

private:
    /// Counted from the scene's load, so that a level's times don't depend on when it was entered.
    float initialTime = 0.0f;
};
}
