#pragma once

#include "engine/ui/CanvasElement.h"

namespace engine
{

/// Shows what is below its object only inside the object's upright rectangle.
class RectMask final : public CanvasElement
{
public:
    void BeginChildren(DrawList& list, const CanvasLook& look) override;
    void EndChildren(DrawList& list) override;
    bool AdmitsPointer(Vec2 point) const override { return rectTransform().ContainsWorldPoint(point); }
};

/// Shows what is below its object only where the object's image is opaque, or, inverted, only where it is not: a cover
/// with a hole of the image's shape. Disable the image to use its shape unseen.
class Mask final : public CanvasElement
{
public:
    static void Describe(Description<Mask>& d);
    void CheckContent() const override;
    void BeginChildren(DrawList& list, const CanvasLook& look) override;
    void EndChildren(DrawList& list) override;
    bool AdmitsPointer(Vec2 point) const override { return rectTransform().ContainsWorldPoint(point) != inverted; }

    bool inverted = false;
};

}
