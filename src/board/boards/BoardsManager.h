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

    /// How far below the middle of the screen the boards stand under a horizontal panel, in units.
    static constexpr float belowHorizontalBarUnits = 1.0f;

    void Init();
    /// `Init` for the bot's copy of a level.
    void FakeInit(const Chances& chances);
    /// A list that is too short changes nothing.
    void SetGenerationChances(const Chances& chances);
    Chances GetGenerationChances() const;
    void AddBoard(const Ref<BoardController>& board);
    /// Takes it off the list, and the ids after it close up.
    void DeleteBoard(const Ref<BoardController>& board);

    bool scrolling() const { return boards.size() > 1; }
    int boardsCount() const { return static_cast<int>(boards.size()); }
    Ref<BoardController> currentBoard() const;
    /// The last board, where the opening tour starts.
    Ref<BoardController> GetInitialBoard() const { return GetLast(); }
    Ref<BoardController> GetFirst() const { return boards.at(0); }
    Ref<BoardController> GetLast() const { return boards.at(boards.size() - 1); }
    const Boards& GetBoards() const { return boards; }
    Ref<BoardController> GetBoardByID(int id) const;
    int CountObjectByNamebaseName(const std::string& namebaseName, bool countLives) const;
    int CountOfDoneBoards() const;

    void Activate(const Ref<BoardController>& board, bool makeReady);
    void Activate(int id, bool makeReady) { Activate(GetBoardByID(id), makeReady); }
    void ActivateAll(bool makeReady);
    void DeactivateExcept(const Ref<BoardController>& exBoard, bool makeReady);
    void DeactivateExcept(int id, bool makeReady) { DeactivateExcept(GetBoardByID(id), makeReady); }
    void SetCurrentBoard(int id) { currentId = id; }
    void SetCurrentBoard(const Ref<BoardController>& board);
    /// Moves all boards together.
    void BoardToCentre(const Ref<BoardController>& board);
    /// Moves all boards together by less than half a pixel, so that `board` lies on whole pixels of the screen.
    void LayOnWholePixels(const BoardController& board);
    /// Moves all boards down together by so much of the world, onto whole pixels.
    void Lower(float units);

    // Journeys, during which the boards are pictures behind a mask: BoardsManagerJourneys.cpp.

    /// Given a mask, it is one leg of a longer journey and leaves the boards as pictures.
    Routine ChangeBoard(Ref<BoardController> start, Ref<BoardController> next, Ref<QuadBoardMaskController> mask);
    Routine ShowAllBoards(Ref<BoardController> start, Ref<BoardController> target);

    /// In the order of their ids.
    Boards boards;
    int currentId = 0;

private:
    void Renumber();
    /// Snaps the boards that touch onto one grid, and answers the groups that they form.
    std::vector<Boards> CreateUnitedBoards();

    Ref<QuadBoardMaskController> CreateBoardMask();
    Routine PrepareBoards(Ref<BoardController> start);
    Routine FadingBoardBackgrounds(float time, float targetAlpha, Ref<BoardController> exception);
    Routine Slide(Ref<BoardController> start, Ref<BoardController> next, Ref<QuadBoardMaskController> mask);
};

}
