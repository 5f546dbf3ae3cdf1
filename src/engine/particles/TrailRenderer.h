#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/render/Renderer.h"

namespace engine
{

/// A ribbon along the way that its object has just come.
class TrailRenderer final : public Renderer
{
public:
    /// After whatever else moves the object late in the step.
    static constexpr int executionPriority = 100;

    static void Describe(Description<TrailRenderer>& d);
    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }
    void Draw(DrawList& list) override;

    void Clear() { points.clear(); }
    int positionCount() const { return static_cast<int>(points.size()); }

    /// For how many seconds a point of the way stays.
    float time = 0.3f;
    bool emitting = true;
    float minVertexDistance = 0.05f;
    enum class Scaling
    {
        /// The width is in world units, whatever the object's scale.
        World,
        /// The width grows with the object's scale, so that on a canvas it measures in the canvas's units.
        Hierarchy
    };

    float widthMultiplier = 0.3f;
    Scaling scaling = Scaling::World;
    /// From the head at 0 to the tail at 1.
    AnimationCurve widthCurve{{{0, 1}, {1, 0}}};
    Color startColor;
    Color endColor{1, 1, 1, 0};
    /// Multiplies the two colours, from head to tail.
    Gradient colorOverTrail;
    /// Stretched over the ribbon with its right side at the head.
    AssetRef<Sprite> sprite;

private:
    struct Point
    {
        Vec3 position;
        float age = 0;
    };

    /// Oldest first; the last follows the object.
    std::vector<Point> points;
};

}
