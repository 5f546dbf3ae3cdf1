/*
 * Copies two sorting layer names onto the sprite mask of the same object when that object wakes;
 * without a mask nothing happens, and a later change to the fields isn't passed on.
 */
#include "board/components/tiling/SpriteMaskLayersSetter.h"

#include "engine/describe/Description.h"
#include "engine/render/SpriteMask.h"

namespace game
{
void SpriteMaskLayersSetter::Describe(Description<SpriteMaskLayersSetter>& d)
{
    d.Field("FrontLayer", &SpriteMaskLayersSetter::FrontLayer);
    d.Field("BackLayer", &SpriteMaskLayersSetter::BackLayer);
}

void SpriteMaskLayersSetter::OnWake()
{
    if (const auto mask = GetComponent<SpriteMask>())
    {
        mask->backSortingLayer = BackLayer;
        mask->frontSortingLayer = FrontLayer;
    }
}
}

template class engine::Registered<game::SpriteMaskLayersSetter>;
