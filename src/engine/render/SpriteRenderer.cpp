/*
 * Draws a sprite as a mesh laid out about its pivot and moved to the world by the owner's matrix,
 * with any flips put into that matrix. Drawing and bounds use the same area and matrix, so
 * visibility is judged by the rectangle the sprite is drawn in.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/describe/Description.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine
{

void SpriteRenderer::Describe(Description<SpriteRenderer>& d)
{
    d.Inherit<Renderer>();
    d.Field("sprite", &SpriteRenderer::sprite);
    d.Field("color", &SpriteRenderer::color);
    d.Field("flipX", &SpriteRenderer::flipX);
    d.Field("flipY", &SpriteRenderer::flipY);
    d.Field("drawMode", &SpriteRenderer::drawMode);
    d.Field("size", &SpriteRenderer::size);
}

void SpriteRenderer::Draw(DrawList& list)
{
    if (!sprite)
        return;
    Mesh& mesh = list.ScratchMesh();
    AddSprite(mesh, *sprite,
              {.area = LocalArea(), .mode = drawMode, .tight = list.tightSprites && KeepsToWhatShows(material.get())});
    list.Add(mesh, ToWorld(), {sprite->texture().get(), material.get(), color, grayscale, sprite->opaqueReach()});
}

Rect SpriteRenderer::bounds() const
{
    Mesh mesh;
    if (sprite)
        mesh.AddQuad(LocalArea(), {});
    return mesh.Bounds(ToWorld());
}

// The sprite must be set; both callers check first. A pivot of (0.5, 0) and an extent of (2, 1)
// give a rectangle from (-1, 0) to (1, 1).
Rect SpriteRenderer::LocalArea() const
{
    const Vec2 extent = drawMode == SpriteDrawMode::Simple ? sprite->size() : size;
    return Rect::Between(-sprite->pivot() * extent, (1.0f - sprite->pivot()) * extent);
}

Mat4 SpriteRenderer::ToWorld() const
{
    // Negating an axis column mirrors about the local origin, which is the pivot, so a sprite with
    // its pivot off centre swings to the other side.
    Mat4 toWorld = Owner().LocalToWorld();
    if (flipX)
        toWorld[0] = -toWorld[0];
    if (flipY)
        toWorld[1] = -toWorld[1];
    return toWorld;
}

}

template class engine::Registered<engine::SpriteRenderer>;
