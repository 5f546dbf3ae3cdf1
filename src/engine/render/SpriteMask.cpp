/*
 * Tells which places of the drawing order a mask affects, and adds its sprite's shape to a draw
 * list. The shape is built about the sprite's pivot, and the owner's matrix puts it in the world.
 */
#include "engine/render/SpriteMask.h"

#include "engine/describe/Description.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"

namespace engine
{

void SpriteMask::Describe(Description<SpriteMask>& d)
{
    d.Field("sprite", &SpriteMask::sprite);
    d.Field("alphaCutoff", &SpriteMask::alphaCutoff);
    d.Field("isCustomRangeActive", &SpriteMask::isCustomRangeActive);
    d.Field("backSortingLayer", &SpriteMask::backSortingLayer);
    d.Field("backSortingOrder", &SpriteMask::backSortingOrder);
    d.Field("frontSortingLayer", &SpriteMask::frontSortingLayer);
    d.Field("frontSortingOrder", &SpriteMask::frontSortingOrder);
}

bool SpriteMask::Reaches(SortingLayer layer, int order) const
{
    // Pairs compare by layer first, and by order only within the same layer. With a range from (0,
    // 5) to (1, 0), the place (0, 9) is reached and (1, 1) is not. A back end that lies after the
    // front end reaches nothing.
    const std::pair place(layer, order);
    return !isCustomRangeActive ||
           (std::pair(backSortingLayer, backSortingOrder) <= place && place <= std::pair(frontSortingLayer, frontSortingOrder));
}

void SpriteMask::AddShape(DrawList& list) const
{
    if (!sprite)
        return;
    Mesh& mesh = list.ScratchMesh();
    // The hull holds every texel that shows, so under a camera that draws hulls the mask covers the same pixels for fewer.
    AddSprite(mesh, *sprite, {.area = sprite->bounds(), .color = {1, 1, 1, 1}, .tight = list.tightSprites});
    list.AddSpriteMask(mesh, Owner().LocalToWorld(), sprite->texture().get(), alphaCutoff);
}

}

template class engine::Registered<engine::SpriteMask>;
