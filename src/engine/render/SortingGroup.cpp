/*
 * Lists the group's layer and order as described fields and registers the component with the
 * engine.
 */
#include "engine/render/SortingGroup.h"

#include "engine/describe/Description.h"

namespace engine
{

void SortingGroup::Describe(Description<SortingGroup>& d)
{
    d.Field("sortingLayer", &SortingGroup::sortingLayer);
    d.Field("sortingOrder", &SortingGroup::sortingOrder);
}

}

template class engine::Registered<engine::SortingGroup>;
