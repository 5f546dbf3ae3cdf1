#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/backend/GlPrograms.h"
#include "engine/render/backend/GraphicsDevice.h"

namespace engine
{

/// Draws with the current OpenGL ES 3 context, which must outlive it. A texture is uploaded when it is first drawn.
class GlDevice final : public GraphicsDevice
{
public:
    GlDevice();

    void Show(const DrawList& list, const Rect& viewport) override;
    Bitmap ReadPixels(const Texture& texture) override;
    /// Sums up the picture that the list would show in the viewport: its meshes, how they are drawn, and which pictures of
    /// its textures they draw from. Two lists that sum alike show the same pixels. Brings its textures up to date first.
    std::uint64_t Summarise(const DrawList& list, const Rect& viewport);
    /// Whether the last picture showed its still part scrolled to the nearest whole pixel rather than drawn where it lies:
    /// then it must be drawn again even if nothing changes, and it is drawn exactly as soon as the scrolling stops.
    bool ShowedScrolled() const { return showedScrolled; }

private:
    class GlTexture;

    /// The texture's name in the context, once it is up to date there.
    unsigned Realise(const Texture& texture);
    unsigned Realise(const Texture& texture, Vec2i size);
    void RealiseTexturesOf(const DrawList& list);
    void DrawInto(unsigned name, const DrawList& list, Vec2i size);
    void Draw(unsigned name, const DrawList& list, Vec2i size, bool keepsStill = false);
    /// A picture of this size kept for reading drawings back, so that each reading doesn't make and free one.
    unsigned ReadBackPicture(Vec2i size);
    void Attach(unsigned name, Vec2i size);
    /// With `keepsStill`, what stood still since the last such picture comes from the kept copy of it.
    void Play(const DrawList& list, const Rect& viewport, bool keepsStill);
    /// Puts the kept still part of the picture in place, keeping it anew once it has stood still for a frame, and gives the
    /// number of batches that it stands for.
    std::size_t RestoreStill(const DrawList& list, const Rect& viewport, const Vec4& ground);
    void KeepStill(const DrawList& list, std::size_t batches, Vec2i size, const Vec4& ground);
    /// Once it would leave much of the picture uncovered, moves the kept copy by whole pixels and draws what comes into view
    /// at its edges, so that it shows its batches moved by `shift` pixels from where they were kept. Gives the pixels that
    /// the copy is still to be moved by as it is put in place.
    Vec2i ScrollStill(const DrawList& list, Vec2 moved, Vec2i shift);
    /// Draws the kept batches, moved by `shift` pixels from where they were kept, where a copy moved by `by` leaves the
    /// bound picture uncovered; its viewport begins at `origin`. With `clear`, on the ground first.
    void DrawUncovered(const DrawList& list, Vec2 moved, Vec2i shift, Vec2i by, Vec2i origin, bool clear);

    GlPrograms programs;
    unsigned framebuffer = 0;
    unsigned stencilBuffer = 0;
    Vec2i stencilSize{};
    unsigned readBack = 0;
    Vec2i readBackSize{};
    /// The first batches of the last picture, as the drawing of each is summed up, and a copy of what they drew when they
    /// stood still: the backgrounds under what moves, drawn again only when they change.
    struct StillPart
    {
        std::vector<std::uint64_t> batches;
        /// What each batch draws but for where: the same shapes moved show the same picture moved.
        std::vector<std::uint64_t> shapes;
        /// The places of their points, index by index, as they were kept.
        std::vector<Vec2> places;
        /// Whole pixels that the picture has been scrolled by since, and a spare picture to scroll into.
        Vec2i scrolled{};
        unsigned spare = 0;
        unsigned spareFramebuffer = 0;
        Vec2i spareSize{};
        /// The textures that it was drawn from stay, so that no other takes their place and sum unseen.
        std::vector<std::shared_ptr<const Texture>> textures;
        unsigned picture = 0;
        unsigned framebuffer = 0;
        Vec2i size{};
        Vec4 ground{};
    };
    std::vector<std::uint64_t> lastStill;
    std::vector<std::uint64_t> lastShapes;
    std::vector<Vec2> lastPlaces;
    StillPart kept;
    bool showedScrolled = false;
    std::uint64_t texturesMade = 0;
    /// Names of textures that have gone, deleted at the next drawing. Shared, for textures may outlive the device.
    std::shared_ptr<std::vector<unsigned>> released = std::make_shared<std::vector<unsigned>>();
};

}
