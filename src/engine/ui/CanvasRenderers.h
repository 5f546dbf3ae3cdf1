#pragma once

#include "engine/ui/CanvasElement.h"

namespace engine
{

/// Makes the renderers on its object, such as particles and trails, a part of its canvas: they are drawn in the tree's
/// order among the canvas's elements, inside its masks and faded with its groups, instead of sorting by themselves.
/// It belongs below a canvas: elsewhere they are not drawn at all.
class CanvasRenderers final : public CanvasElement
{
public:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list, const CanvasLook& look) override;

private:
    template <class Visit>
    void ForEachRenderer(Visit visit) const;
};

}
