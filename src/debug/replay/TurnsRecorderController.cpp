/*
 * Keeps the record of a level's turns, saves it to a file and plays records back. Init settles the
 * role: a record waiting in NavigationController is taken and replayed, otherwise a new one is
 * begun, which AddTurnRecord then fills. Both roles count time from initialTime, and the static
 * isReplaying flag keeps a replay's own turns and errors out of the record. To repeat, Replay puts
 * its record back into NavigationController and restarts the level, where Init can pick it up.
 */
#include "debug/replay/TurnsRecorderController.h"

#include "board/field/BoardController.h"
#include "board/files/TileMapLevelLoader.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "core/log/Logger.h"
#include "debug/DebugMode.h"
#include "debug/replay/RecordedTurnMaker.h"
#include "debug/replay/TurnsRecord.h"
#include "engine/describe/Description.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"

#include <fmt/format.h>

namespace game
{
namespace
{

/// Keeps the log's errors in a record.
class RecordLogTransport final : public ILogTransport
{
public:
    explicit RecordLogTransport(std::shared_ptr<TurnsRecord> record) : record(std::move(record)) {}

    void Log(LogLevel logLevel, const std::string& /*rawMessage*/, const std::string& message) override
    {
        // Debug mode is asked about at every message. With onlyMatchBuild the transport is
        // registered even while debug mode is off, and errors are kept only once it is on.
        const bool isFault = logLevel == LogLevel::Error || logLevel == LogLevel::Exception;
        if (isFault && !NavigationController::isReplaying && DebugMode::enabled())
            record->Logs.push_back(message);
    }

private:
    std::shared_ptr<TurnsRecord> record;
};

}

void TurnsRecorderController::Describe(Description<TurnsRecorderController>& d)
{
    d.Operation("StartReplay", &TurnsRecorderController::StartReplay);
}

Ref<TurnsRecorderController> TurnsRecorderController::instance()
{
    const auto& level = SceneController::instance();
    if (level && level->additionComponents)
    {
        level->additionComponents->Add<TurnsRecorderController>();
        return level->additionComponents->Get<TurnsRecorderController>();
    }
    Logger::LogError(level ? "SceneController additionComponents is null" : "SceneController instance is null");
    // The caller gets a recorder on an object already given up for destruction, not an empty Ref.
    // This relies on Destroy leaving the object usable for the moment, as the component is added
    // after it.
    const auto loose = SceneObject::Create("TurnsRecorder");
    Destroy(loose);
    return loose->AddComponent<TurnsRecorderController>();
}

std::string TurnsRecorderController::ReplayFolder()
{
    const auto folder = Application::persistentDataPath() / "Replays";
    std::filesystem::create_directories(folder);
    return folder;
}

void TurnsRecorderController::Init()
{
    const auto& level = SceneController::instance();
    if (level && level->isFake())
        return;

    // Set before the two branches below, because the replay and the new record both measure from
    // it.
    initialTime = Time::SinceSceneLoad();
    // Taken out and not just read, so that a later level does not replay the same record unless it
    // is handed over again.
    currentTurnsRecord = std::exchange(NavigationController::turnsRecordToReplay, nullptr);
    if (currentTurnsRecord)
    {
        StartReplay();
        return;
    }

    const TileMapLevelLoader* file = level ? level->levelTileMap() : nullptr;
    // The constructor copies the generator's state, so the record has to be made before the level
    // draws its first random number.
    currentTurnsRecord =
        std::make_shared<TurnsRecord>(NavigationController::targetLevel, file ? file->GetLevelText() : "", initialTime);
    if (DebugMode::enabled() || NavigationController::onlyMatchBuild())
    {
        logTransport = std::make_shared<RecordLogTransport>(currentTurnsRecord);
        Logger::RegisterLogTransport(logTransport);
    }
}

void TurnsRecorderController::OnDisable()
{
    // isReplaying is shared by all recorders. One that Init left without a record, as on a fake
    // level, must not clear it for the level that is replaying.
    if (currentTurnsRecord)
        StopReplay();
    if (logTransport)
        Logger::UnregisterLogTransport(std::exchange(logTransport, nullptr));
}

void TurnsRecorderController::AddTurnRecord(std::shared_ptr<RecordedTurnInfo> recordedTurnInfo)
{
    if (NavigationController::isReplaying || !currentTurnsRecord)
        return;
    recordedTurnInfo->BoardId = SceneController::instance()->currentBoard()->id;
    currentTurnsRecord->AddTurnRecord(std::move(recordedTurnInfo));
}

// Needs a record. The time is the record's start, not the moment of saving, so a second save of
// one record replaces the first. A record of level 12 by player 7, begun at 14:30:09, has a name
// that starts with "[7]" and ends with "(14-30-09)(12).replay".
std::string TurnsRecorderController::GetFileName() const
{
    const TurnsRecord& record = *currentTurnsRecord;
    return fmt::format("[{}]{}{}-({})({}).replay", record.PlayerId, record.Date.ToString("dd-MM-"), record.Date.year() % 100,
                       record.Date.ToString("HH-mm-ss"), record.LevelNumber);
}

void TurnsRecorderController::SaveToFile()
{
    if (currentTurnsRecord)
        Files::WriteAtomically(ReplayFolder() + "/" + GetFileName(), currentTurnsRecord->Serialize(), Files::Durability::Lazy);
}

void TurnsRecorderController::StartReplay()
{
    // Ends a replay that is still running, so that two never feed turns into one level. It also
    // clears isReplaying, which Replay sets again.
    StopReplay();
    if (currentTurnsRecord)
        replayCoroutineInstance = StartCoroutine(Replay(currentTurnsRecord), "Replay");
}

void TurnsRecorderController::StopReplay()
{
    std::exchange(replayCoroutineInstance, {}).Stop();
    NavigationController::isReplaying = false;
}

Routine TurnsRecorderController::Replay(std::shared_ptr<TurnsRecord> turnsRecord)
{
    // Runs beside the replay, which does not wait for it.
    if (!DebugMode::enabled())
        StartCoroutine(DebugMode::TryToSwitch());
    NavigationController::isReplaying = true;
    Random::Play().SetState(turnsRecord->RandomState);

    std::optional<std::uint64_t> stepOfLastTurn;
    // The loop goes over a copy of the list, so a change to the record while the routine is
    // suspended can't invalidate the iteration.
    for (const auto& turn : std::vector(turnsRecord->RecordedTurns))
    {
        co_await Until([&] { return Time::SinceSceneLoad() - initialTime >= turn->TurnTime; });
        // The bot makes its moves at this same point of the step.
        if (stepOfLastTurn != Time::Step())
            co_await EndOfFrame();
        // Taken after the wait, so a second turn that is due in the same step follows at once,
        // without another EndOfFrame. If the turn itself lasts into a later step, as a mortar's
        // may, the next one waits again.
        stepOfLastTurn = Time::Step();
        co_await RecordedTurnMaker::ReplayTurn(turn);
    }

    // A record without turns ends while its level is still being built, and there is nothing in it to repeat.
    if (repeatReplay && stepOfLastTurn && SceneController::instance())
    {
        NavigationController::turnsRecordToReplay = turnsRecord;
        NavigationController::targetSceneName = SceneNames::level;
        SceneController::instance()->Restart();
    }
    else
        StopReplay();
}

}

template class engine::Registered<game::TurnsRecorderController>;
