#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{

class DrawList;

enum class SpriteMaskInteraction
{
    None,
    VisibleInsideMask,
    VisibleOutsideMask
};

/// One item of the drawing order: a renderer, or a whole canvas. Items go by sorting layer, then order, then z (smaller is
/// nearer), then by their place in the scene's tree. They are found by walking the tree, so nothing registers.
class Drawable : public Component
{
public:
    static void Describe(Description<Drawable>& d);

    /// Adds its meshes, in world space and from the back to the front. Called only when a picture is wanted, and it
    /// must not change the scene's tree.
    virtual void Draw(DrawList& list) = 0;
    /// An overlay is drawn after all cameras, and its space is the screen's pixels unless it sets a view of its own.
    virtual bool IsOverlay() const { return false; }
    /// The z that it sorts by.
    virtual float SortingDepth() const;
    /// For one that sorts as several items, as the tiles of a map do among the figures on it: the z of each piece.
    /// Empty for one that sorts as a whole.
    virtual std::vector<float> PieceDepths() const { return {}; }
    /// Adds the meshes of one of its pieces, numbered as `PieceDepths` gives them.
    virtual void DrawPiece(DrawList& list, std::size_t piece) { (void)list, (void)piece; }

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    /// Whatever draws it as a part of itself while enabled, so that the drawing order leaves it out.
    Ref<Component> drawnBy;
};

}
