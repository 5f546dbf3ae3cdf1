#pragma once

#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine
{

// The stencil's top bit holds the sprite masks' shape, the next the tiles that a picture drawn again only in part redraws;
// the others count the nested masks that cover a pixel.
inline constexpr unsigned spriteMaskBit = 0x80;
inline constexpr unsigned repaintTileBit = 0x40;
inline constexpr unsigned maskDepthBits = 0x3f;

/// Whether any batch of a list is drawn through the stencil (`tested`), and whether any of them nests masks, which count
/// in the stencil's lower bits.
struct StencilUse
{
    bool tested = false;
    bool nested = false;
};

inline StencilUse StencilUseOf(const DrawList& list)
{
    using enum DrawList::Action;
    StencilUse use;
    for (const DrawList::Batch& batch : list.batches())
    {
        const DrawList::State& state = batch.state;
        const bool nests = state.action == PushMask || state.action == PopMask || state.maskDepth != 0;
        use.nested = use.nested || nests;
        use.tested = use.tested || nests || (state.action == Draw && state.spriteMask != SpriteMaskInteraction::None);
    }
    return use;
}

/// Sums words up, as the FNV hash does bytes, only faster: what tells two drawings apart.
class DrawSum
{
public:
    void Add(std::uint64_t word) { value = (value ^ word) * 0x100000001b3ull; }
    void Add(const void* data, std::size_t bytes)
    {
        const auto* words = static_cast<const std::uint32_t*>(data);
        for (std::size_t i = 0; i < bytes / sizeof(std::uint32_t); ++i)
            Add(words[i]);
    }
    std::uint64_t value = 0xcbf29ce484222325ull;
};

/// The buffer calls take an offset into the bound buffer in the place of a pointer.
inline const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// A batch that leaves nothing behind but its colours: no mask, no stencil.
inline bool KeepsToColours(const DrawList::State& state)
{
    using enum DrawList::Action;
    return (state.action == Draw || state.action == Fill) && state.maskDepth == 0 &&
           state.spriteMask == SpriteMaskInteraction::None;
}

/// Whether a batch only writes or forgets the sprite masks, drawing no colour.
inline bool TouchesSpriteMasksAlone(const DrawList::State& state)
{
    using enum DrawList::Action;
    return state.action == WriteSpriteMask || state.action == ForgetSpriteMasks;
}

/// Whether a batch may go into the base that a picture drawn again in part starts from: colours, drawn through the sprite
/// masks or not, and the masks themselves, which are written again wherever the base is put back; but no nested mask.
inline bool MayBeInBase(const DrawList::State& state)
{
    using enum DrawList::Action;
    return state.maskDepth == 0 && state.action != PushMask && state.action != PopMask;
}

inline bool IsEmpty(const glm::ivec4& box)
{
    return box.z <= box.x || box.w <= box.y;
}

inline glm::ivec4 Within(const glm::ivec4& box, const glm::ivec4& bounds)
{
    return {std::max(box.x, bounds.x), std::max(box.y, bounds.y), std::min(box.z, bounds.z), std::min(box.w, bounds.w)};
}

/// The texels that one pixel to the right and one up move over in a triangle of a list, as a quad of pixels measures them
/// (each as its size along the texture's axes); none for a triangle of no area, which covers no pixel.
inline std::optional<std::pair<glm::vec2, glm::vec2>> TexelStepsOf(const DrawList& list, std::uint32_t firstIndex,
                                                                   glm::vec2 toPixels, glm::vec2 toTexels)
{
    const auto& points = list.points();
    const auto& indices = list.indices();
    const DrawList::Point& a = points[indices[firstIndex]];
    const DrawList::Point& b = points[indices[firstIndex + 1]];
    const DrawList::Point& c = points[indices[firstIndex + 2]];
    const glm::vec2 across = (b.position - a.position) * toPixels;
    const glm::vec2 up = (c.position - a.position) * toPixels;
    const float area = across.x * up.y - across.y * up.x;
    if (std::abs(area) < 1e-6f)
        return std::nullopt;
    const glm::vec2 alongAcross = (b.uv - a.uv) * toTexels;
    const glm::vec2 alongUp = (c.uv - a.uv) * toTexels;
    return std::pair(glm::abs((alongAcross * up.y - alongUp * across.y) / area),
                     glm::abs((alongUp * across.x - alongAcross * up.x) / area));
}

/// Squares of a picture marked as the boxes that cover them come: the tiles drawn again, or those under something that is
/// drawn anew over a kept picture.
class ChangedTiles
{
public:
    /// The side of the squares, in pixels: the partial repaint's tiles.
    static constexpr int tileSide = Damage::tileSide;

    explicit ChangedTiles(Vec2i size)
        : size(size), count((size + tileSide - 1) / tileSide), changed(std::size_t(count.x * count.y))
    {
    }
    /// Those marked before, as `Tiles()` gave them; none when they were of another size.
    ChangedTiles(Vec2i size, const std::vector<std::uint8_t>& before) : ChangedTiles(size)
    {
        if (before.size() != changed.size())
            return;
        changed = before;
        marked = static_cast<std::size_t>(std::ranges::count(changed, std::uint8_t{1}));
    }

    void Mark(const glm::ivec4& box)
    {
        const glm::ivec4 cut = Within(box, {0, 0, size.x, size.y});
        if (IsEmpty(cut))
            return;
        for (int y = cut.y / tileSide; y <= (cut.w - 1) / tileSide; ++y)
            for (int x = cut.x / tileSide; x <= (cut.z - 1) / tileSide; ++x)
                marked += std::exchange(changed[std::size_t(y * count.x + x)], 1) == 0 ? 1 : 0;
    }

    std::size_t Marked() const { return marked; }
    std::size_t All() const { return changed.size(); }
    /// Whether each tile is marked, row by row.
    const std::vector<std::uint8_t>& Tiles() const { return changed; }

    /// The marked tiles as rectangles of pixels: runs along each row, joined with the same run of the row before.
    std::vector<glm::ivec4> Rectangles() const { return Damage::RunsOfTiles(changed, size); }

    /// Sums of the marked tiles, so that whether a box reaches a marked one is four look-ups.
    void Summarise()
    {
        sums.assign(std::size_t((count.x + 1) * (count.y + 1)), 0);
        for (int y = 0; y < count.y; ++y)
            for (int x = 0; x < count.x; ++x)
                sums[At(x + 1, y + 1)] =
                    changed[std::size_t(y * count.x + x)] + sums[At(x, y + 1)] + sums[At(x + 1, y)] - sums[At(x, y)];
    }

    /// The part of the box within the marked tiles that it reaches, as the box round them; an empty box when it reaches
    /// none.
    glm::ivec4 MarkedWithin(const glm::ivec4& box) const
    {
        const glm::ivec4 cut = Within(box, {0, 0, size.x, size.y});
        if (IsEmpty(cut))
            return {};
        glm::ivec2 lowest(count);
        glm::ivec2 highest(-1);
        for (int y = cut.y / tileSide; y <= (cut.w - 1) / tileSide; ++y)
            for (int x = cut.x / tileSide; x <= (cut.z - 1) / tileSide; ++x)
                if (changed[std::size_t(y * count.x + x)])
                {
                    lowest = glm::min(lowest, glm::ivec2(x, y));
                    highest = glm::max(highest, glm::ivec2(x, y));
                }
        if (highest.x < 0)
            return {};
        return Within(cut, {lowest * tileSide, (highest + 1) * tileSide});
    }

    bool Reaches(const glm::ivec4& box) const
    {
        const glm::ivec4 cut = Within(box, {0, 0, size.x, size.y});
        if (IsEmpty(cut))
            return false;
        const int left = cut.x / tileSide;
        const int bottom = cut.y / tileSide;
        const int right = (cut.z - 1) / tileSide + 1;
        const int top = (cut.w - 1) / tileSide + 1;
        return sums[At(right, top)] - sums[At(left, top)] - sums[At(right, bottom)] + sums[At(left, bottom)] > 0;
    }

private:
    std::size_t At(int x, int y) const { return std::size_t(y * (count.x + 1) + x); }

    Vec2i size;
    Vec2i count;
    std::vector<std::uint8_t> changed;
    std::size_t marked = 0;
    std::vector<int> sums;
};

}
