#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

class BoardController;
class GenerationChance;
class QuadBoardMaskController;

/// Owns the boards of the running level, arranges them, and moves play from one to the next.
class BoardsManager final : public CustomSceneBehaviour
{
public:
    using Boards = std::vector<Ref<BoardController>>;
    using Chances = std::vector<std::shared_ptr<GenerationChance>>;

    void Init();
    /// `Init` for the bot's copy of a level.
    void FakeInit(const Chances& chances);
    void SetGenerationChances(const Chances& chances);
    Chances GetGenerationChances() const;
    void AddBoard(const Ref<BoardController>& board);
    void DeleteBoard(const Ref<BoardController>& board);

    bool scrolling() const { return boards.size() > 1; }
    int boardsCount() const { return static_cast<int>(boards.size()); }
    Ref<BoardController> currentBoard() const;
    /// The last board, where the opening tour starts.
    Ref<BoardController> GetInitialBoard() const;
    Ref<BoardController> GetFirst() const;
    Ref<BoardController> GetLast() const;
    const Boards& GetBoards() const { return boards; }
    Ref<BoardController> GetBoardByID(int id) const;
    int CountObjectByNamebaseName(const std::string& namebaseName, bool countLives) const;
    int CountOfDoneBoards() const;

    void Activate(const Ref<BoardController>& board, bool makeReady);
    void Activate(int id, bool makeReady);
    void ActivateAll(bool makeReady);
    void DeactivateExcept(const Ref<BoardController>& exBoard, bool makeReady);
    void DeactivateExcept(int id, bool makeReady);
    void SetCurrentBoard(int id);
    void SetCurrentBoard(const Ref<BoardController>& board);
    void BoardToCentre(const Ref<BoardController>& board);

    Routine ChangeBoard(Ref<BoardController> start, Ref<BoardController> next, Ref<QuadBoardMaskController> mask);
    Routine ShowAllBoards(Ref<BoardController> start, Ref<BoardController> target);

    /// In the order of their ids.
    Boards boards;
    int currentId = 0;
};

}
