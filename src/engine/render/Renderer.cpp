/*
 * Gives a renderer a material that it may change alone, and tests its world rectangle against the
 * main camera's to tell whether it shows.
 */
#include "engine/render/Renderer.h"

#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine
{

void Renderer::Describe(Description<Renderer>& d)
{
    d.Inherit<Drawable>();
    d.Field("material", &Renderer::material);
    d.Field("grayscale", &Renderer::grayscale);
}

Material& Renderer::OwnMaterial()
{
    // A count of 0 means no material, so a plain one is made; 2 or more means shared, so a copy is
    // taken.
    if (material.use_count() != 1)
        material = std::make_shared<Material>(material ? *material : Material::Plain());
    return *material;
}

Rect Renderer::bounds() const
{
    const Vec2 position(Owner().Position());
    return Rect::Between(position, position);
}

bool Renderer::isVisible() const
{
    const Ref<Camera> camera = Camera::main();
    if (!IsActiveAndEnabled() || !camera || !camera->Sees(Owner().Layer()))
        return false;
    const Rect view = camera->viewRect();
    const Rect own = bounds();
    // Inclusive comparisons let a rectangle of no size, as the default bounds are, count as
    // visible.
    return own.x <= view.Max().x && view.x <= own.Max().x && own.y <= view.Max().y && view.y <= own.Max().y;
}

}
