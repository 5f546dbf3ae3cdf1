/*
 * Gathers the requests of touching dirt pieces into groups, one kind of request to a group, and
 * serves each group from a timer coroutine. A new group collects the whole patch at once, then
 * waits until half a crush time passes with no new piece asking. Serving a fall leads back into
 * CanGoToDirection, which lets a piece through while it is marked as released.
 */
#include "covers/dirt/DirtOnLevelController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "covers/dirt/DirtController.h"
#include "debug/bot/BotDebug.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

#include <ranges>

namespace game
{
namespace
{
constexpr float quietSecondsOfGroup = GemController::crushTime / 2.0f;
}

bool DirtOnLevelController::CanGoToDirection(const Ref<DirtController>& dirt)
{
    if (dirt->isMove || BotDebug::isFast)
        return true;
    const auto group = GroupOf(dirt, Request::Fall);
    // Without this check the piece being sent on would be held again.
    if (group->released == dirt)
        return true;
    group->AddElement(dirt);
    // The board is not at rest while a piece hangs over a gap.
    SceneController::MarkBoardMoving();
    return false;
}

void DirtOnLevelController::AfterDamageActions(const Ref<DirtController>& dirt)
{
    if (!dirt->isMove)
        GroupOf(dirt, Request::Redraw)->AddElement(dirt);
}

std::shared_ptr<DirtOnLevelController::GemsGroup> DirtOnLevelController::GroupOf(const Ref<DirtController>& dirt, Request request)
{
    for (const auto& group : groups)
        if (group->request == request && group->gemsInGroup.contains(dirt))
            return group;
    const auto group = groups.emplace_back(std::make_shared<GemsGroup>());
    group->request = request;
    group->CollectPatch(dirt);
    StartCoroutine(UpdateTimerCoroutine(group));
    return group;
}

Routine DirtOnLevelController::UpdateTimerCoroutine(std::shared_ptr<GemsGroup> group)
{
    // Paused frames add no time, so a pause can't use up the wait.
    while (group->secondsSinceLastRequest < quietSecondsOfGroup)
    {
        co_await NextFrame();
        if (const auto status = SceneController::Status(); !status || !status->isPause())
            group->secondsSinceLastRequest += Time::Delta();
    }
    // A copy, since a release can make further pieces ask and grow waitingGems, which would
    // invalidate the iterators of this loop.
    const auto waiting = group->waitingGems;
    for (const auto& dirt : std::views::reverse(waiting))
    {
        // The piece may have been destroyed during the wait.
        if (!dirt)
            continue;
        if (group->request == Request::Fall)
            group->ReleaseWithAllAbove(dirt);
        else
            dirt->UpdateOwnAndNeighbourSprites();
    }
    std::erase(groups, group);
}

void DirtOnLevelController::GemsGroup::CollectPatch(const Ref<DirtController>& dirt)
{
    // The set also marks visited pieces: a failed insert ends the recursion, which would otherwise
    // bounce between two neighbours forever.
    if (!dirt || !gemsInGroup.insert(dirt).second)
        return;
    const auto cell = dirt->myCell();
    if (!cell)
        return;
    // Walls and portals part what falls together.
    const CellAround& around = request == Request::Fall ? cell->cellAroundForChange : cell->cellAroundInFact;
    for (const auto& neighbour : around.GetCellsAroundCrossed())
        CollectPatch(cell->board->GetGem(neighbour).As<DirtController>());
}

void DirtOnLevelController::GemsGroup::AddElement(const Ref<DirtController>& dirt)
{
    // A piece that asks again returns before the timer is reset, so asking every frame can't put
    // off the release.
    if (std::ranges::find(waitingGems, dirt) != waitingGems.end())
        return;
    waitingGems.push_back(dirt);
    secondsSinceLastRequest = 0.0f;
}

void DirtOnLevelController::GemsGroup::ReleaseWithAllAbove(const Ref<DirtController>& dirt)
{
    const auto board = dirt->board;
    auto cell = dirt->myCell();
    // Portals can lead the way up into a loop.
    for (int stepsLeft = board->columns * board->rows; cell && cell->isGemmed && !cell->blocked() && stepsLeft > 0; --stepsLeft)
    {
        // Set before the launcher is called, because CanGoToDirection compares against it. It may
        // hold any gem, not only dirt.
        released = board->GetGem(cell);
        board->fallsLauncher.CheckAndPostForCellNotMoving(cell);
        cell = cell->cellAroundPathway.up();
    }
    released = nullptr;
}
}
