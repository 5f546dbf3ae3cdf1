#pragma once

#include "level/scene/SceneController.h"

namespace game
{
class Remark;

/// A level that leads the player through its first moves.
class TutorialSceneController final : public SceneController
{
public:
    /// Takes a board's remarks, by step tag.
    void AddHints(const std::map<int, std::shared_ptr<Remark>>& hints);
    void AddTagBarToArray(int tag);
    void AddTagLimitToArray(int tag);
    void AddTagMortarToArray(int tag);

    /// The lesson forbids a double tap on this cell.
    bool IsThatCoordsNotDoubleClicked(int column, int row) const;
    bool IsThereMarkerWithCoordintaes(int column, int row) const;

    /// The steps that involve the mortar.
    std::vector<int> tagsForMortar;
    /// The present step lets the player act.
    bool isCanTakeMove = false;
};
}
