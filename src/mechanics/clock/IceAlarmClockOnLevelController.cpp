/*
 * Holds the list of the level's clocks and passes the events of a move on to them: its start, its
 * end, a successful double click and the end of the level. It also keeps a count of clocks per
 * board, which does not fall when a clock leaves, and a list of cells taken by a freeze. Clocks
 * enter through AddToList and must leave through DeleteFromList, or they go on receiving events
 * and counting towards the limit on clocks.
 */
#include "mechanics/clock/IceAlarmClockOnLevelController.h"

#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "engine/routine/Time.h"
#include "mechanics/clock/IceAlarmClockController.h"
#include "sound/SoundManager.h"

namespace game
{
void IceAlarmClockOnLevelController::Init()
{
    listOfIceAlarmClocks.clear();
    busyCells.clear();
    generatedIceAlarmClocks.clear();
}

void IceAlarmClockOnLevelController::OnChangingStart()
{
    // The loop runs over a copy, because a clock may add or remove list entries while it handles
    // the call, which would invalidate the iterators of the original. The other event loops do the
    // same.
    for (const auto& clock : std::vector(listOfIceAlarmClocks))
        if (clock)
            clock->OnChangingStart();
}

void IceAlarmClockOnLevelController::OnChangingEnd(bool success)
{
    AdditionComponent::OnChangingEnd(success);
    for (const auto& clock : std::vector(listOfIceAlarmClocks))
        if (clock)
            clock->OnChangingEnd(success);
}

void IceAlarmClockOnLevelController::OnSuccessDoubleClick()
{
    // A double click counts down only those clocks that say they can be updated at this moment.
    for (const auto& clock : std::vector(listOfIceAlarmClocks))
        if (clock && clock->CanTimerBeUpdated())
            clock->DecreaseTimer();
}

void IceAlarmClockOnLevelController::OnLevelEnd(bool success)
{
    if (!success)
        return;
    for (const auto& clock : std::vector(listOfIceAlarmClocks))
        if (clock)
            clock->OnLevelSuccessEnd();
}

bool IceAlarmClockOnLevelController::OnCompleteBoard(const Ref<BoardController>& /*board*/)
{
    // With no caller to leave out, every waiting clock gets permission to ring.
    AllowExplodeToOtherIceAlarmClocks(nullptr);
    return false;
}

void IceAlarmClockOnLevelController::AddToList(const Ref<IceAlarmClockGemComponent>& clock)
{
    // A clock already listed returns here, so adding it twice does not raise the board's count
    // twice.
    if (!clock || std::ranges::count(listOfIceAlarmClocks, clock) > 0)
        return;
    listOfIceAlarmClocks.push_back(clock);
    // Only a clock that has both a board and a cell is counted; one without a cell is listed all
    // the same.
    if (const auto& gem = clock->gemController(); gem->board && gem->myCell())
        ++generatedIceAlarmClocks[gem->board->id];
}

void IceAlarmClockOnLevelController::DeleteFromList(const Ref<IceAlarmClockGemComponent>& clock)
{
    std::erase(listOfIceAlarmClocks, clock);
}

int IceAlarmClockOnLevelController::GetTotalGeneratedIceAlarmClocksOnBoard(int boardId) const
{
    const auto found = generatedIceAlarmClocks.find(boardId);
    return found == generatedIceAlarmClocks.end() ? 0 : found->second;
}

bool IceAlarmClockOnLevelController::IsCellBusy(const Ref<CellController>& cell) const
{
    return std::ranges::count(busyCells, cell) > 0;
}

void IceAlarmClockOnLevelController::AddToBusyList(const Ref<CellController>& cell)
{
    // Each cell is held at most once, so busy marks do not add up: a single delete frees the cell
    // however often it was added.
    if (cell && !IsCellBusy(cell))
        busyCells.push_back(cell);
}

void IceAlarmClockOnLevelController::DeleteFromBusyList(const Ref<CellController>& cell)
{
    std::erase(busyCells, cell);
}

void IceAlarmClockOnLevelController::DeleteFromBusyListNextFrame(const Ref<CellController>& cell)
{
    StartCoroutine(FreeAfterFrame(cell));
}

// The cell is taken by value so that the coroutine holds its own reference across the wait; a
// reference parameter could dangle by the time it resumes.
Routine IceAlarmClockOnLevelController::FreeAfterFrame(Ref<CellController> cell)
{
    co_await NextFrame();
    DeleteFromBusyList(cell);
}

bool IceAlarmClockOnLevelController::AllowExplodeToOtherIceAlarmClocks(const Ref<IceAlarmClockGemComponent>& caller)
{
    bool any = false;
    // No copy is needed here, since the loop only sets a flag and leaves the list unchanged.
    for (const auto& clock : listOfIceAlarmClocks)
        if (clock && clock != caller && clock->isInWaitingForStatic())
        {
            clock->forceAllowExplode = true;
            any = true;
        }
    return any;
}

bool IceAlarmClockOnLevelController::TryPlayFreezeFxSound(const AssetRef<AudioClip>& clip, float minimumDelay)
{
    const float now = engine::Time::Now();
    // With a delay of 0.3 and a last play at 10.0, a call at 10.2 is refused and one at 10.4 goes
    // through. The first call has no earlier time and always passes.
    if (lastFxSoundPlayTime && now - *lastFxSoundPlayTime < minimumDelay)
        return false;
    if (const auto sound = SoundManager::instance(); sound && clip)
        sound->PlaySound(clip);
    // The time is stored even when there is no clip or sound manager, so such a call also holds
    // back those that follow within the delay.
    lastFxSoundPlayTime = now;
    return true;
}
}
