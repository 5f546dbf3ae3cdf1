/*
 * Switches the level between its boards. The UseBoard overloads all end in the one taking a board
 * reference, which makes that board current and deactivates the others. CompleteBoard starts a
 * coroutine that stops play, waits for the finished board to settle, runs the change to the next
 * board and then gives control back. The scene status flags are the shared state that keeps other
 * work out meanwhile.
 */
#include "level/scene/SceneController.h"

#include "board/boards/BoardsManager.h"
#include "board/field/BoardController.h"
#include "board/turn/TurnController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"

namespace game
{

namespace
{

constexpr float collectMarkersFadeSeconds = 0.5f;

} // namespace

void SceneController::UseFirstBoard(bool makeReady)
{
    UseBoard(0, makeReady);
}

void SceneController::UseLastBoard(bool makeReady)
{
    UseBoard(boardManager->boardsCount() - 1, makeReady);
}

void SceneController::UseBoard(int id, bool makeReady)
{
    UseBoard(boardManager->GetBoardByID(id), makeReady);
}

// A null board leaves everything as it was, so an id for which the manager finds no board has no
// effect. The gems are distributed last, once the board is current and the others have been
// deactivated.
void SceneController::UseBoard(const Ref<BoardController>& board, bool makeReady)
{
    if (!board)
        return;
    boardManager->SetCurrentBoard(board);
    boardManager->DeactivateExcept(board, makeReady);
    if (makeReady)
        board->DistributeGemsFromOtherBoard();
}

void SceneController::CompleteBoard()
{
    // The last board starts nothing: with three boards, ids 0 and 1 start the change and id 2 does
    // not. Because the coroutine itself sets the stopped flag, further calls are turned away while
    // a change is running.
    if (currentBoard()->id + 1 < boardManager->boardsCount() && !status->isStopped())
        StartCoroutine(CompleteBoardCoroutine());
}

void SceneController::CompleteInterruptedBoardIfNeed()
{
    if (currentBoard()->isDone)
        CompleteBoard();
}

bool SceneController::IsBoardQuiet() const
{
    return status->isStaticArea() && !turnController->collecting() && !bombWork;
}

Routine SceneController::CompleteBoardCoroutine()
{
    // The move that finished the board may also end the level, and then the ending comes first.
    co_await NextFrame();
    // CompleteBoard tested this flag a frame earlier, so it has to be read again after the wait.
    if (status->isStopped())
        co_return;

    status->SetBlocked(true);
    status->SetStopped(true);
    const auto finished = currentBoard();
    finished->DisableCollectMarkers(collectMarkersFadeSeconds);
    ClearMarker();
    co_await Seconds(collectMarkersFadeSeconds);

    const auto isQuiet = [this] { return IsBoardQuiet(); };
    co_await Until(isQuiet);
    // A true result means the components have set off more work on the finished board, so the
    // board must come to rest a second time before it is changed.
    if (additionComponents->OnCompleteBoard(finished))
    {
        co_await NextFrame();
        co_await Until(isQuiet);
    }

    const auto next = boardManager->GetBoardByID((finished->id + 1) % boardManager->boardsCount());
    finished->SetReady(false);
    next->SetReady(false);
    co_await boardManager->ChangeBoard(finished, next, nullptr);

    // This runs after the change has been awaited, so the finished board stays current during the
    // whole transition. Only then are the flags cleared, in the reverse of the order they were
    // set.
    UseBoard(next, true);
    next->EnableCollectMarkers();
    status->SetStopped(false);
    status->SetBlocked(false);
    status->SetStaticArea(false);
}

} // namespace game
