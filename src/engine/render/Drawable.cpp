/*
 * Describes the sorting and mask fields but not `drawnBy`, and sorts by the owner's z unless a
 * subclass overrides that.
 */
#include "engine/render/Drawable.h"

#include "engine/describe/Description.h"

namespace engine
{

void Drawable::Describe(Description<Drawable>& d)
{
    d.Field("sortingLayer", &Drawable::sortingLayer);
    d.Field("sortingOrder", &Drawable::sortingOrder);
    d.Field("maskInteraction", &Drawable::maskInteraction);
}

float Drawable::SortingDepth() const
{
    return Owner().Position().z;
}

}
