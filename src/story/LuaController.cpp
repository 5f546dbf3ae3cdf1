#include "story/LuaController.h"

#include "boot/loading/Controllers.h"
#include "engine/describe/Description.h"
#include "map/LocationMapCanvasController.h"
#include "map/MouseCameraController.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

namespace game
{

void LuaController::Describe(Description<LuaController>& d)
{
    d.Field("canvasButton", &LuaController::canvasButton);
    d.Field("canvas", &LuaController::canvas);
    d.Field("isPaused", &LuaController::isPaused);
    d.Field("afterMainCutScene", &LuaController::afterMainCutScene);
}

bool LuaController::IsRewind()
{
    const auto& lua = Controllers::lua;
    return lua && (lua->IsFastRun() || lua->OnlySetObects);
}

void LuaController::BlockCamera()
{
    if (mainCamera)
        mainCamera->isBlocked = true;
}

void LuaController::UnblockCamera()
{
    if (mainCamera)
        mainCamera->isBlocked = false;
}

Routine LuaController::LaunchStartMission()
{
    GameState::saveData().SetNewGame(false);
    GameState::SaveSync(true);
    co_return;
}

}

template class engine::Registered<game::LuaController>;
