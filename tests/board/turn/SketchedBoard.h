/*
 * Builds a board from lines of text without loading a level, so turn logic can run on exact
 * positions. The constructor sets up the scene components and their global links, then fills in
 * cells and gems; Put adds a gem later, and Picture turns the board back into text for comparison.
 * The gems are a subclass that moves at once and records crushes and hints, which tests read
 * afterwards.
 */
#pragma once

#include "board/boards/BoardsManager.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/turn/TurnController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "support/Support.h"

namespace game
{
/// A gem without animations: it steps to its next cell at once, and only notes that it was crushed or hinted.
class SketchedGem final : public GemController
{
public:
    void GoToDiretction(Direction step) override
    {
        // The gem's present cell is needed for both the lookup and the busy mark, so SetGem, which
        // gives it the new cell, comes last.
        const auto target = myCell()->cellAroundPathway.GetCellAround(step);
        CellController::ChangeBusy(myCell(), target);
        board->SetGem(target, this);
    }

    TrackedCoroutine Crush(DestroyType type, KindBomb, std::optional<int>) override
    {
        // The gem is only marked and stays on the board, so a test can still find it and see
        // whether it was crushed twice.
        ++crushes;
        crushedBy = type;
        crushedAs = ++crushesOnBoard;
        return {};
    }

    Routine HintMainCoroutine(Vec2i towards, bool) override
    {
        hintedTowards = towards;
        return Routine::Done();
    }

    Routine HintCoroutine(bool) override { return Routine::Done(); }

    int crushes = 0;
    /// How the last crush came, and its place among all the crushes of the board.
    DestroyType crushedBy = DestroyType::None;
    int crushedAs = 0;
    // Shared by all these gems and not reset for a new board, so crushedAs tells which of two
    // crushes came first but is no absolute count.
    static inline int crushesOnBoard = 0;
    std::optional<Vec2i> hintedTowards;
};

/// A level that is no more than a board, drawn top row first. A letter is a gem of that colour, in capitals when it is
/// falling; "o" is an object without colour, "#" one that never moves, "." an empty cell and "_" a hole.
class SketchedBoard
{
public:
    explicit SketchedBoard(const std::vector<std::string>& rows)
    {
        const auto root = SceneObject::Create("Level");
        const auto level = root->AddComponent<SceneController>();
        level->status = root->AddComponent<SceneStatusController>();
        level->additionComponents = root->AddComponent<SceneAdditionComponents>();
        level->turnController = turns = root->AddComponent<TurnController>();
        board = SceneObject::Create("Board", root)->AddComponent<BoardController>();
        level->boardManager = root->AddComponent<BoardsManager>();
        level->boardManager->boards = {board};
        // Links are set once the components are in place; the static functions of TurnController
        // find the board through them.
        level->SetGlobalLinks();

        board->rows = static_cast<int>(rows.size());
        // Signs stand at even positions with a space between: "r r g" has 5 characters, and (5 +
        // 1) / 2 gives 3 columns. The other rows must be as long as the first.
        board->columns = static_cast<int>(rows.front().size() + 1) / 2;
        // Both maps are indexed by column first, then row.
        board->cellMap.assign(board->columns, BoardController::Cells(board->rows));
        board->gemMap.assign(board->columns, BoardController::Gems(board->rows));
        // Row 0 is the bottom one while the text starts at the top, so in a drawing of three lines
        // row 0 is read from rows[2].
        for (int row = 0; row < board->rows; ++row)
            for (int column = 0; column < board->columns; ++column)
                AddCell({column, row}, rows[board->rows - 1 - row][static_cast<std::size_t>(column) * 2]);
    }

    // The cell must already exist, since it is marked busy here. A gem put on a taken place
    // replaces it on the board, but the old scene object is not removed.
    void Put(Vec2i at, char sign)
    {
        // The sign becomes the object's name, which is what Picture prints.
        const auto gem = SceneObject::Create(std::string(1, sign), board->OwnerRef())->AddComponent<SketchedGem>();
        gem->InitComponents();
        gem->board = board;
        // Lower case makes a falling R the same colour as a resting r.
        gem->gemColor = sign == 'o' || sign == '#' ? "" : std::string(1, static_cast<char>(std::tolower(sign)));
        gem->isMove = std::isupper(sign) != 0;
        gem->isCanMoveDown = gem->isCanMoveSide = sign != '#';
        gem->contraction = true;
        board->SetGem(at, gem);
        // The position follows from the gem's place on the board, so SetGem has to come first.
        gem->Owner().SetPosition(gem->GetPositionForLocation());
        board->GetCell(at)->SetBusy(true, gem);
    }

    Ref<SketchedGem> At(Vec2i at) const { return board->GetGem(at).As<SketchedGem>(); }

    // Uses the constructor's own notation, so the result can be compared with a drawing. A falling
    // gem keeps its capital letter wherever it goes.
    std::vector<std::string> Picture() const
    {
        std::vector<std::string> rows;
        for (int row = board->rows - 1; row >= 0; --row)
        {
            std::string& line = rows.emplace_back();
            for (int column = 0; column < board->columns; ++column)
            {
                const auto gem = At({column, row});
                line += (column > 0 ? " " : "") + (gem ? gem->Owner().Name() : board->GetCell(column, row)->isGemmed ? "." : "_");
            }
        }
        return rows;
    }

    Ref<BoardController> board;
    Ref<TurnController> turns;

private:
    void AddCell(Vec2i at, char sign)
    {
        const auto cell = SceneObject::Create("Cell", board->OwnerRef())->AddComponent<CellController>();
        cell->Owner().SetLocalPosition(board->GetCellPosition(at.x, at.y));
        cell->SetCoordinates(at.x, at.y);
        cell->board = board;
        cell->isGemmed = sign != '_';
        cell->isEmpty = sign == '_';
        cell->inputDirection = cell->outputDirection = Direction::Down;
        cell->postTrigger.emplace(nullptr);
        cell->getTrigger.emplace(nullptr);
        // The cell goes into the map before the gem is put, because Put looks it up there.
        board->cellMap[at.x][at.y] = cell;
        if (sign != '_' && sign != '.')
            Put(at, sign);
    }
};
}
