#pragma once

#include "engine/Forward.h"
#include "engine/render/Drawable.h"
#include "engine/ui/CanvasElement.h"

namespace engine
{

/// Draws the interface below its object, in the order of the tree, as one item of the drawing order.
///
/// A canvas with none above it is kept over its camera's view, so that interface objects have true world positions.
/// One inside another is an ordinary rectangle that sorts by itself.
class Canvas final : public Drawable
{
public:
    enum class RenderMode
    {
        ScreenSpaceCamera,
        /// Placed likewise, but drawn after everything that cameras draw.
        ScreenSpaceOverlay,
        /// Stays where its object is.
        WorldSpace
    };

    Canvas() { sortingLayer = "UI"; }

    static void Describe(Description<Canvas>& d);
    void OnWake() override { FitToView(); }
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    bool IsOverlay() const override;

    const Canvas& rootCanvas() const;
    /// The camera whose space it lies in. With no camera at all, that space is the screen's pixels.
    Ref<Camera> camera() const;
    /// Screen pixels to a unit of the canvas.
    float scaleFactor() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    /// A point of the screen in the own space of an object on a canvas.
    static Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
    /// The point of the canvas that lies over a point of the world as `seenBy` shows it: where a bubble over a figure goes.
    Vec3 PointOver(Vec3 worldPoint, const Camera& seenBy) const;
    /// The point of the world, in the plane at z 0, that `seenBy` shows under a point of the canvas.
    Vec3 PointUnder(Vec3 canvasPoint, const Camera& seenBy) const;

    /// Its foremost object that catches the pointer at this point of the screen.
    Ref<SceneObject> Raycast(Vec2 screenPoint) const;
    static std::vector<Ref<Canvas>> FrontToBack();
    /// Does the step's layout phase now: for code that has moved the camera or changed texts and needs the new places at once.
    static void ForceUpdateCanvases();
    /// Puts every canvas over its camera's view.
    static void FitAll();

    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    /// None is the main camera.
    Ref<Camera> worldCamera;
    /// How far in front of the camera it lies.
    float planeDistance = 10.0f;

private:
    Ref<Canvas> OuterCanvas() const;
    bool IsShown() const;
    /// The enabled elements of all the objects above it, from the nearest up.
    std::vector<CanvasElement*> ElementsAbove() const;
    void FitToView();
};

}
