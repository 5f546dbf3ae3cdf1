/*
 * Limits what the draw list shows between BeginChildren and EndChildren, by an upright clip
 * rectangle or by the shape of an image. Each end call pops what its begin call pushed, so the two
 * have to come in pairs, nested like the objects.
 */
#include "engine/ui/Mask.h"

#include "engine/base/Fault.h"
#include "engine/describe/Description.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"

namespace engine
{

void RectMask::BeginChildren(DrawList& list, const CanvasLook&)
{
    list.PushClip(rectTransform().WorldBounds());
}

void RectMask::EndChildren(DrawList& list)
{
    list.PopClip();
}

void Mask::Describe(Description<Mask>& d)
{
    d.Field("inverted", &Mask::inverted);
}

void Mask::CheckContent() const
{
    if (!GetComponent<Image>())
        throw ContentError("a Mask needs an Image on its object");
}

void Mask::BeginChildren(DrawList& list, const CanvasLook& look)
{
    // Used without a null check: it relies on the Image that CheckContent demands.
    const auto image = GetComponent<Image>();
    constexpr float cutoff = 0.5f;
    list.PushMask(image->BuildMesh(), look.ToWorld(Owner()), image->texture(), cutoff, inverted);
}

void Mask::EndChildren(DrawList& list)
{
    list.PopMask();
}

}

template class engine::Registered<engine::RectMask>;
template class engine::Registered<engine::Mask>;
