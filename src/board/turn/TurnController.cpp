/*
 * Turns pairs of taps and swipes into swaps, bursts or the setting off of a special, and carries a
 * swap through to its result. A pair is resolved at once, but a swap runs as a coroutine: the
 * model is exchanged, the movement is awaited, then specials and matches are tried, and a swap
 * without result may be undone. The change counter and the marks on cells and gems are set at the
 * start of a swap and must be taken back at its end, since changing() reports the board as busy
 * until then.
 */
#include "board/turn/TurnController.h"

#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/CurrentLevel.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "debug/replay/TurnsRecorderController.h"
#include "engine/describe/Description.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "level/tutorial/TutorialSceneController.h"
#include "sound/SoundManager.h"

namespace game
{
using namespace turn;

namespace
{
constexpr int collectInterval = 1;
constexpr int topCombo = 6;
constexpr float pauseBeforeSwapBack = 0.02f;

LimitationController& Limit()
{
    return *Level().UIface->bar()->limit();
}
}

void TurnController::Describe(Description<TurnController>&) {}

void TurnController::Init()
{
    taps.clear();
    collectList.assign(Level().UIface->bar()->score()->GetNumberOfCounters(), {});
}

void TurnController::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, collectInterval);
}

void TurnController::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, collectInterval);
}

void TurnController::UpdateByObservable(int key, float)
{
    const auto level = SceneController::instance();
    // The queues wait while the level isn't ready or is interrupted; CheckCollectList isn't called
    // then.
    if (key == collectInterval && level && level->status->isReady() && !level->status->isInterrupted())
        CheckCollectList();
}

void TurnController::DicreaseCrushingCounter()
{
    // Held at 0, so that a surplus call can't cancel out the next crush.
    gemCrushingAtTheMoment = std::max(0, gemCrushingAtTheMoment - 1);
}

void TurnController::IncreaseCombometer()
{
    combometer += isComboRevers ? -1 : 1;
    // The direction turns at the two ends and is kept in between: 5 goes to 6 and sets the flag,
    // the next calls give 5, 4 and so on, and reaching 0 clears it.
    if (combometer == 0 || combometer == topCombo)
        isComboRevers = combometer == topCombo;
}

void TurnController::ResetCombometer()
{
    combometer = 0;
    isComboRevers = false;
}

void TurnController::PlayMatchSound()
{
    SoundManager::instance()->PlayMatchSuccess();
    IncreaseCombometer();
}

void TurnController::MoveBySwipe(Vec2i startCoord, Direction direction)
{
    ClearChangeableList();
    AddToChangeableList(startCoord, false);
    // A swipe towards an existing cell is played as two taps and so shares their rules and
    // recording. Without a cell there, the tap is dropped and the object bursts in that direction.
    const auto cell = CellAt(startCoord);
    if (const Ref<CellController> target = cell ? cell->cellAroundForChange.GetCellAround(direction) : nullptr)
    {
        AddToChangeableList(target->coordinates(), false);
        return;
    }
    ClearChangeableList();
    LaunchBurst(startCoord, direction);
}

void TurnController::AddToChangeableList(Vec2i coord, bool withMarker)
{
    const auto gem = GemAt(coord);
    // A first tap is refused when the object there can't be changed now; an empty cell is
    // accepted. The second tap is taken whatever it hits.
    if (wasClickDone() || !gem || gem->CanBeChangedNow(false))
        taps.push_back(coord);
    if (taps.size() > 1)
        ResolveTaps();
    // Comes after the pair is resolved, which may empty the list or leave the second tap as the
    // new first.
    if (withMarker)
        LaunchMarker();
}

void TurnController::RepeatTaps(Vec2i first, Vec2i second)
{
    taps = {first};
    AddToChangeableList(second, false);
}

void TurnController::ResolveTaps()
{
    const Vec2i start = taps[0];
    const Vec2i target = taps[1];
    TurnsRecorderController::instance()->AddTurnRecord(std::make_shared<BoardTurn>(start, target));

    // Tapping one cell twice without a double click ends in the last branch, as its distance to
    // itself is 0: one tap is erased and the cell stays selected.
    if (start == target && CanMakeDoubleClick(start))
        MakeDoubleClick(start);
    else if (AreCoordsNeighbours(start, target))
        TurnOrBurst(start, target);
    else
        taps.erase(taps.begin());
}

