#pragma once

#include "level/scene/SceneController.h"

namespace game
{
/// A level that leads the player through its first moves.
class TutorialSceneController final : public SceneController
{
public:
    /// The lesson forbids a double tap on this cell.
    bool IsThatCoordsNotDoubleClicked(int column, int row) const;
};
}
