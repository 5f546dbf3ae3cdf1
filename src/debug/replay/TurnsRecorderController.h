#pragma once

#include "debug/replay/RecordedTurnInfo.h"
#include "level/status/AdditionComponent.h"

namespace game
{
class ILogTransport;
class TurnsRecord;

/// Records the turns of a level, or replays the record that was handed to the level.
class TurnsRecorderController final : public AdditionComponent
{
public:
    static void Describe(Description<TurnsRecorderController>& d);

    /// The running level's recorder.
    static Ref<TurnsRecorderController> instance();
    /// Where records are saved. It exists.
    static std::string ReplayFolder();

    void Init() override;
    void OnDisable() override;
    /// What a replay feeds in is not recorded again.
    void AddTurnRecord(std::shared_ptr<RecordedTurnInfo> recordedTurnInfo);

    void SaveToFile();
    std::string GetFileName() const;
    void StartReplay();
    void StopReplay();

    /// A replay that has ended restarts its level and plays again.
    static inline bool repeatReplay = false;

    /// None on the bot's copy of a level.
    std::shared_ptr<TurnsRecord> currentTurnsRecord;

private:
    Routine Replay(std::shared_ptr<TurnsRecord> turnsRecord);

    /// Counted from the scene's load, so that a level's times don't depend on when it was entered.
    float initialTime = 0.0f;
    TrackedCoroutine replayCoroutineInstance;
    std::shared_ptr<ILogTransport> logTransport;
};
}
