#pragma once

#include "core/Game.h"

namespace game
{
/// Something that can be put on a board. With `ignoreConnect` it keeps its parent and its board.
class BoardConnecter
{
public:
    virtual ~BoardConnecter() = default;

    /// Places an element that was loaded with the level.
    virtual void IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) = 0;
    /// The same, on the cell under its position.
    virtual void IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect) = 0;
    /// Places an element made during play.
    virtual void AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect) = 0;
    /// Sets the coordinates and the local position, and takes no cell.
    virtual void LoadOnBoard(int column, int row, const Ref<SceneObject>& container, Vec3 localPosition, bool ignoreConnect) = 0;
};
}
