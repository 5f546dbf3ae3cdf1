#pragma once

#include "board/cells/Direction.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class BezierPath;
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
    /// Crouches before the leap.
    Routine Squash();
    /// Books first slide out of the board through their exit.
    Routine Descent();
    Vec2 GetDescentOffset() const;
    Routine BezierWay();
    Vec2 GetBezierOffset() const;
    BezierPath PathAtTargetDepth(Vec2 start, Vec2 bend, Vec2 end) const;

    std::vector<Ref<CollectToBarController>> list;
    Direction direction = Direction::None;
    Vec3 targetPosition{0.0f};
    /// The way in which books are heading after their descent.
    Vec2 tangentVector{0.0f};
};
}
