#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace engine
{

struct Vertex
{
    Vec3 position{};
    /// (0, 0) is the texture's bottom left.
    Vec2 uv{};
    /// Straight alpha.
    Color color{1, 1, 1, 1};
    /// Glyphs only: how far the ink reaches past the glyph's edge, in ems.
    float swell = 0;
};

/// Triangles, drawn in order and seen from both sides.
struct Mesh
{
    void Clear();
    bool empty() const { return indices.empty(); }

    /// The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddQuad(const Rect& area, const Rect& uv, Color color = {1, 1, 1, 1});

    /// The smallest rectangle round the vertices once they are moved by `transform`.
    Rect Bounds(const Mat4& transform = Mat4(1)) const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}
