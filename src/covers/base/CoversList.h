#pragma once

#include "core/Game.h"

namespace game
{

class BoardController;

/// What the covers that still wait to be included on a board forbid its first filling.
class CoversList
{
public:
    explicit CoversList(const BoardController& board);

    bool CanGenerateGemOnCell(Vec2i coordinate) const;
    bool ContainsWhoCantMoveDown(Vec2i coordinate) const;
    bool ContainsWhoCantMoveSide(Vec2i coordinate) const;

private:
    std::vector<Vec2i> withoutGem;
    std::vector<Vec2i> cantMoveDown;
    std::vector<Vec2i> cantMoveSide;
};

}
