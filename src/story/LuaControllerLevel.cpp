#include "story/LuaController.h"

#include "boot/loading/Controllers.h"
#include "core/frame/Waits.h"
#include "map/LocationMapController.h"
#include "state/GameState.h"

namespace game
{

void LuaController::StartLevel(int level)
{
    const auto& map = Controllers::locationMap();
    // A rewind, played at whatever speed, rebuilds the map; it never leaves it halfway for a level.
    if (!map || isNormalRun || IsFastRun() || OnlySetObects)
        return;
    if (playersStage)
    {
        // The first clip wins; the stage's run leaves for it once the cutscene's copy has gone.
        if (!stageLevel)
        {
            stageLevel = level;
            stageLevelCutscene = currentInstantiatedCutscene();
        }
        return;
    }
    map->LoadLevel(level);
}

Routine LuaController::LeaveForLevelOfStage(int level)
{
    // The copy goes at the frame's end, and its end state lands on the map as it goes.
    co_await NextFrame();
    const auto& map = Controllers::locationMap();
    if (!map)
        co_return;
    // The map as the cutscene left it, and the stage's mark of its level, in one save: whenever the game comes back to
    // the map, after the level or after a quit, the stage goes on from here instead of playing again.
    GameState::SetPaidStageLevel(level);
    GameState::SaveLocationData();
    GameState::SaveSync(true);
    map->LoadLevel(level);
    // The map scene goes with this run; it never resumes.
    co_await Until([] { return false; });
}

}
