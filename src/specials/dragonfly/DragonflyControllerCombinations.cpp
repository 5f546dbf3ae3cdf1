/*
 * Plays the swaps of a dragonfly with another special. A line or a wrapped bomb is absorbed and
 * then carried through the Stages that a lone crush uses. Two dragonflies merge, get a third
 * beside them, crush the cross around both of their cells and fly off in spirals, each to strike a
 * target. The cross and the strikes run side by side, so the routines wait for one another's
 * flags, and a dragonfly goes to EndInCrush once its strike and the cross are done. Fast mode does
 * the same work for a pair of dragonflies without the show.
 */
#include "specials/dragonfly/DragonflyController.h"

#include "board/turn/CurrentLevel.h"
#include "board/turn/TurnController.h"
#include "core/services/Presentation.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/WindController.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/Counters.h"
#include "specials/base/BombAbsorbEffectController.h"
#include "specials/base/BombsCounter.h"
#include "specials/base/ComboBombsLibrary.h"

namespace game
{
namespace
{
// How one of the three winds outwards in SpiralWay. The end radius is the same for all, so the
// angle sets both the turns made and the side on which the dragonfly leaves the centre.
struct Spiral
{
    // Must be above zero, as SpiralWay divides by it.
    float angleRad;
    // Gained by the angular speed in each frame, scaled by Functions::GetTune().
    float acceleration;
};

// 405 degrees, a full turn and 45 more; the next two stop at 270 and 135, so the three part in
// different directions. The smaller angles have the smaller accelerations: with GetTune() at 1 the
// spirals take 38, 43 and 49 frames.
constexpr Spiral receiverSpiral{9.0f * pi / 4.0f, 0.01f};
constexpr Spiral pairSpiral{3.0f * pi / 2.0f, 0.005f};
constexpr Spiral thirdSpiral{3.0f * pi / 4.0f, 0.002f};
constexpr int swarmFlightPoints = 3;
constexpr float receiverPauseAfterSpiral = 0.5f;
constexpr float extraPauseAfterSpiral = 0.3f;
constexpr float extraPauseAfterTakeOff = 0.5f;

constexpr float pauseBeforeNewLook = 0.01f;
constexpr float secondsToBoardShake = 0.7f;
constexpr float mergedSwell = 1.6f;
constexpr float mergedShrink = 0.8f;
constexpr float comboCrossLift = 0.1f;
constexpr Vec3 towardsViewer{0.0f, 0.0f, -1.0f};
}

Routine DragonflyController::WithStrippedCoroutine(Bomb pair, bool isMoved)
{
    return CarryPair(ComboBombsLibrary::DragonflyLine, KindBomb::Stripped, std::move(pair), isMoved);
}

Routine DragonflyController::WithWrappedCoroutine(Bomb pair, bool isMoved)
{
    return CarryPair(ComboBombsLibrary::DragonflyRound, KindBomb::Wrapped, std::move(pair), isMoved);
}

Routine DragonflyController::CarryPair(std::string comboName, KindBomb pairKind, Bomb pair, bool isMoved)
{
    AddToScoreCombination(comboName);
    // Neither special goes through CrushCoroutine here, so both are counted by hand. The caller
    // names the kind of the pair, which books a line as Stripped whatever its direction.
    Counters::instance()->bombs().AddCrushes(bombType, 1);
    Counters::instance()->bombs().AddCrushes(pairKind, 1);
    co_await Stages(pair, isMoved);
}

Routine DragonflyController::AbsorbIntoPair(Bomb pair, bool makeUnactive)
{
    const TrackedCoroutine slide = StartCoroutine(BombCrushController::AbsorbIntoPair(pair, makeUnactive));
    co_await Seconds(pauseBeforeNewLook);
    co_await ChangeSprite(pair->bombType);
    // The slide ends a frame or two later, and only then is the dragonfly in the cell that its target is chosen from.
    co_await slide;
}

Routine DragonflyController::AbsorbThePair(Bomb pair, bool makeUnactive)
{
    // Not awaited, unlike in AbsorbIntoPair: this routine is over as soon as the look has changed.
    StartCoroutine(BombCrushController::AbsorbThePair(pair, makeUnactive));
    co_await ChangeSprite(pair->bombType);
}

Routine DragonflyController::AbsorbTheBoth(Bomb pair)
{
    if (wind)
        wind->active = true;
    // Both are stopped and held in the name of this dragonfly before the merge starts.
    for (const Bomb& bomb : {Bomb(this), pair})
    {
        bomb->DisableAnimator();
        bomb->SetChange(true, this);
        bomb->SetFrozen(true, this);
        SceneController::Turn()->HighlightCell(bomb->myCell(), false, blastLight);
    }
    if (const auto sparks = ShowEffect("ComboAbsorb", (Owner().Position() + pair->Owner().Position()) / 2.0f))
        sparks->GetComponent<BombAbsorbEffectController>()->SetParametres();
    co_await TurnController::ChangeWithAbsorbEachOther(this, pair);
}

Routine DragonflyController::WithDragonflyCoroutine(Bomb pair, bool /*isMoved*/)
{
    startedMove = MovesMade();
    AddToScoreCombination(ComboBombsLibrary::DragonflyDragonfly);
    CheckAndCollect();
    pair->CheckAndCollect();
    if (BotDebug::isFast)
    {
        WithDragonflyBot(pair);
        co_return;
    }

    Counters::instance()->bombs().AddCrushes(bombType, 2);
    turn::Level().CheckSelectMarker(column, row);
    CalculateFogCarrier();
    pair->CalculateFogCarrier();
    pair->SetDestroyed(true);
    BeginWork();
    co_await AbsorbTheBoth(pair);

    // Subtracting puts the effect one unit behind the dragonfly.
    ShowEffect("ComboAbsorbing", Owner().Position() - towardsViewer);
    // Both cells are noted before `second` takes the coordinates of this one below; the cross and
    // the clearing still need the cell that it came from.
    const Cell cell = myCell();
    const Cell pairCell = pair->myCell();
    const auto second = pair.As<DragonflyController>();
    const auto third = CreateThirdDragonfly();
    const std::array swarm{Ref<DragonflyController>(this), third, second};
    second->SetCoordinates(coordinates());
    for (const auto& dragonfly : swarm)
        dragonfly->Owner().SetPosition(dragonfly->Owner().Position() + towardsViewer);

    // No Expand here, because ExpandAndShrink drives the scale next. With the other two hidden,
    // the merged pair looks like one dragonfly.
    ActivateOptionsForMoving(false);
    second->SetSpriteDisplay(false);
    third->SetSpriteDisplay(false);
    board->PlayBombExplode(secondsToBoardShake);
    co_await ExpandAndShrink(mergedSwell, mergedShrink);

    for (const auto& dragonfly : swarm)
    {
        // Only this one went through the swell and shrink, so the others copy the scale that it
        // was left with.
        dragonfly->Owner().SetLocalScale(Owner().LocalScale());
        dragonfly->InitializeDestroying();
    }
    SceneController::Turn()->HighlightCell(cell, false, blastLight);
    // Once for each of the two, which now share the cell.
    cell->DamageCover(this);
    cell->DamageCover(this);
    StartCoroutine(DestroyComboGems(cell, pairCell));

    for (const auto& dragonfly : swarm)
        dragonfly->ActivateOptionsForMoving(true);
    // The other two fly and end by themselves; this routine waits just for its own strike and for
    // the cross.
    SceneController::Turn()->PairDragonflyPlay(second, pairSpiral.angleRad, pairSpiral.acceleration, swarmFlightPoints);
    SceneController::Turn()->PairDragonflyPlay(third, thirdSpiral.angleRad, thirdSpiral.acceleration, swarmFlightPoints);
    co_await SpiralWay(receiverSpiral.angleRad, receiverSpiral.acceleration);
    co_await Seconds(receiverPauseAfterSpiral);
    co_await DestroyTargetGem(swarmFlightPoints, true);
    co_await Until([this] { return isCrossedDestroyComplete; });
    // The pair isn't handed over, as it may still be in the air and comes to its own EndInCrush.
    co_await EndInCrush(nullptr, false);
}

Ref<DragonflyController> DragonflyController::CreateThirdDragonfly()
{
    const auto third = Instantiate(Ref<DragonflyController>(this), Owner().Position(), Owner().Rotation());
    third->SetBoard(board);
    // Before it has a cell: on a level that has just been won it would go off there by itself.
    third->Init(true, false);
    third->SetDestroyed(true);
    third->SetCoordinates(coordinates());
    third->CalculateFogCarrier();
    return third;
}

Routine DragonflyController::ActionsForPairDragonfly(float angleRad, float acceleration, int count)
{
    // On itself, so that it ends if the dragonfly is taken off the board.
    co_await StartCoroutine(FlyAsExtra(angleRad, acceleration, count));
}

Routine DragonflyController::FlyAsExtra(float angleRad, float acceleration, int count)
{
    startedMove = MovesMade();
    // The extras don't pass through BeginWork. EndInCrush takes this count back.
    IncreaseWorkCounter();
    co_await SpiralWay(angleRad, acceleration);
    co_await Seconds(extraPauseAfterSpiral);

    // The cross belongs to the dragonfly that received the swap, so this one reports its own as
    // done without hitting anything.
    isCrossedDestroyComplete = true;
    StartCoroutine(DestroyTargetGem(count, true));
    co_await Seconds(extraPauseAfterTakeOff);
    SceneController::MarkBoardMoving();
    co_await Until([this] { return isDestroyTargetGem; });
    co_await EndInCrush(nullptr, false);
}

Routine DragonflyController::DestroyComboGems(Cell first, Cell second)
{
    // Cells side by side lie in each other's cross. For (3,4) and (4,4) on an open board the union
    // has eight cells, with both centres among them.
    Cells cells = first->cellAroundForMatch.GetCellsAroundCrossed();
    turn::Unite(cells, second->cellAroundForMatch.GetCellsAroundCrossed());
    if (!Presentation::silent())
        ShowEffect("ComboDestructCross", Owner().Position() + Vec3(0.0f, comboCrossLift, 0.0f), Owner().LocalEuler().z);
    co_await HitCrosses({first, second}, cells);

    isCrossedDestroyComplete = true;
    for (const Cell& cell : {first, second})
    {
        // The two cells are emptied only after the cross has hit, and the board is marked as
        // moving after that, when there are gaps to fill.
        cell->SetBusy(false, nullptr);
        board->SetGem(cell, nullptr);
    }
    SceneController::MarkBoardMoving();
}

void DragonflyController::WithDragonflyBot(const Bomb& pair)
{
    BeforeCrushActions(pair);
    InitializeDestroying();
    DamageCellBeforeCrush(pair);
    StartCoroutine(DestroyComboGems(myCell(), pair->myCell()));

    // Its own target and the two from SetTargets(2) make up the three strikes of the full show.
    if (const Gem target = targetFinder().targetGem())
        target->Crush(DestroyType::Bomb, bombType);
    for (const Cell& cell : targetFinder().SetTargets(2))
        StrikeAtOnce(cell);
    // Here the pair has no flight and no end of its own, so it is handed over to be cleared away
    // as well.
    StartCoroutine(EndInCrush(pair, false));
}
}
