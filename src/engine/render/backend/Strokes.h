#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine
{

class Texture;

/// The first batches of a picture that leave nothing behind but colours and the sprite masks that they draw through,
/// element by element (a fill, or a triangle), as the kept still part of a picture compares them from one picture to
/// another.
struct Strokes
{
    /// Each batch's state and the pictures it draws from, summed up.
    std::vector<std::uint64_t> states;
    /// Each batch's clip, in pixels, and whether it is the whole picture.
    std::vector<glm::ivec4> clips;
    std::vector<std::uint8_t> wholeClips;
    std::vector<std::uint8_t> fills;
    /// The first element of each batch, and one past the last.
    std::vector<std::uint32_t> before{0};
    std::vector<std::uint32_t> batchOf;
    /// What each element draws but for where, and all of it: the same shapes moved alike show the same picture moved.
    std::vector<std::uint64_t> shapes;
    std::vector<std::uint64_t> wholes;
    std::vector<std::array<Vec2, 3>> corners;
    /// Where each triangle's indices begin in its list.
    std::vector<std::uint32_t> firstIndex;
    /// The pixels that each element may touch where it lies, as they are asked for again and again: none until known.
    std::vector<glm::ivec4> boxes;
    /// The textures drawn from stay while their strokes are kept, so that no other takes their place and sums alike.
    std::vector<std::shared_ptr<const Texture>> textures;
    Vec2i size{};
    /// Whether sprite masks are written among them: then the stencil is part of what they draw.
    bool writesMasks = false;

    std::size_t Elements() const { return batchOf.size(); }
    std::size_t Batches() const { return states.size(); }
    bool IsTriangle(std::size_t element) const { return fills[batchOf[element]] == 0; }
};

/// Where each element of a picture's strokes comes from: an element of a kept copy, the copy's edges that come into view
/// (it lay outside what the copy showed), or nothing kept (it is left out, and drawn anew). Also how many of them are
/// triangles in view that come from the copy, how far the points of the copy have moved since it was kept, and how many of
/// the first elements come from the picture beneath what is left out.
struct StillAlignment
{
    static constexpr std::int32_t fresh = -1;
    static constexpr std::int32_t leftOut = -2;

    std::vector<std::int32_t> source;
    /// Where elements of the copy that are no longer drawn lie, in pixels.
    std::vector<glm::ivec4> stale;
    std::size_t triangles = 0;
    Vec2 move{};
    std::size_t beneath = 0;

    bool Kept(std::size_t element) const { return source[element] != leftOut; }
};

/// How a picture is drawn once its still part is in place: for each of its first batches, the indices still to draw (for
/// a fill, a count of 1 when it is still to be filled); the later batches are drawn whole.
struct StillPlan
{
    /// Whether the picture has its ground already: the kept part copied back, and the rest cleared.
    bool grounded = false;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> rest;
};

}
