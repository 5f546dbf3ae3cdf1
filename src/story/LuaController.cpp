#include "story/LuaController.h"

#include "engine/describe/Description.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

namespace game
{

Routine LuaController::LaunchStartMission()
{
    GameState::saveData().SetNewGame(false);
    GameState::SaveSync(true);
    co_return;
}

}

template class engine::Registered<game::LuaController>;