void TurnController::ClearChangeableList()
{
    Level().ClearMarker();
    taps.clear();
}

void TurnController::LaunchMarker()
{
    if (wasClickDone())
        Level().BacklightOn(taps.front());
    else
        Level().ClearMarker();
}

bool TurnController::AreCoordsNeighbours(Vec2i a, Vec2i b)
{
    // Counts steps along columns and rows: (2,3) and (3,3) give 1, the diagonal (3,4) gives 2 and
    // is no neighbour.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

bool TurnController::CheckChangeableCoordinates(const Coords& coords)
{
    return coords.size() > 1 && std::ranges::all_of(coords, IsCoordsSuitableForMap);
}

void TurnController::TurnOrBurst(Vec2i start, Vec2i target)
{
    // Emptied before the coroutine starts, so that a tap during the swap begins a new pair.
    ClearChangeableList();
    if (Level().CanBeChanged(start, target))
    {
        Level().status->SetStaticArea(false);
        StartCoroutine(ChangeAndCheck(start, target));
    }
    else if (const auto cell = CellAt(start))
        LaunchBurst(start, cell->cellAroundForChange.GetDirection(CellAt(target)));
}

void TurnController::LaunchBurst(Vec2i coord, Direction direction)
{
    if (const auto gem = GemAt(coord))
        StartCoroutine(gem->Burst(direction));
}

bool TurnController::CanMakeDoubleClick(Vec2i coord) const
{
    const auto gem = GemAt(coord);
    if (!IsSpecial(gem) || gem->destroyed() || IsColourBomb(gem))
        return false;
    const auto tutorial = SceneController::instance().As<TutorialSceneController>();
    // The tutorial has a say only while the status reports one; otherwise a live special may be
    // set off.
    return !tutorial || !Level().status->isTutorial() || !tutorial->IsThatCoordsNotDoubleClicked(coord.x, coord.y);
}

void TurnController::MakeDoubleClick(Vec2i coord)
{
    // The made move is counted before the crush and taken back if Crush returns false. GemAt can't
    // be null here, as CanMakeDoubleClick lets only a special through.
    Limit().IncreaseMadeMoves();
    if (GemAt(coord)->Crush(DestroyType::None))
    {
        Level().additionComponents->OnSuccessDoubleClick();
        Limit().DicreaseMoves();
    }
    else
        Limit().DecreaseMadeMoves();
    ClearChangeableList();
}

Routine TurnController::ChangeAndCheck(Vec2i start, Vec2i target)
{
    // Taken before the exchange, so gems[0] remains the object the player moved even when it lies
    // in the target cell.
    const CellPair cells{CellAt(start), CellAt(target)};
    const GemPair gems{GemAt(start), GemAt(target)};
    StartChanging(cells, gems);

    // Two specials show their own meeting in place of the swap.
    bool success = InteractionBombWithBombInChange(gems);
    if (!success)
    {
        const auto swap = ChangeBlocks(start, target);
        if (swap)
            co_await Presentation::Look(swap);
        success = ResolveSwap(cells, gems, start, target);
    }

    if (success)
        MatchSuccess();
    else if (CanCancelChange(start, target))
    {
        co_await Presentation::Pause(pauseBeforeSwapBack);
        // The same call undoes the swap, because ChangeBlocks reads afresh what lies in the two
        // cells.
        const auto swapBack = ChangeBlocks(start, target);
        co_await Presentation::Look(swapBack);
    }
    // Reached with and without success, to match the counter and marks set by StartChanging.
    EndChanging(cells, gems, success);
}

bool TurnController::ResolveSwap(const CellPair& cells, const GemPair& gems, Vec2i start, Vec2i target)
{
    // The colour bomb is tried first, then other specials; the first that reacts ends the search,
    // and no ordinary match is looked for.
    if (InteractionGemWithColourInChange(cells, gems) || InteractionBombWithGemInChange(cells, gems))
        return true;
    for (const auto& gem : gems)
        if (gem)
            gem->SetContraction(true);
    return MatchingGemsAfterChange(start, target);
}

void TurnController::StartChanging(const CellPair& cells, const GemPair& gems)
{
    // Counted before anything is crushed, so that every crush of this turn carries its number.
    Limit().IncreaseMadeMoves();
    Level().status->SetStaticArea(false);
    Level().additionComponents->OnChangingStart();
    IncreaseChangeCounter();
    for (const auto& gem : gems)
        if (gem)
        {
            gem->SetChange(true);
            gem->SetContraction(false);
        }
    // Both cells must exist, whereas either object may be missing.
    for (const auto& cell : cells)
        cell->SetChange(true, nullptr);
}

void TurnController::EndChanging(const CellPair& cells, const GemPair& gems, bool success)
{
    if (!success)
        Limit().DecreaseMadeMoves();
    Level().needCheckForCombinations = true;
    Level().status->SetStaticArea(false);
    Level().additionComponents->OnChangingEnd(success);
    DicreaseChangeCounter();
    for (const auto& gem : gems)
        if (gem)
        {
            gem->UnsetChange();
            gem->SetContraction(true);
        }
    for (const auto& cell : cells)
        cell->UnsetChange();
}

void TurnController::MatchSuccess()
{
    // Each successful swap starts the cascade afresh: its own sound is asked for at step 0, and
    // the next match finds step 1.
    ResetCombometer();
    PlayMatchSound();
    Limit().DicreaseMoves();
}

// Returns an empty handle, with nothing moved, when a cell or an object refuses. An empty cell
// doesn't prevent the swap; the one object then moves alone.
TrackedCoroutine TurnController::ChangeBlocks(Vec2i start, Vec2i target)
{
    const CellPair cells{CellAt(start), CellAt(target)};
    const GemPair gems{GemAt(start), GemAt(target)};
    if (!std::ranges::all_of(cells, [](const auto& cell) { return cell && cell->CanBeChanged(true); }) ||
        !std::ranges::all_of(gems, [](const auto& gem) { return !gem || gem->CanBeChangedNow(true); }))
        return {};

    for (const auto& gem : gems)
        if (gem)
            gem->SetChange(true);
    SoundManager::instance()->PlayGemChange();
    Level().status->SetStaticArea(false);

    std::vector<TrackedCoroutine> moves;
    if (gems[0])
        moves.push_back(gems[0]->Changing(cells[1], true));
    if (gems[1])
        moves.push_back(gems[1]->Changing(cells[0], false));
    const auto bothMoves = StartCoroutine(CommonOperations::WaitCoroutines(moves));
    // Doesn't wait for the movement: the model has the new places while the objects are still on
    // their way. Callers await the returned handle before they act on the result.
    Swap(start, target);
    return bothMoves;
}

void TurnController::Swap(Vec2i coord1, Vec2i coord2)
{
    const CellPair cells{CellAt(coord1), CellAt(coord2)};
    // Both objects are read before either cell is written, or the second write could pick up the
    // object just placed.
    const GemPair gems{GemAt(coord1), GemAt(coord2)};
    CellController::ChangeBusy(cells[0], cells[1]);
    Board().SetGem(cells[1], gems[0], true, true);
    Board().SetGem(cells[0], gems[1], true, true);
}

bool TurnController::CanCancelChange(Vec2i start, Vec2i target) const
{
    const GemPair gems{GemAt(start), GemAt(target)};
    // A swap that moved a special stays as it is, unless a colour bomb is in the pair.
    const bool mayGoBack = std::ranges::none_of(gems, IsSpecial) || std::ranges::any_of(gems, IsColourBomb);
    // The objects are already exchanged here, so both cells are searched as they now stand. A run
    // of 2, or no value because something still falls, doesn't count as a match and lets the swap
    // go back.
    return mayGoBack && !IsMatch(FindSameColoredBlocks(target.x, target.y)) && !IsMatch(FindSameColoredBlocks(start.x, start.y));
}
}

template class engine::Registered<game::TurnController>;
