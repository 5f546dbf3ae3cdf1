#pragma once

#include "engine/render/DrawList.h"

#include <cstddef>
#include <cstdint>

namespace engine
{

// The stencil's top bit holds the sprite masks' shape, the next the tiles that a picture drawn again only in part redraws;
// the others count the nested masks that cover a pixel.
inline constexpr unsigned spriteMaskBit = 0x80;
inline constexpr unsigned repaintTileBit = 0x40;
inline constexpr unsigned maskDepthBits = 0x3f;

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

}
