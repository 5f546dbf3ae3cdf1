/*
 * Sends fog out from one cell in four arms that walk at the same time. Launch starts the main
 * coroutine, which fogs the start cell, starts one walk for each direction, waits for them unless
 * the bot runs fast, and then destroys the owner.
 */
#include "covers/fog/FogSpreaderController.h"

#include "board/cells/CellController.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "covers/fog/FogOnLevelCreator.h"
#include "debug/bot/BotDebug.h"
#include "engine/describe/Description.h"
#include "level/status/ScopedStaticHold.h"

namespace game
{
void FogSpreaderController::Launch(const Ref<CellController>& startCell)
{
    if (startCell)
        StartCoroutine(SpreadAndDestroy(startCell));
}

Routine FogSpreaderController::SpreadAndDestroy(Ref<CellController> startCell)
{
    // The level must not be lost while the fog that wins it is on its way.
    const ScopedStaticHold hold(!BotDebug::isFast);
    FogOnLevelCreator::CreateFogForCell(startCell);
    std::vector<TrackedCoroutine> walks;
    for (const Direction direction : {Direction::Down, Direction::Up, Direction::Right, Direction::Left})
        walks.push_back(StartCoroutine(SpreadToDirection(startCell, direction)));
    // The hold lasts as long as this coroutine, so waiting here keeps it until the longest arm is
    // done.
    if (!BotDebug::isFast)
        co_await CommonOperations::WaitCoroutines(std::move(walks));
    Destroy(OwnerRef());
}

Routine FogSpreaderController::SpreadToDirection(Ref<CellController> startCell, Direction direction)
{
    constexpr float secondsPerCell = 0.05f;
    // An arm ends where there is no next cell or at the first empty one. A cell that cannot take
    // fog is skipped without stopping the arm.
    for (auto cell = startCell->cellAroundInFact.GetCellAround(direction); cell && !cell->isEmpty;
         cell = cell->cellAroundInFact.GetCellAround(direction))
    {
        FogOnLevelCreator::CreateFogForCell(cell);
        co_await Presentation::Pause(secondsPerCell);
    }
}
}

template class engine::Registered<game::FogSpreaderController>;
