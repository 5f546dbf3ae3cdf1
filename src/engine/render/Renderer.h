#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"
#include "engine/render/Drawable.h"

namespace engine
{

/// Something drawn in the world with a material.
class Renderer : public Drawable
{
public:
    static void Describe(Description<Renderer>& d);

    /// The material, first made this renderer's own so that changing it changes no other. Don't keep the reference.
    Material& OwnMaterial();
    /// The upright rectangle of the world that it covers; by default its object's position.
    virtual Rect bounds() const;
    /// Whether it is enabled and within the main camera's view.
    bool isVisible() const;

    /// Shared with other renderers. None is the plain material.
    AssetRef<Material> material;
    /// How far its colours go towards their grey, from 0 to 1.
    float grayscale = 0;
};

}
