#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace engine
{

/// Makes everything drawn on and below its object one item of the drawing order; the members sort among themselves.
class SortingGroup final : public Component
{
public:
    static void Describe(Description<SortingGroup>& d);

    SortingLayer sortingLayer;
    int sortingOrder = 0;
};

}
