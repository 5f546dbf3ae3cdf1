/*
 * Sets up a level's boards and keeps the list through which they are found, activated and moved.
 * `FakeInit` gathers the boards from the child objects, initialises them, snaps those that touch
 * onto one grid, and passes each group through a `UnitedCellMap` for its chequer, frames and
 * seams. Grouping compares cell positions and shifts boards as it goes, so it stands between the
 * boards' own `Init` and `InitPosition`. `Renumber` makes ids match places in the list, which
 * matters because `currentId` serves as an index.
 */
#include "board/boards/BoardsManager.h"

#include "board/boards/BoardFrames.h"
#include "board/boards/UnitedCellMap.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "boot/loading/NavigationController.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game
{

namespace
{

/// The boards stand in the middle of what the level's panel leaves free.
constexpr Vec3 besideVerticalBar{1.5f, 0.0f, 0.0f};
constexpr Vec3 belowHorizontalBar{0.0f, -BoardsManager::belowHorizontalBarUnits, 0.0f};

/// The move that puts a cell exactly next to another, if `apart` is about one cell along one axis or both.
std::optional<Vec3> SnapToNeighbour(Vec3 apart)
{
    // In cells. Up to `sameLine` off counts as the same row or column; a corner neighbour has to
    // be between `nearestCorner` and `farthest` on both axes, so offsets of 0.85 by 0.85 match
    // nothing.
    constexpr float sameLine = 0.8f;
    constexpr float nearestCorner = 0.9f;
    constexpr float farthest = 1.1f;

    const Vec2 cells = glm::abs(Vec2(apart)) / Parametres::cellSizeUnits;
    // One cell towards the side on which the fixed cell already lies, so the moved board stays on
    // its own side. With `apart` at 1.05 by 0.1 cells, the row test passes and the move is 0.05 by
    // 0.1: the moved cell ends exactly one cell to the left, in the same row.
    const Vec2 step = Vec2(apart.x < 0.0f ? -1.0f : 1.0f, apart.y < 0.0f ? -1.0f : 1.0f) * Parametres::cellSizeUnits;
    if (cells.x > farthest || cells.y > farthest)
        return std::nullopt;
    if (cells.y < sameLine)
        return apart - Vec3(step.x, 0.0f, 0.0f);
    if (cells.x < sameLine)
        return apart - Vec3(0.0f, step.y, 0.0f);
    if (cells.x >= nearestCorner && cells.y >= nearestCorner)
        return apart - Vec3(step, 0.0f);
    return std::nullopt;
}

// The first pair of cells that fits decides for the whole board. A board already in place yields a
// zero move, not `nullopt`, so it still counts as a neighbour.
std::optional<Vec3> FindSnap(const BoardController& fixed, const BoardController& moved)
{
    const auto movedCells = moved.cells();
    for (const auto& fixedCell : fixed.cells())
        for (const auto& movedCell : movedCells)
            if (const auto shift = SnapToNeighbour(fixedCell->Position() - movedCell->Position()))
                return shift;
    return std::nullopt;
}

/// The move that puts `world` on a whole pixel of the main camera's screen, so that a board's picture, taken with the
/// board at the camera's place, is shown texel for texel.
Vec3 ToWholePixels(Vec3 world)
{
    const auto camera = Camera::main();
    if (!camera || camera->orthographicSize <= 0.0f || Screen::height() <= 0)
        return Vec3(0.0f);
    // An orthographic size is half the view's height. With 1080 pixels and a size of 5.4 this is
    // 100 pixels per unit; a board 0.123 units from the camera lies at 12.3 pixels and has to move
    // by -0.003.
    const float pixelsPerUnit = static_cast<float>(Screen::height()) / (2.0f * camera->orthographicSize);
    const Vec2 pixels = (Vec2(world) - Vec2(camera->Owner().Position())) * pixelsPerUnit;
    return Vec3((glm::round(pixels) - pixels) / pixelsPerUnit, 0.0f);
}

// Walks the neighbours depth first. Erasing from `ungrouped` also marks a board as visited, which
// ends the recursion where neighbours point back at each other.
void AddToUnion(const Ref<BoardController>& board, BoardsManager::Boards& group, BoardsManager::Boards& ungrouped)
{
    if (std::erase(ungrouped, board) == 0)
        return;
    group.push_back(board);
    for (const auto& neighbour : board->neighborBoards)
        AddToUnion(neighbour, group, ungrouped);
}

}

void BoardsManager::Init()
{
    // An empty list is shorter than any list of boards, so the boards keep the chances they have.
    FakeInit({});
}

void BoardsManager::FakeInit(const Chances& chances)
{
    // Set afresh rather than added to, so the pixel correction of an earlier run does not pile up.
    Owner().SetPosition(NavigationController::isBarVertical ? besideVerticalBar : belowHorizontalBar);
    boards.clear();
    for (const auto& child : Owner().Children())
        if (const auto board = child->GetComponent<BoardController>())
            boards.push_back(board);
    SetGenerationChances(chances);

    for (const auto& board : boards)
        board->Init();
    for (const Boards& group : CreateUnitedBoards())
    {
        const UnitedCellMap map(group);
        map.UpdateCellSprites();
        GenerateFrames(map);
        map.DistributeNeighbourCells();
    }
    for (const auto& board : boards)
        board->InitPosition();
    // Comes last, because it depends on where snapping has left the board.
    if (const auto board = currentBoard())
        LayOnWholePixels(*board);
}

// Moves the owner and not the board, so the boards under it keep their distances to each other.
void BoardsManager::LayOnWholePixels(const BoardController& board)
{
    Owner().SetPosition(Owner().Position() + ToWholePixels(board.Owner().Position()));
}

void BoardsManager::Lower(float units)
{
    Owner().SetPosition(Owner().Position() - Vec3(0.0f, units, 0.0f));
    if (const auto board = currentBoard())
        LayOnWholePixels(*board);
}

// Shifts take effect at once, so later comparisons see the boards where earlier ones put them. The
// links must be complete before the groups are collected from them.
std::vector<BoardsManager::Boards> BoardsManager::CreateUnitedBoards()
{
    for (const auto& board : boards)
    {
        board->neighborBoards.clear();
        for (const auto& other : boards)
            if (const auto shift = other == board ? std::nullopt : FindSnap(*board, *other))
            {
                other->ShiftBoard(*shift);
                board->neighborBoards.push_back(other);
            }
    }

    std::vector<Boards> groups;
    // The copied `Ref` matters: `AddToUnion` erases that very board from `ungrouped`, and a
    // reference to the front element would then denote another board or none.
    for (Boards ungrouped = boards; !ungrouped.empty();)
        AddToUnion(Ref(ungrouped.front()), groups.emplace_back(), ungrouped);
    return groups;
}

void BoardsManager::SetGenerationChances(const Chances& chances)
{
    // Matched by place in the list, the order in which `GetGenerationChances` gives them. Surplus
    // chances are ignored.
    if (chances.size() >= boards.size())
        for (std::size_t i = 0; i < boards.size(); ++i)
            boards[i]->generationChance = chances[i];
}

BoardsManager::Chances BoardsManager::GetGenerationChances() const
{
    Chances chances;
    for (const auto& board : boards)
        chances.push_back(board->generationChance);
    return chances;
}

void BoardsManager::AddBoard(const Ref<BoardController>& board)
{
    // Null and boards already listed are not added again, but the renumbering still runs.
    if (board && std::ranges::find(boards, board) == boards.end())
    {
        board->Owner().SetParent(OwnerRef());
        boards.push_back(board);
    }
    Renumber();
}

void BoardsManager::DeleteBoard(const Ref<BoardController>& board)
{
    // Copied first, since `board` may refer to an element of `boards` itself, which the erasing
    // would overwrite while still comparing against it.
    std::erase(boards, Ref(board));
    Renumber();
}

void BoardsManager::Renumber()
{
    // Empty references go first, as the loop calls every remaining board.
    std::erase_if(boards, [](const auto& board) { return !board; });
    for (int id = 0; id < boardsCount(); ++id)
        boards[id]->SetID(id);
}

Ref<BoardController> BoardsManager::currentBoard() const
{
    if (boards.empty())
        return GetComponentInChildren<BoardController>(true);
    // Clamped because `currentId` can be set freely and boards can be deleted: an id of 5 with
    // three boards gives the last one.
    return boards[std::clamp(currentId, 0, boardsCount() - 1)];
}

Ref<BoardController> BoardsManager::GetBoardByID(int id) const
{
    const auto found = std::ranges::find_if(boards, [id](const auto& board) { return board && board->id == id; });
    return found == boards.end() ? nullptr : *found;
}

int BoardsManager::CountObjectByNamebaseName(const std::string& namebaseName, bool countLives) const
{
    int count = 0;
    for (const auto& board : boards)
        count += board->CountObjectByNamebaseName(namebaseName, countLives);
    return count;
}

int BoardsManager::CountOfDoneBoards() const
{
    return static_cast<int>(std::ranges::count_if(boards, [](const auto& board) { return board->CheckCompleteConditions(); }));
}

void BoardsManager::Activate(const Ref<BoardController>& board, bool makeReady)
{
    if (!board)
        return;
    board->Owner().SetActive(true);
    if (makeReady)
        board->SetReady(true);
}

void BoardsManager::ActivateAll(bool makeReady)
{
    for (const auto& board : boards)
        Activate(board, makeReady);
}

void BoardsManager::DeactivateExcept(const Ref<BoardController>& exBoard, bool makeReady)
{
    // Without this, an unknown id, which arrives here as null, would switch off every board.
    if (!exBoard)
        return;
    for (const auto& board : boards)
    {
        board->Owner().SetActive(board == exBoard);
        if (makeReady)
            board->SetReady(board == exBoard);
    }
}

void BoardsManager::SetCurrentBoard(const Ref<BoardController>& board)
{
    if (board)
        currentId = board->id;
}

void BoardsManager::BoardToCentre(const Ref<BoardController>& board)
{
    // The move that takes `board` from its present local position to its `GetPositionCoordinates`.
    // All boards get the same one: if it is -12, a board at 20 goes to 8.
    const Vec3 shift = board->GetPositionCoordinates() - board->Owner().LocalPosition();
    for (const auto& each : boards)
        each->Owner().SetLocalPosition(each->Owner().LocalPosition() + shift);
    LayOnWholePixels(*board);
}

}

template class engine::Registered<game::BoardsManager>;
