#pragma once

#include "engine/render/Mesh.h"

namespace engine
{

class Material;
class Sprite;

enum class SpriteDrawMode
{
    Simple,
    /// The corners keep their size; the edges and the middle stretch.
    Sliced,
    /// The corners keep their size; the edges and the middle repeat.
    Tiled
};

/// How a sprite covers an area.
struct SpriteShape
{
    Rect area;
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    /// Mesh units to a world unit of the sprite, for borders and tiles: 1 in the world, 100 on a canvas.
    float scale = 1;
    bool fillCenter = true;
    Color color;
    /// A simple sprite with a hull covers only the hull, so that its transparent corners cost no pixels. The pixels
    /// inside come out the same to within rounding.
    bool tight = false;
};

/// Whether a sprite drawn with this material (none is the plain one) shows nothing outside its opaque part, so that it may
/// be drawn tight: no outline or blur that reaches past it, no mask laid over its rectangle.
bool KeepsToWhatShows(const Material* material);

/// Appends the sprite's quads, to be drawn with its texture.
void AddSprite(Mesh& mesh, const Sprite& sprite, const SpriteShape& shape);

}
