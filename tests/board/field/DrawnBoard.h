/*
 * Builds a playable board from a few lines of text and lets a test add walls and turn gravity
 * afterwards. The constructor puts cells and gems into the board's containers and then runs Init;
 * Wall and SetGravity change the cells of that finished board. The arrow reaches the board itself,
 * the dot these helpers.
 */
#pragma once

#include "board/cells/BorderController.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "support/Support.h"

namespace game
{

/// A board outside any level, drawn top row first: a letter is a gem, '.' a free cell, '#' a hole and '?' a colourless gem.
struct DrawnBoard
{
    // The first line sets the number of columns, so the picture must have at least one line and no
    // line may be shorter than the first.
    explicit DrawnBoard(const std::vector<std::string>& picture)
        : board(Instantiate(Assets::Find<BoardController>("level_prefabs/Board")))
    {
        const std::map<char, std::string> colours{{'r', "Red"},  {'g', "Green"}, {'b', "Blue"}, {'y', "Yellow"},
                                                  {'p', "Pink"}, {'w', "White"}, {'?', "Red"}};
        board->rows = static_cast<int>(picture.size());
        board->columns = static_cast<int>(picture.front().size());
        board->isEmptyArea = true;
        for (int column = 0; column < board->columns; ++column)
            for (int row = 0; row < board->rows; ++row)
            {
                // Row 0 is the bottom one, so with 3 rows it is read from picture[2].
                const char sign = picture[board->rows - 1 - row][column];
                Place(sign == '#' ? "field/EmptyCell" : "field/GemCell1", board->cellsContainer(), {column, row});
                if (colours.contains(sign))
                    Place("gems/" + colours.at(sign) + "Gem", board->gemsContainer(), {column, row})
                        ->GetComponent<GemController>()
                        ->SetGemColor(sign == '?' ? "" : colours.at(sign));
            }
        // Nothing above registers the cells and gems with the board, so they must all stand in
        // their containers before Init.
        board->Init();
    }

    Ref<SceneObject> Place(const std::string& name, const Ref<SceneObject>& container, Vec2i at) const
    {
        const auto object = Instantiate(Assets::Find<SceneObject>(name), container);
        object->SetLocalPosition(board->GetCellPosition(at.x, at.y));
        return object;
    }

    // Both cells of the edge must exist, as each gets the wall on its own side: {1, 1} with Right
    // gives it to (1, 1) as Right and to (2, 1) as Left.
    Ref<BorderController> Wall(Vec2i at, Direction side) const
    {
        const bool isHorizontal = side == Direction::Up || side == Direction::Down;
        const auto wall =
            Place(isHorizontal ? "barrier/Barrier_Horizontal" : "barrier/Barrier_Vertical", board->bordersContainer(), at)
                ->GetComponent<BorderController>();
        board->GetCell(at)->AddToBorders(side, wall);
        board->GetCell(at + DirectionOffset(side))->AddToBorders(OppositeDirection(side), wall);
        return wall;
    }

    // Turns the way into and out of each cell together, with no new Init; turning one alone would
    // bend the path.
    void SetGravity(Direction gravity) const
    {
        for (const auto& cell : board->AllCells())
            cell->inputDirection = cell->outputDirection = gravity;
    }

    BoardController* operator->() const { return &*board; }

    Ref<BoardController> board;
};

}
