#pragma once

#include "board/cells/Direction.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class CollectToBarController;

/// A group of collected objects of one kind on its way to the goal bar.
class CollectParentController final : public CustomSceneBehaviour
{
public:
    /// Gathers the copies, of which there is at least one, under itself.
    void Init(const std::vector<Ref<CollectToBarController>>& copies);
    /// The whole flight. The board counts as busy until the goal has counted the copies.
    Routine CollectItem();

private:
    std::vector<Ref<SceneObject>> InstantiateCollectParticles() const;
    void PlaySound() const;
    Color GetBurstColor() const;

    Routine StartCollect();
    /// Squashes or restores the group; with `isOffset` its foot stays in place.
    Routine Scaling(Vec3 startScale, Vec3 targetScale, bool isOffset);
    /// Books first slide out of the board through their exit.
    Routine Descent();
    Vec3 GetDescentOffset() const;
    Routine BezierWay();
    Vec3 GetBezierOffset() const;

    std::vector<Ref<CollectToBarController>> list;
    Direction direction = Direction::None;
    Vec3 targetPosition{0.0f};
    /// The way in which books are heading after their descent.
    Vec3 tangentVector{0.0f};
};
}
