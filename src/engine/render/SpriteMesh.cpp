/*
 * Turns a sprite and the area it covers into triangles appended to a mesh. A simple sprite becomes
 * one quad or its hull. A sliced or tiled one is first cut into spans along each axis, with one
 * border scale for both, and each pairing of a row with a column then gives a quad.
 */
#include "engine/render/SpriteMesh.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine
{
namespace
{

/// A stretch of one axis, and the stretch of the texture that it shows.
struct SpriteSpan
{
    float start;
    float length;
    float uvStart;
    float uvLength;
    // Whether it lies between the borders; a quad whose row and column are both middle belongs to
    // the centre.
    bool middle;
};

// Lays the spans from the low border to the high one, and each starts where the last ended. Sizes
// go from texels to mesh units by scale / density, while the texture side stays in texels until it
// is turned into uv. Spans without length are left out.
std::vector<SpriteSpan> SpansAlong(int axis, const Sprite& sprite, const SpriteShape& shape, float borderScale)
{
    constexpr float mostTiles = 256;
    const float pixels = sprite.rect().Size()[axis];
    const float uvPerPixel = sprite.uv().Size()[axis] / pixels;
    const float unitsPerPixel = shape.scale / sprite.pixelsPerUnit();
    const float head = sprite.border()[axis];
    const float tail = sprite.border()[axis + 2];
    const float body = pixels - head - tail;

    std::vector<SpriteSpan> spans;
    float position = shape.area.Min()[axis];
    const auto add = [&](float length, float firstPixel, float pixelCount, bool middle) {
        if (length > 0)
            spans.push_back(
                {position, length, sprite.uv().Min()[axis] + firstPixel * uvPerPixel, pixelCount * uvPerPixel, middle});
        position += length;
    };

    const float room = shape.area.Size()[axis] - (head + tail) * unitsPerPixel * borderScale;
    add(head * unitsPerPixel * borderScale, 0, head, false);
    if (shape.mode == SpriteDrawMode::Tiled && body > 0 && unitsPerPixel > 0)
    {
        // The tile grows when needed so that no more than 256 fit, which bounds the mesh for a
        // huge area or a tiny body.
        const float tile = std::max(body * unitsPerPixel, room / mostTiles);
        for (int i = 0; static_cast<float>(i) * tile < room; ++i)
        {
            // The last tile is cut, not squeezed: with a room of 2.8 and tiles of 0.8 from 80
            // texels, three whole tiles leave 0.4, which shows 80 * 0.4 / 0.8 = 40 texels.
            const float length = std::min(tile, room - static_cast<float>(i) * tile);
            add(length, head, body * length / tile, true);
        }
    }
    else
        add(room, head, body, true);
    add(tail * unitsPerPixel * borderScale, pixels - tail, tail, false);
    return spans;
}

/// A fan of triangles over the convex corners, each placed in the area and the texture alike.
void AddHull(Mesh& mesh, const std::vector<Vec2>& hull, const Rect& area, const Rect& uv, Color color)
{
    // The mesh may already hold other shapes, so indices count from its present end. Five corners
    // give the triangles 0 1 2, 0 2 3 and 0 3 4.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : hull)
        mesh.vertices.push_back(
            {.position = Vec3(area.Min() + corner * area.Size(), 0), .uv = uv.Min() + corner * uv.Size(), .color = color});
    for (std::uint32_t i = 1; i + 1 < hull.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
}

/// Borders that don't fit shrink on both axes alike, so that round corners stay round.
float FittingBorderScale(const Sprite& sprite, const SpriteShape& shape)
{
    // Left and right borders of 0.5 each in an area 0.5 wide give 0.5 / 1 = 0.5, which then also
    // halves the top and bottom ones. The scale never exceeds 1, so borders don't grow to fill
    // room.
    const Vec4 border = sprite.border() * shape.scale / sprite.pixelsPerUnit();
    float scale = 1;
    for (const int axis : {0, 1})
        if (const float both = border[axis] + border[axis + 2]; both > 0)
            scale = std::min(scale, shape.area.Size()[axis] / both);
    return std::max(scale, 0.0f);
}

}

bool KeepsToWhatShows(const Material* material)
{
    return !material || (!material->alphaMask && material->shader != Shader::Outline && material->shader != Shader::Blur);
}

void AddSprite(Mesh& mesh, const Sprite& sprite, const SpriteShape& shape)
{
    // Fewer than three corners make no triangle, so such a sprite falls through to the whole quad.
    if (shape.mode == SpriteDrawMode::Simple && shape.tight && sprite.hull().size() >= 3)
        return AddHull(mesh, sprite.hull(), shape.area, sprite.uv(), shape.color);
    if (shape.mode == SpriteDrawMode::Simple)
        return mesh.AddQuad(shape.area, sprite.uv(), shape.color);

    const float borderScale = FittingBorderScale(sprite, shape);
    const auto columns = SpansAlong(0, sprite, shape, borderScale);
    for (const SpriteSpan& row : SpansAlong(1, sprite, shape, borderScale))
        for (const SpriteSpan& column : columns)
            if (shape.fillCenter || !row.middle || !column.middle)
                mesh.AddQuad({column.start, row.start, column.length, row.length},
                             {column.uvStart, row.uvStart, column.uvLength, row.uvLength}, shape.color);
}

}
