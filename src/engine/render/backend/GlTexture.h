#pragma once

#include "engine/render/backend/GlDevice.h"

#include <memory>
#include <vector>

namespace engine
{

/// The smallest copy of a texture that filtering may read: smaller ones would mix neighbours of an atlas page.
inline constexpr int lastMipLevel = 2;

/// The device's copy of a texture: the whole picture with the smaller copies that filtering reads where it is drawn
/// smaller, or, for a texture that is only ever drawn smaller, just those smaller copies.
class GlDevice::GlTexture final : public DeviceTexture
{
public:
    explicit GlTexture(std::shared_ptr<std::vector<unsigned>> released);
    ~GlTexture() override { released->push_back(name); }

    /// Whether the copy holds what a list that samples the texture so reads.
    bool Serves(const TextureUse& use) const
    {
        return !levelled || (firstLevel <= use.finestLevel && firstLevel + levels - 1 >= use.coarsestLevel);
    }

    unsigned name = 0;
    /// The texture's own size, whatever level the copy begins with.
    Vec2i size{};
    /// The texture's level that is the copy's first: at 1 it holds the picture at half its size, and its smaller copies.
    int firstLevel = 0;
    int levels = 1;
    /// The size of the pixels that its levels were made from, which a damaged file may give otherwise than its texture says.
    Vec2i madeFrom{};
    /// The bytes that the copy's levels hold.
    std::size_t Bytes() const
    {
        std::size_t bytes = 0;
        for (int level = 0; level < levels; ++level)
        {
            const Vec2i levelSize = glm::max(size >> (firstLevel + level), 1);
            bytes += static_cast<std::size_t>(levelSize.x) * static_cast<std::size_t>(levelSize.y) * bytesPerPixel;
        }
        return bytes;
    }

    int bytesPerPixel = 4;
    /// The finest and the coarsest level sampled since the list counted by `wantedSince`.
    int finestWanted = lastMipLevel;
    int coarsestWanted = 0;
    std::uint64_t wantedSince = 0;
    /// How often the texture's copy has been made coarser: each time, it waits twice as long before it is made so again, so
    /// that a page drawn larger now and then (an icon drawn at its size for a moment) is not loaded anew for each time.
    int timesMadeCoarser = 0;
    /// Whether filtering may read smaller copies of it at all: not of a picture that the device draws, a movie or glyphs.
    bool levelled = false;
    std::uint64_t revision = 0;
    /// Told apart from every other texture that the device made, though a name or an address may come again.
    std::uint64_t serial = 0;
    /// The last list that drew from it, counted by the device.
    std::uint64_t lastUsed = 0;
    std::shared_ptr<std::vector<unsigned>> released;
};

}
