/*
 * While the level waits for a move, sends waves of gravity hints out from the generators of the
 * current board. The update tick checks the level's status and the timer, the launch refreshes the
 * list of cells that no straight fall reaches, and a coroutine for each generator then spreads
 * from cell to cell. The branches share one list of passed cells, which keeps them from entering a
 * cell listed there.
 */
#include "level/status/GravityOnLevelController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "core/tween/CommonOperations.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

namespace game
{

namespace
{

constexpr int gravityTickInterval = 2;

bool ListsCell(const GravityOnLevelController::Cells& cells, const Ref<CellController>& cell)
{
    return std::ranges::find(cells, cell) != cells.end();
}

} // namespace

void GravityOnLevelController::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, gravityTickInterval);
}

void GravityOnLevelController::OnDisable()
{
    StopHintCoroutines();
    unreachableByDownCells.clear();
    // The id is dropped along with the list, so the next launch works the list out again even for
    // the same board.
    lastProcessedBoardId.reset();
    UpdateManager::instance()->RemoveObserver(this, gravityTickInterval);
}

void GravityOnLevelController::UpdateByObservable(int key, float /*deltaTime*/)
{
    const auto& level = SceneController::instance();
    if (key != gravityTickInterval || !level)
        return;
    const SceneStatusController& status = *level->status;
    const bool awaitsMove = status.isReady() && !status.isPause() && !status.isStopped() && !status.isMortar() &&
                            !status.isTutorial() && status.isStaticArea();
    // The timer is asked only while the board awaits a move, and restarted only when it lets a
    // hint through.
    if (!awaitsMove || !hintTimer.Check())
        return;
    hintTimer.Start();
    LaunchHint();
}

void GravityOnLevelController::LaunchHint()
{
    if (hintMainCoroutineInstance.keepWaiting())
        return;
    const auto board = SceneController::instance()->currentBoard();
    // An empty optional differs from every id, so the first launch always builds the list. Later
    // launches on the same board reuse it.
    if (lastProcessedBoardId != board->id)
    {
        unreachableByDownCells = GetUnreachableByDownCells(board);
        lastProcessedBoardId = board->id;
    }
    StopHintCoroutines();
    hintMainCoroutineInstance = StartCoroutine(HintMainCoroutine());
}

void GravityOnLevelController::StopHintCoroutines()
{
    StopCoroutine(std::exchange(hintMainCoroutineInstance, {}));
    // The loop walks a list already detached from the member, so a change to the member meanwhile
    // does not touch it.
    for (const auto& routine : std::exchange(currentHintCoroutines, {}))
        StopCoroutine(routine);
}

GravityOnLevelController::Cells GravityOnLevelController::GetUnreachableByDownCells(const Ref<BoardController>& board)
{
    Cells cells;
    for (int column = 0; column < board->columns; ++column)
        for (int row = 0; row < board->rows; ++row)
            if (auto cell = board->GetCell(column, row); cell && !cell->isEmpty)
                cells.push_back(std::move(cell));

    for (const auto& generator : board->listOfGenerateCell)
    {
        auto cell = generator->cellAroundPathway.down();
        // Nothing is erased for null, for an empty cell or for one already struck off, and that
        // ends the walk, even on a path that loops. If a fall passes cells 1 and 2 and then meets
        // an empty cell, 1 and 2 are struck off, and whatever lies beyond stays listed unless
        // another generator reaches it.
        while (std::erase(cells, cell) > 0)
            cell = cell->cellAroundPathway.down();
    }
    return cells;
}

Ref<CellController> GravityOnLevelController::GetNextCell(const Ref<CellController>& cell, const Cells& passedCells,
                                                          Direction direction)
{
    const auto next = cell->cellAroundPathway.GetCellAround(direction, 1);
    return next && !next->isEmpty && !ListsCell(passedCells, next) ? next : nullptr;
}

Routine GravityOnLevelController::HintMainCoroutine()
{
    // Only the generators are waited for. The ripple runs on by itself, and shares the list.
    const auto passedCells = std::make_shared<Cells>();
    for (const auto& generator : SceneController::instance()->currentBoard()->listOfGenerateCell)
        currentHintCoroutines.push_back(StartCoroutine(HintMoveToNextCellsCoroutine(generator, passedCells)));
    co_await CommonOperations::WaitCoroutines(currentHintCoroutines);
    currentHintCoroutines.clear();
    passedCells->clear();
}

Routine GravityOnLevelController::HintMoveToNextCellsCoroutine(Ref<CellController> mainCell, std::shared_ptr<Cells> passedCells)
{
    // Generators come here without the checks of GetNextCell, so a null or already passed one has
    // to be turned away here.
    if (!mainCell || ListsCell(*passedCells, mainCell))
        co_return;
    passedCells->push_back(mainCell);
    mainCell->LaunchGravityHint();
    co_await Seconds(delayBetweenHintCells);

    for (const Direction direction : {Direction::Down, Direction::DownLeft, Direction::DownRight})
    {
        const auto next = GetNextCell(mainCell, *passedCells, direction);
        // Straight down is always followed, but a diagonal only into a cell that no straight fall
        // reaches. Otherwise the wave would spill into neighbouring columns that have a fall of
        // their own.
        if (next && (direction == Direction::Down || ListsCell(unreachableByDownCells, next)))
            StartCoroutine(HintMoveToNextCellsCoroutine(next, passedCells));
    }
}

} // namespace game
