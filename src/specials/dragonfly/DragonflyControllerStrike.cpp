/*
 * Lands the blow at the end of the flight. The DestroyTargetGem that takes a count runs the whole
 * sequence: fly, vanish, spread fog, then Strike. Strike looks at the target cell afresh and hits
 * the object there, waits for a moving one through DestroyWhenSettled, or damages the cell's
 * cover. The finder holds the target for all these steps, so a change made in one is seen by the
 * next. StrikeAtOnce bypasses them and hits a given cell without flight or wait.
 */
#include "specials/dragonfly/DragonflyController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "board/turn/TurnController.h"
#include "core/log/Logger.h"
#include "core/services/Presentation.h"
#include "covers/jelly/JellyDestroyer.h"
#include "debug/bot/BotDebug.h"
#include "level/scene/SceneController.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr float pauseBeforeStrikeWave = 0.1f;
constexpr float strikeWaveStrength = 2.0f;
/// How near the centre of the cell below an object must be to be struck there.
constexpr float slidReach = 0.7f * Parametres::cellSizeUnits.y;

bool CanBeStruck(const Ref<GemController>& gem, bool ignoreMove = false)
{
    return gem && gem->CanBeDestroyed(ignoreMove, false, false, true);
}
}

Routine DragonflyController::DestroyTargetGem(int count, bool destroyTargetGem)
{
    LogMissingTarget();
    // A countOfPoints of 1 or more wins over the argument: with 0 and a count of 3 the flight gets
    // 3, with 2 it gets 2.
    co_await FlyToTarget(countOfPoints >= 1 ? countOfPoints : count);
    // Not awaited, so the strike goes on while the picture is still vanishing.
    StartCoroutine(Dissapear());

    // Read only after the flight, because the finder can change its target while the dragonfly is
    // in the air.
    const Cell target = targetFinder().targetCell();
    if (target)
        SpreadFog({target});
    isCompleteFly = true;
    if (target && destroyTargetGem)
        co_await Strike();
    // Set on every path, also when there was no target or nothing was to be destroyed.
    isDestroyTargetGem = true;
}

Routine DragonflyController::Strike()
{
    DragonflyFindTarget& finder = targetFinder();
    const bool followsObject = !finder.dontChangeCellIfNullGem;
    // Traces of the choices made in flight, which are the ordinary course of a busy board.
    const auto log = [this](const std::string& text) {
        Logger::Log(fmt::format("{0}: {1}: {2}", Time::Frame(), PlaceText(coordinates()), text));
    };

    // Strike needs a target cell: this branch dereferences it.
    if (const Cell cell = finder.targetCell(); followsObject && !finder.targetGem())
    {
        log("Target gem is null");
        // The object may have slid one cell down. Then the target and its reservation move along,
        // and the code after this branch strikes it there.
        if (const Gem below = GetGemDownForDestroy(cell))
            finder.ChangeTargetGem(below);
        else if (!cell->isEmpty)
        {
            log("Starts Cell waiting for " + PlaceText(cell->coordinates()));
            co_await DestroyWhenSettled("DestroyMovingCellLater", [this, cell] { return board->GetGem(cell); });
            co_return;
        }
    }

    const Gem gem = finder.targetGem();
    if (CanBeStruck(gem) && gem->IsInCell())
        co_await DestroyTargetGem(finder.targetCell(), gem);
    else if (followsObject && CanBeStruck(gem, true) && gem->isMove)
    {
        log("Starts Gem waiting for " + PlaceText(gem->coordinates()));
        // The life number ties the wait to one object: if 7 was captured and the reference now
        // shows 8, the look gives nullptr until the time is up.
        co_await DestroyWhenSettled("DestroyMovingGemLater",
                                    [gem, life = gem->lifeId()] { return gem && gem->lifeId() == life ? gem : nullptr; });
    }
    else
        DamageTargetCell();
}

Routine DragonflyController::DestroyWhenSettled(std::string waitName, std::function<Gem()> look)
{
    // With BotDebug::isFast the loop is skipped and the cover is damaged at once. After a timeout,
    // too, the blow goes to the finder's cell, wherever the object is by then.
    for (float waited = 0.0f; waited < maxTimeToWaitForMovingGem && !BotDebug::isFast; waited += Time::Delta())
    {
        co_await NextFrame();
        if (const Gem gem = look(); CanBeStruck(gem) && gem->IsInCell())
        {
            Logger::Log(fmt::format("{0}: {1}: {2} -> {3}", Time::Frame(), waitName, PlaceText(coordinates()),
                                    PlaceText(gem->coordinates())));
            co_await DestroyTargetGem(gem->myCell(), gem);
            co_return;
        }
    }
    DamageTargetCell();
}

// Both references are held by value, because the coroutine can suspend in ShakeAround and needs
// the object afterwards. By then it may be gone, hence the second check.
Routine DragonflyController::DestroyTargetGem(Cell targetCell, Gem targetGem)
{
    SetBlockOnTargetCell(true);
    if (JellyDestroyer::enabled())
        JellyDestroyer::DestroyJellyByDragonflyBombTarget(targetCell);
    targetGem->Crush(DestroyType::Bomb, bombType, startedMove);
    co_await ShakeAround(targetCell);
    if (targetGem && !targetGem->destroyed())
        targetGem->SetFrozen(false, this);
}

void DragonflyController::StrikeAtOnce(const Cell& cell)
{
    if (const Gem gem = board->GetGem(cell))
        gem->Crush(DestroyType::Bomb, bombType);
    else if (cell)
        cell->DamageCover(nullptr);
}

Routine DragonflyController::ShakeAround(Cell cell)
{
    if (Presentation::silent())
        co_return;
    co_await Seconds(pauseBeforeStrikeWave);
    SceneController::Turn()->CreateCrossedWave(cell->coordinates(), false, strikeWaveStrength, 1.0f, 1);
}

DragonflyController::Gem DragonflyController::GetGemDownForDestroy(const Cell& cell) const
{
    const Cell below = cell->cellAroundPathway.down();
    const Gem gem = board->GetGem(below);
    // Only x and y count. An object that the board already places in the cell below passes at 0.6
    // cell heights from its centre and fails at 0.8.
    return gem && glm::distance(Vec2(gem->Owner().Position()), Vec2(below->Owner().Position())) <= slidReach ? gem : nullptr;
}

void DragonflyController::DamageTargetCell()
{
    if (const Cell cell = targetFinder().targetCell())
        cell->DamageCover(nullptr);
}

void DragonflyController::LogMissingTarget()
{
    if (!targetFinder().targetCell())
        Logger::LogError("Empty target for dragonfly!");
}
}
