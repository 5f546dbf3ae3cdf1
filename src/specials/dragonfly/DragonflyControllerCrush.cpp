/*
 * Sets the dragonfly off and sees it through to its removal. Stages runs the preparation with
 * absorb and choice of target, then the cross, flight and strike, and at last the clean-up. The
 * cross and the flight are coroutines of their own that report through isCrossedDestroyComplete,
 * isCompleteFly and isDestroyTargetGem, and the stages wait on these flags. Fast mode starts the
 * same steps without waiting between them. DestroyGems does just the cross and the strike from a
 * given cell and leaves out the clean-up of EndInCrush.
 */
#include "specials/dragonfly/DragonflyController.h"

#include "board/turn/CurrentLevel.h"
#include "board/turn/TurnController.h"
#include "core/services/Presentation.h"
#include "covers/jelly/JellyDestroyer.h"
#include "debug/bot/BotDebug.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"
#include "specials/base/BombsCounter.h"

namespace game
{
namespace
{
constexpr int singleFlightPoints = 4;
// Smaller z is nearer to the viewer.
constexpr float depthBeforeBoard = -2.0f;

constexpr float pauseAfterMarking = 0.05f;
constexpr float shortestCrossSeconds = 0.25f;
constexpr float pauseBeforeTakeOff = 0.4f;
constexpr float secondsToTakeOff = 0.75f;
constexpr float pauseAtProducingCell = 0.3f;
constexpr float secondsHiddenAfterStrike = 1.7f;

constexpr float crossStepSeconds = 0.1f;
constexpr float crossHalfStepSeconds = 0.05f;
constexpr float crossWaveStrength = 3.0f;
constexpr int crossWaveRadius = 2;
constexpr float powerWaveDepth = 0.1f;

/// A power wave runs to the left when it isn't turned.
float PowerWaveAngle(Vec2i way)
{
    // `way` is a step to a direct neighbour, so one part of it is zero. A step of (1, 0) turns the
    // wave by 180 degrees, and (0, 1) by -90, which takes left to up.
    if (way.x != 0)
        return way.x > 0 ? 180.0f : 0.0f;
    return way.y > 0 ? -90.0f : 90.0f;
}
}

Routine DragonflyController::CrushCoroutine(DestroyType /*type*/, std::optional<int> relatedMove)
{
    // Fixed before the flight, during which the count of moves could change. A move given by the
    // caller comes first.
    startedMove = relatedMove.value_or(MovesMade());
    Counters::instance()->bombs().AddCrushes(bombType, 1);
    if (BotDebug::isFast)
        CrushBot();
    else
        co_await Stages(nullptr, true);
}

Routine DragonflyController::CrushToPositionCoroutine(Vec3 /*targetPosition*/, DestroyType type)
{
    // The position plays no part: it goes off in the cell where it stands.
    return CrushCoroutine(type, std::nullopt);
}

void DragonflyController::CrushBot()
{
    BeforeCrushActions(Bomb());
    DamageCellBeforeCrush();
    CheckAndCollect();
    InitializeDestroying();
    StartCoroutine(DestroyCrossedGems());
    // Without a target cell the cross is all that happens.
    if (const Cell target = targetFinder().targetCell())
    {
        StrikeAtOnce(target);
        SpreadFog({target});
    }
    StartCoroutine(EndInCrush(nullptr, false));
}

// `isMoved` matters only to the absorb, so it has no effect when there is no pair.
Routine DragonflyController::Stages(Bomb pair, bool isMoved)
{
    co_await InitialInCrush(pair, isMoved);
    co_await DestroyInCrush(pair);
    co_await EndInCrush(pair, false);
}

Routine DragonflyController::InitialInCrush(Bomb pair, bool isMoved)
{
    turn::Level().CheckSelectMarker(column, row);
    CalculateFogCarrier();
    if (pair)
    {
        pair->CalculateFogCarrier();
        // Fog under either of the two is enough, and BlastPair hands the result on to the pair.
        isFogCarrier = isFogCarrier || pair->isFogCarrier;
        // Now, or the cross would set it off where it stands whenever the absorb is skipped or late.
        pair->SetDestroyed(true);
    }
    BeginWork();
    co_await Presentation::Look(While([this] { return isAppearance; }));

    if (pair)
    {
        pair->CheckAndCollect();
        co_await PairAbsorb(pair, isMoved);
    }
    CheckAndCollect();
    // After the absorb, which can bring the dragonfly to another cell, since the choice starts
    // from where it stands.
    InitializeDestroying();
    Owner().SetLocalPosition(Vec3(Vec2(Owner().LocalPosition()), depthBeforeBoard));
    if (Presentation::silent())
        co_return;

    co_await Seconds(pauseAfterMarking);
    SceneController::Turn()->HighlightCell(column, row, false, blastLight);
    CreateCoin();
}

Routine DragonflyController::DestroyInCrush(Bomb pair)
{
    const Cell cell = myCell();
    const Cell pairCell = board->GetCell(pair);
    // Noted before the cross, to tell later whether the cell still has the same host.
    const Gem pairHost = pairCell ? pairCell->GetHost() : nullptr;

    StartCoroutine(DestroyCrossedGems());
    if (cell)
        cell->DamageCover(this);
    // The least time before take-off, however soon the cross is done.
    co_await Presentation::Pause(shortestCrossSeconds);
    co_await Until([this] { return isCrossedDestroyComplete; });

    // If the host has changed during the cross, the cell is no longer the pair's to empty.
    if (pairCell && pairCell->GetHost() == pairHost)
    {
        pairCell->SetBusy(false, pair);
        board->SetGem(pairCell, nullptr);
    }
    co_await Presentation::Pause(pauseBeforeTakeOff);
    CheckBusyMyCell();

    // With a pair on board this only flies, and the pair strikes in its place once isCompleteFly
    // is set.
    StartCoroutine(DestroyTargetGem(singleFlightPoints, !pair));
    SceneController::MarkBoardMoving();
    if (pair)
    {
        co_await Until([this] { return isCompleteFly; });
        co_await BlastPair(pair);
    }
    co_await Until([this] { return isDestroyTargetGem; });
}

Routine DragonflyController::BlastPair(Bomb pair)
{
    // AttachBomb leaves its special inactive, so it has to be switched on before it can go off.
    pair->Owner().SetActive(true);
    pair->StopAnimation();
    pair->SetDestroyed(true);
    pair->SetFrozen(true, this);
    pair->SetSpriteDisplay(false);
    pair->isFogCarrier = isFogCarrier;
    // For the board it stands on the target cell, while on the screen it goes off where the
    // dragonfly is.
    pair->SetCoordinates(targetFinder().targetCoordinates());
    pair->Owner().SetPosition(Owner().Position());
    SoundManager::instance()->PlayBombExplode(pair->bombType);
    co_await pair->DestroyGems();
    // Out of sight of its own time-out, which would hand it to the pool before the dragonfly has done with it.
    pair->Owner().SetActive(false);
}

Routine DragonflyController::EndInCrush(Bomb pair, bool destroyObjects)
{
    UnpinTrail();
    DicreaseWorkCounter();
    // Read before Release(), because the pause below still asks about this cell.
    const Cell target = targetFinder().targetCell();
    SetBlockOnTargetCell(false);
    targetFinder().Release();

    if (!BotDebug::isFast)
    {
        // The board may come to rest meanwhile, and a copy of it must not find them among its objects.
        Owner().SetParent(nullptr);
        if (pair)
            pair->Owner().SetParent(nullptr);
        if (target && target->canProduceGem())
            co_await Seconds(pauseAtProducingCell);
        // A target cell that can produce gems adds its own pause, so the wait is 0.3 + 1.7 = 2
        // seconds there and 1.7 elsewhere.
        co_await Seconds(secondsHiddenAfterStrike);
    }
    if (!destroyObjects)
    {
        DestructWithPair(pair);
        co_return;
    }
    // The end of a won level asks for this: the objects are destroyed outright and
    // DestructWithPair is passed by.
    Destroy(OwnerRef());
    if (pair)
        Destroy(pair->OwnerRef());
}

Routine DragonflyController::DestroyGems(int column, int row, KindBomb /*type*/)
{
    startedMove = MovesMade();
    // The place comes first, as the target and the cross are both worked out from it.
    SetCoordinates(column, row);
    SetFrozen(true, this);
    InitializeDestroying();
    StartCoroutine(DestroyCrossedGems());
    if (const Cell cell = myCell())
        cell->DamageCover(this);
    co_await Presentation::Pause(secondsToTakeOff);

    co_await DestroyTargetGem(singleFlightPoints, true);
    co_await Until([this] { return isCrossedDestroyComplete; });
    if (const Cell target = targetFinder().targetCell(); target && target->canProduceGem())
        co_await Presentation::Pause(pauseAtProducingCell);
    // Only the target cell is let go. The work counter and the object are left as they are.
    SetBlockOnTargetCell(false);
}

Routine DragonflyController::DestroyCrossedGems()
{
    if (!Presentation::silent())
    {
        StopAnimation();
        animationObject = GetRiseAnimation();
        SetSpriteDisplay(false);
        ShowEffect("DestructCross", Owner().Position());
    }
    if (const Cell cell = myCell())
        co_await HitCrosses({cell}, cell->cellAroundInFact.GetCellsAroundCrossed());
    // Set even when it has no cell and no cross was hit, or the routines that wait for the flag
    // would never go on.
    isCrossedDestroyComplete = true;
}

// Both lists are taken by value: the coroutine needs them after its pauses and adds to `cells`
// near the end. From one centre the crush comes after 0.1 + 0.1 + 0.05 + 0.05 = 0.3 seconds, from
// two after 0.25.
Routine DragonflyController::HitCrosses(Cells centres, Cells cells)
{
    const bool isAlone = centres.size() == 1;
    const Gems blockedGems = BlockCrossedGems(cells);
    if (!Presentation::silent())
    {
        SoundManager::instance()->PlayDragonflyCross();
        co_await Seconds(crossStepSeconds);
        CreatePowerWaves(centres);
        co_await Seconds(crossStepSeconds);
        WobbleGems(cells);
        if (isAlone)
            co_await Seconds(crossHalfStepSeconds);
        for (const Cell& centre : centres)
            SceneController::Turn()->CreateCrossedWave(centre->coordinates(), false, crossWaveStrength, 1.0f, crossWaveRadius);
        co_await Seconds(crossHalfStepSeconds);
    }

    SpreadFog(cells);
    if (JellyDestroyer::enabled())
    {
        if (isAlone)
            JellyDestroyer::DestroyJellyByDragonflyBombCrossed(centres.front());
        else
            JellyDestroyer::DestroyJellyByComboDragonflyBombCrossed(centres.front(), centres.back());
    }
    CrushOnCells(cells);
    for (const Cell& centre : centres)
        centre->DamageBorders(KindBomb::Dragonfly);

    if (!Presentation::silent())
    {
        // Added only after the crush, so that the centres are lit as well without being crushed on
        // this account.
        turn::Unite(cells, centres);
        for (const Cell& cell : cells)
            SceneController::Turn()->HighlightCell(cell, false, blastLight);
        co_await Seconds(crossHalfStepSeconds);
    }
    // The crush may have removed some of these, which leaves their references empty.
    for (const Gem& gem : blockedGems)
        if (gem)
            gem->SetBlocked(false, this);
}

DragonflyController::Gems DragonflyController::BlockCrossedGems(const Cells& cells)
{
    Gems gems;
    // Objects that are already blocked are left out, so the release at the end of HitCrosses takes
    // off just the blocks set here.
    for (const Cell& cell : cells)
        if (const Gem gem = board->GetGem(cell); gem && !gem->destroyed() && !gem->blocked())
        {
            gem->SetBlocked(true, this);
            gems.push_back(gem);
        }
    return gems;
}

void DragonflyController::CreatePowerWaves(const Cells& centres)
{
    const Vec3 own = Owner().Position();
    for (const Cell& centre : centres)
    {
        // A lone cross starts from the dragonfly itself, two start from their cells. Either way
        // the waves lie slightly behind the dragonfly.
        const Vec3 position(Vec2(centres.size() == 1 ? own : centre->Owner().Position()), own.z + powerWaveDepth);
        // No wave runs between two centres: from (3,4) and (4,4) there are at most three each.
        for (const Cell& neighbour : centre->cellAroundInFact.GetCellsAroundCrossed())
            if (!neighbour->isEmpty && !turn::Contains(centres, neighbour))
                ShowEffect("PowerWave", position, PowerWaveAngle(neighbour->coordinates() - centre->coordinates()));
    }
}

void DragonflyController::WobbleGems(const Cells& cells)
{
    for (const Cell& cell : cells)
        if (const Gem gem = board->GetGem(cell))
            gem->StartCoroutine(gem->WobbleByDragonfly(this, 0.0f, 0.0f));
}
}
