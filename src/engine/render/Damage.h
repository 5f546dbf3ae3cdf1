#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// What a lasting picture must draw again: the boxes of what changed in it (where each moving thing lay in the last picture
/// and where it lies in this one), gathered into a few rectangles of whole tiles that do not overlap, so that each pixel is
/// drawn once, in its order, within one of them. The rest of the picture is kept as it is.
class Damage
{
public:
    /// The side of the tiles that the rectangles are made of, in pixels.
    static constexpr int tileSide = 16;
    /// A rectangle costs about as much as this many pixels more: the drawing calls of everything that reaches into it. Two
    /// rectangles that would waste fewer pixels than that between them are drawn as one.
    static constexpr std::int64_t rectangleCost = 4096;
    /// At most this many rectangles: sparks all over the picture are joined, the nearest first, rather than drawn apart.
    static constexpr std::size_t mostRectangles = 48;

    /// The picture's size in pixels: boxes are cut to it.
    explicit Damage(Vec2i size) : size(size) {}

    /// A box of pixels (left, bottom, right and top, the right and top edges just outside it) where something changed.
    void Add(const glm::ivec4& box);
    bool empty() const { return boxes.empty(); }

    /// Rectangles of whole tiles (cut to the picture) that do not overlap and together cover every box added.
    std::vector<glm::ivec4> Rectangles() const;
    /// The marked tiles of a picture of `size` pixels (row by row, `tileSide` pixels each) as rectangles of pixels that do
    /// not overlap: the runs along each row, each joined with the same run of the row before.
    static std::vector<glm::ivec4> RunsOfTiles(const std::vector<std::uint8_t>& marked, Vec2i size);
    /// The pixels of rectangles that do not overlap.
    static std::int64_t AreaOf(const std::vector<glm::ivec4>& rectangles);

private:
    Vec2i size;
    std::vector<glm::ivec4> boxes;
};

}
