#pragma once

#include "debug/replay/RecordedTurnInfo.h"
#include "level/status/AdditionComponent.h"

namespace game
{
/// Records the turns of a level, so that it can be replayed.
class TurnsRecorderController final : public AdditionComponent
{
public:
    /// The running level's recorder.
    static Ref<TurnsRecorderController> GetInstance();
    void AddTurnRecord(std::shared_ptr<RecordedTurnInfo> recordedTurnInfo);
};
}
