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
    ForEachRenderer([](Renderer& renderer) { renderer.drawnBy = nullptr; });
}

void CanvasRenderers::Draw(DrawList& list, const CanvasLook& look)
{
    const Color before = list.CommonTint();
    list.SetCommonTint(before * look.tint);
    ForEachRenderer([&list](Renderer& renderer) {
        if (renderer.Enabled())
            Guarded(renderer.Class().name, [&] { renderer.Draw(list); });
    });
    list.SetCommonTint(before);
}

}

template class engine::Registered<engine::CanvasRenderers>;
