#pragma once

#include "covers/base/CoversList.h"

namespace game
{

class CellController;

/// The first filling of a board. It follows the fall paths from the generating cells, so that each cell is filled by the
/// chances of the one that feeds it, and then fills the rest unless the board considers blockers.
class AreaGenerator
{
public:
    explicit AreaGenerator(BoardController& board);

    void Generate();

private:
    void FillFrom(const Ref<CellController>& cell, const Ref<CellController>& generationCell);
    void GenerateInitialGem(const Ref<CellController>& cell, const Ref<CellController>& generationCell);

    BoardController& board;
    CoversList waitingCovers;
    std::vector<Ref<CellController>> visited;
};

}
