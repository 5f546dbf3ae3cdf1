#pragma once

#include "engine/Forward.h"
#include "engine/ui/CanvasElement.h"

namespace engine
{

/// Something that a canvas draws in its object's rectangle.
class Graphic : public CanvasElement
{
public:
    static void Describe(Description<Graphic>& d);
    void OnWake() override { rectTransform(); }
    bool CatchesPointer(Vec2 point) const override { return raycastTarget && rectTransform().ContainsWorldPoint(point); }

    /// The canvas that draws it.
    Ref<Canvas> canvas() const;

    Color color;
    /// Whether its rectangle catches the pointer, however transparent it is.
    bool raycastTarget = true;
    /// None is the plain material.
    AssetRef<Material> material;
    /// How far its colours go towards their grey, from 0 to 1.
    float grayscale = 0;
};

}
