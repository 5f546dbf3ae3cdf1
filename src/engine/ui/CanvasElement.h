#pragma once

#include "engine/ui/RectTransform.h"

namespace engine
{

class DrawList;

/// What an object's ancestors and its own components do to its picture, without touching its pose or its colour.
struct CanvasLook
{
    Color tint;
    /// Applied in the world, after the object's own pose.
    std::optional<Mat4> distortion;

    Mat4 ToWorld(const SceneObject& object) const
    {
        return distortion ? *distortion * object.LocalToWorld() : object.LocalToWorld();
    }
};

/// A component that takes part when its canvas is drawn or searched for what lies under the pointer.
/// For each object the canvas calls AdjustLook on all enabled elements, then Draw, then BeginChildren.
class CanvasElement : public Component
{
public:
    /// Its object's rectangle, which is added when there is none.
    RectTransform& rectTransform() const;

    virtual void AdjustLook(CanvasLook&) const {}
    virtual void Draw(DrawList&, const CanvasLook&) {}
    virtual void BeginChildren(DrawList&, const CanvasLook&) {}
    virtual void EndChildren(DrawList&) {}

    /// False keeps the pointer at this world point from the object and all below it.
    virtual bool AdmitsPointer(Vec2) const { return true; }
    virtual bool CatchesPointer(Vec2) const { return false; }

private:
    mutable Ref<RectTransform> ownRect;
};

}
