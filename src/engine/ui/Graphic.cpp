/*
 * Lists the fields that graphics share and looks up the canvas one belongs to, searching afresh at
 * each call instead of storing it.
 */
#include "engine/ui/Graphic.h"

#include "engine/describe/Description.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"

namespace engine
{

void Graphic::Describe(Description<Graphic>& d)
{
    d.Field("color", &Graphic::color);
    d.Field("raycastTarget", &Graphic::raycastTarget);
    d.Field("material", &Graphic::material);
    d.Field("grayscale", &Graphic::grayscale);
}

Ref<Canvas> Graphic::canvas() const
{
    return GetComponentInParent<Canvas>();
}

}
