#include "debug/replay/TurnsRecorderController.h"

#include "board/field/BoardController.h"
#include "boot/loading/NavigationController.h"
#include "core/log/Logger.h"
#include "debug/replay/TurnsRecord.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"

namespace game
{

Ref<TurnsRecorderController> TurnsRecorderController::GetInstance()
{
    const auto& level = SceneController::instance();
    if (level && level->additionComponents)
    {
        level->additionComponents->Add<TurnsRecorderController>();
        return level->additionComponents->Get<TurnsRecorderController>();
    }
    Logger::LogError(level ? "SceneController additionComponents is null" : "SceneController instance is null");
    const auto loose = SceneObject::Create("TurnsRecorder");
    Destroy(loose);
    return loose->AddComponent<TurnsRecorderController>();
}

void TurnsRecorderController::Init()
{
    initialTime = Time::SinceSceneLoad();
    currentTurnsRecord = std::make_shared<TurnsRecord>(NavigationController::targetLevel, "", initialTime);
}

void TurnsRecorderController::AddTurnRecord(std::shared_ptr<RecordedTurnInfo> recordedTurnInfo)
{
    if (NavigationController::isReplaying || !currentTurnsRecord)
        return;
    recordedTurnInfo->BoardId = SceneController::instance()->currentBoard()->id;
    currentTurnsRecord->AddTurnRecord(std::move(recordedTurnInfo));
}

}
