/*
 * Claims the renderers on its object while enabled, by setting their drawnBy, and draws them
 * itself when the canvas reaches it.
 */
#include "engine/ui/CanvasRenderers.h"

#include "engine/base/Console.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine
{

template <class Visit>
void CanvasRenderers::ForEachRenderer(Visit visit) const
{
    for (const auto& component : Owner().Components())
        if (auto* renderer = dynamic_cast<Renderer*>(component.Get()))
            visit(*renderer);
}

void CanvasRenderers::OnEnable()
{
    ForEachRenderer([this](Renderer& renderer) { renderer.drawnBy = Ref<Component>(this); });
}

void CanvasRenderers::OnDisable()
{
    // Handing them back lets them sort by themselves again.
    ForEachRenderer([](Renderer& renderer) { renderer.drawnBy = nullptr; });
}

void CanvasRenderers::Draw(DrawList& list, const CanvasLook& look)
{
    // The group's fading reaches renderers through the list's common tint, multiplied in and put
    // back so that later items are not faded too.
    const Color before = list.CommonTint();
    list.SetCommonTint(before * look.tint);
    ForEachRenderer([this, &list](Renderer& renderer) {
        // One added after this element is taken over from now on.
        renderer.drawnBy = Ref<Component>(this);
        if (renderer.Enabled())
            Guarded(renderer.Class().name, [&] { renderer.Draw(list); });
    });
    list.SetCommonTint(before);
}

}

template class engine::Registered<engine::CanvasRenderers>;
