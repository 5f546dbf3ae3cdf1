#include "board/boards/BoardsManager.h"

namespace game
{
Ref<BoardController> BoardsManager::currentBoard() const
{
    return boards.empty() ? nullptr : boards[std::clamp(currentId, 0, boardsCount() - 1)];
}
}
