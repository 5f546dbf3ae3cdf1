/*
 * Draws a sprite, or a plain quad without one, into the object's rectangle. Shape settles the
 * area, scale and mode, BuildMesh makes the mesh from that and cuts it down when the fill is
 * partial, and Draw hands it on with the combined tint. The cutting clips triangles against lines,
 * so it works alike on stretched, tiled and sliced meshes.
 */
#include "engine/ui/Image.h"

#include "engine/describe/Description.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"

namespace engine
{
namespace
{

/// The points on the side of a line that its normal points to.
struct HalfPlane
{
    Vec2 point;
    Vec2 normal;

    float Reach(const Vertex& vertex) const { return glm::dot(Vec2(vertex.position) - point, normal); }
};

std::vector<Vertex> CutPolygon(const std::vector<Vertex>& polygon, const HalfPlane& side)
{
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float start = side.Reach(from);
        const float end = side.Reach(to);
        if (start >= 0.0f)
            kept.push_back(from);
        if ((start >= 0.0f) != (end >= 0.0f))
        {
            // The two reaches lie on different sides of the line, so the divisor is never zero.
            // With 3 at the start and -1 at the end the crossing is 3 / 4 of the way along.
            const float crossing = start / (start - end);
            kept.push_back({Lerp(from.position, to.position, crossing), Lerp(from.uv, to.uv, crossing)});
        }
    }
    return kept;
}

/// Appends the part of a mesh that lies on all of these sides.
void AddPart(Mesh& part, const Mesh& whole, std::initializer_list<HalfPlane> sides)
{
    for (std::size_t i = 0; i + 2 < whole.indices.size(); i += 3)
    {
        std::vector polygon{whole.vertices[whole.indices[i]], whole.vertices[whole.indices[i + 1]],
                            whole.vertices[whole.indices[i + 2]]};
        for (const HalfPlane& side : sides)
            polygon = CutPolygon(polygon, side);
        const auto first = static_cast<std::uint32_t>(part.vertices.size());
        part.vertices.insert(part.vertices.end(), polygon.begin(), polygon.end());
        // A cut triangle stays convex, so a fan from its first corner covers it: five corners give
        // three triangles, and an emptied polygon none.
        for (std::uint32_t corner = 2; corner < polygon.size(); ++corner)
            part.indices.insert(part.indices.end(), {first, first + corner - 1, first + corner});
    }
}

Mesh FilledPart(const Mesh& whole, const Rect& area, Image::FillMethod method, float amount)
{
    using enum Image::FillMethod;
    Mesh part;
    if (method != Clockwise && method != CounterClockwise)
    {
        const Vec2 growth(int(method == LeftToRight) - int(method == RightToLeft),
                          int(method == BottomToTop) - int(method == TopToBottom));
        AddPart(part, whole, {{area.Center() + growth * area.Size() * (amount - 0.5f), -growth}});
        return part;
    }

    // Each half turn is convex: what lies past its first ray and before its last.
    const float sense = method == Clockwise ? 1.0f : -1.0f;
    // The normal of a ray at this many turns from straight up, pointing the way the fill moves.
    // Clockwise by 0.75 keeps the whole right half, then the lower left quarter.
    const auto onward = [sense](float turns) { return Vec2(sense * std::cos(turns * 2.0f * pi), -std::sin(turns * 2.0f * pi)); };
    for (const float start : {0.0f, 0.5f})
        if (amount > start)
            AddPart(part, whole, {{area.Center(), onward(start)}, {area.Center(), -onward(std::min(amount, start + 0.5f))}});
    return part;
}

}

void Image::Describe(Description<Image>& d)
{
    d.Inherit<Graphic>();
    d.Field("sprite", &Image::sprite);
    d.Field("type", &Image::type);
    d.Field("preserveAspect", &Image::preserveAspect);
    d.Field("borderScale", &Image::borderScale);
    d.Field("fillAmount", &Image::fillAmount);
    d.Field("fillMethod", &Image::fillMethod);
}

void Image::OnWake()
{
    if (rectTransform().isUnsized())
        SetNativeSize();
}

Vec2 Image::nativeSize() const
{
    return sprite ? sprite->artSize() : Vec2(0.0f);
}

void Image::SetNativeSize()
{
    if (!sprite)
        return;
    RectTransform& rect = rectTransform();
    rect.SetAnchors((rect.anchorMin() + rect.anchorMax()) / 2.0f);
    rect.SetSizeDelta(nativeSize());
}

const Texture* Image::texture() const
{
    return sprite ? sprite->texture().get() : nullptr;
}

SpriteShape Image::Shape() const
{
    SpriteShape shape{.area = rectTransform().rect(), .scale = Sprite::artPixelsPerUnit * borderScale};
    if (!sprite)
        return shape;

    const Vec2 stretch = shape.area.Size() / nativeSize();
    const Vec4 border = sprite->border();
    if (preserveAspect)
    {
        // Art of 100 by 50 in a rectangle of 200 by 200 becomes 200 by 100. The corner is set back
        // by the pivot's share, so the smaller area keeps the pivot at the origin.
        const Vec2 size = nativeSize() * std::min(stretch.x, stretch.y);
        const Vec2 corner = -size * rectTransform().pivot();
        shape.area = Rect::Between(corner, corner + size);
    }
    else if (type == Type::Tiled)
        shape.mode = SpriteDrawMode::Tiled;
    else if (type == Type::Sliced && border != Vec4(0.0f))
    {
        shape.mode = SpriteDrawMode::Sliced;
        if (border.y + border.w == 0.0f)
            shape.scale *= stretch.y;
    }
    return shape;
}

const Mesh& Image::BuildMesh() const
{
    // One mesh serves all images, so the result holds just until the next BuildMesh call.
    static Mesh mesh;
    mesh.Clear();
    const SpriteShape shape = Shape();
    if (shape.area.width <= 0.0f || shape.area.height <= 0.0f || fillAmount <= 0.0f)
        return mesh;

    if (sprite)
        AddSprite(mesh, *sprite, shape);
    else
        mesh.AddQuad(shape.area, {});
    if (fillAmount < 1.0f)
        mesh = FilledPart(mesh, shape.area, fillMethod, fillAmount);
    return mesh;
}

void Image::Draw(DrawList& list, const CanvasLook& look)
{
    // A fully transparent image adds nothing, yet its children are still drawn, since the canvas
    // walks them separately.
    if (color.a > 0.0f)
        list.Add(BuildMesh(), look.ToWorld(Owner()),
                 {texture(), material.get(), color * look.tint, grayscale, sprite ? sprite->opaqueReach() : 0});
}

}

template class engine::Registered<engine::Image>;
