#pragma once

#include "board/cells/Direction.h"
#include "core/flags/CheckingTimer.h"
#include "core/frame/UpdateManager.h"
#include "level/status/AdditionComponent.h"

#include <memory>
#include <vector>

namespace game
{

class CellController;

/// On levels with unusual gravity, now and then sends a ripple of arrows from the generators along the fall paths.
class GravityOnLevelController final : public AdditionComponent, public IObserverModified<int>
{
public:
    using Cells = std::vector<Ref<CellController>>;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;

    /// Starts a ripple, unless one is just starting.
    void LaunchHint();
    void StopHintCoroutines();

    /// The cells that no straight fall from a generator reaches.
    static Cells GetUnreachableByDownCells(const Ref<BoardController>& board);
    static Ref<CellController> GetNextCell(const Ref<CellController>& cell, const Cells& passedCells, Direction direction);

private:
    Routine HintMainCoroutine();
    Routine HintMoveToNextCellsCoroutine(Ref<CellController> mainCell, std::shared_ptr<Cells> passedCells);

    CheckingTimer hintTimer{20.0f};
    float delayBetweenHintCells = 0.1f;
    std::vector<TrackedCoroutine> currentHintCoroutines;
    TrackedCoroutine hintMainCoroutineInstance;
    std::optional<int> lastProcessedBoardId;
    Cells unreachableByDownCells;
};

} // namespace game
