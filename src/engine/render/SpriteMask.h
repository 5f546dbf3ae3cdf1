#pragma once

#include "engine/Forward.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace engine
{

class DrawList;

/// A shape that renderers can ask to show only inside or outside of. Within a sorting group, it masks only that group.
class SpriteMask final : public Component
{
public:
    static void Describe(Description<SpriteMask>& d);

    /// Whether it masks what is drawn at this place of the order. Both ends of a custom range are included.
    bool Reaches(SortingLayer layer, int order) const;
    void AddShape(DrawList& list) const;

    AssetRef<Sprite> sprite;
    /// The shape is where the sprite is at least this opaque.
    float alphaCutoff = 0.2f;
    bool isCustomRangeActive = false;
    SortingLayer backSortingLayer;
    int backSortingOrder = 0;
    SortingLayer frontSortingLayer;
    int frontSortingOrder = 0;
};

}
