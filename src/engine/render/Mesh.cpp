/*
 * Builds triangle lists out of quads and measures the box that the vertices fill once transformed.
 */
#include "engine/render/Mesh.h"

#include <limits>

namespace engine
{

void Mesh::Clear()
{
    vertices.clear();
    indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Two triangles share the diagonal from a to c: with 4 vertices already there, the indices are
    // 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color color)
{
    const auto corner = [&](float x, float y) {
        return Vertex{{area.x + x * area.width, area.y + y * area.height, 0}, {uv.x + x * uv.width, uv.y + y * uv.height}, color};
    };
    AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

Rect Mesh::Bounds(const Mat4& transform) const
{
    // Without vertices the limits below would stay inverted, so an empty mesh gives a rectangle of
    // no size at the transform's origin.
    if (vertices.empty())
        return {transform[3].x, transform[3].y, 0, 0};

    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vertex& vertex : vertices)
    {
        // The 1 lets the translation apply; z and w are dropped, with no perspective divide.
        const Vec2 point(transform * Vec4(vertex.position, 1));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::Between(low, high);
}

}
