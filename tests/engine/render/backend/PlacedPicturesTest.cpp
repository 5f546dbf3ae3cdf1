/*
 * Checks two shortcuts for drawing one device-drawn picture onto another: reading texels without
 * filtering when they lie exactly on pixels, and drawing two such pictures in one pass. Helpers
 * build the source pictures as draw lists behind textures. The tests then lay them out in cases
 * that should or should not take the shortcut. Each case makes a new device current, reads the
 * result back, and checks both the device's counter and the pixels. A tiny texture must be read
 * before the first such device is made, because that sets up the context they share.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine
{
namespace
{

// Both the pictures and the views they are laid in have this side, so one unit is one pixel. As a
// power of two, it also keeps texture coordinates such as 47 / 256 exact in floating point.
constexpr int photographSide = 256;

/// A picture that the device draws, as a photograph of a scene is: grains of every colour, half see-through, which show any
/// difference in what filtering reads, on a quad a little turned.
std::shared_ptr<Texture> GrainyPhotograph()
{
    Bitmap grain(photographSide, photographSide);
    // The seed is fixed, so every call and every run yields the same grains. Each byte is bits 16
    // to 23 of the next state: from 11 the first is 133.
    unsigned seed = 11;
    for (auto& byte : grain.bytes)
        byte = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
    // Caps each colour byte at its pixel's alpha: 200, 90, 30 with alpha 120 becomes 120, 90, 30.
    for (std::size_t pixel = 0; pixel < grain.bytes.size(); pixel += 4)
        for (int channel = 0; channel < 3; ++channel)
            grain.bytes[pixel + channel] = std::min(grain.bytes[pixel + channel], grain.bytes[pixel + 3]);
    // The drawing holds its textures.
    const AssetRef<Texture> page = Texture::FromBitmap(std::move(grain));
    const auto drawing = std::make_shared<DrawList>();
    drawing->SetView(Rect{0, 0, photographSide, photographSide});
    Mesh mesh;
    // Centred on the origin, so that the turn is about its own middle before the move to (130,
    // 120). Turned by 0.1 radians it spans about 21 to 239 across and 20 to 220 down, which leaves
    // a bare border inside the view.
    mesh.AddQuad({-100, -90, 200, 180}, {0, 0, 1, 1});
    drawing->Add(mesh, glm::rotate(glm::translate(Mat4(1), Vec3(130, 120, 0)), 0.1f, Vec3(0, 0, 1)), {.texture = page.get()});
    return std::make_shared<Texture>(photographSide, photographSide, drawing);
}

/// A picture that the device draws wholly opaque, as a level's backdrop is photographed: grains of every colour.
std::shared_ptr<Texture> OpaquePhotograph()
{
    Bitmap grain(photographSide, photographSide);
    unsigned seed = 29;
    for (auto& byte : grain.bytes)
        byte = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
    for (std::size_t alpha = 3; alpha < grain.bytes.size(); alpha += 4)
        grain.bytes[alpha] = 255;
    const AssetRef<Texture> page = Texture::FromBitmap(std::move(grain));
    const auto drawing = std::make_shared<DrawList>();
    drawing->SetView(Rect{0, 0, photographSide, photographSide});
    Mesh mesh;
    // Covers the view to its edges, unturned, so that no pixel is left see-through.
    mesh.AddQuad({0, 0, photographSide, photographSide}, {0, 0, 1, 1});
    drawing->Add(mesh, Mat4(1), {.texture = page.get()});
    return std::make_shared<Texture>(photographSide, photographSide, drawing);
}

TEST(PlacedPictures, APictureLaidTexelOnPixelShowsItsOwnPixelsAndAnyOtherIsFiltered)
{
    // The screen's own device makes the context that the others draw in.
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    const auto photograph = GrainyPhotograph();
    // An empty `placed` means that filtering is expected. Otherwise it is the opposite of the
    // area's shift: with the area at (-37, 21), pixel (0, 21) shows texel (37, 0). The faded case
    // lies texel on pixel too, and only its tint rules it out.
    const struct
    {
        const char* what;
        Rect area;
        Color tint;
        /// Where the texel under each pixel lies from it, when it is read so.
        std::optional<Vec2i> placed;
    } cases[] = {
        {"where it was taken", {0, 0, photographSide, photographSide}, Color::White(), Vec2i(0, 0)},
        {"moved by whole pixels", {-37, 21, photographSide, photographSide}, Color::White(), Vec2i(37, -21)},
        {"half a pixel off", {0.5f, 0, photographSide, photographSide}, Color::White(), std::nullopt},
        {"larger", {0, 0, photographSide * 1.5f, photographSide * 1.5f}, Color::White(), std::nullopt},
        {"faded", {0, 0, photographSide, photographSide}, Color{1, 1, 1, 0.5f}, std::nullopt},
    };
    for (const auto& [what, area, tint, placed] : cases)
    {
        const auto list = std::make_shared<DrawList>();
        list->SetView(Rect{0, 0, photographSide, photographSide});
        Mesh mesh;
        mesh.AddQuad(area, {0, 0, 1, 1}, tint);
        list->Add(mesh, Mat4(1), {.texture = photograph.get()});

        // New for each case, so that its counter starts at zero. The photograph's own drawing is
        // turned and adds nothing to the count.
        GlDevice fresh;
        GraphicsDevice::SetCurrent(&fresh);
        const Bitmap own = photograph->ReadPixels();
        const Bitmap shown = Texture(photographSide, photographSide, list).ReadPixels();
        // Must come before the device is destroyed at the end of this pass, or the current device
        // would dangle.
        GraphicsDevice::SetCurrent(nullptr);

        EXPECT_EQ(fresh.PlacedBatchesDrawn(), placed ? 1u : 0u) << what;
        if (!placed)
            continue;
        int differ = 0;
        for (int y = 0; y < photographSide; ++y)
            for (int x = 0; x < photographSide; ++x)
            {
                // In the moved case, pixels from x = 219 on, or above y = 21, fall outside the
                // photograph. Nothing else is drawn there, so they must be fully transparent.
                const Vec2i texel = Vec2i(x, y) + *placed;
                const bool inside = texel.x >= 0 && texel.y >= 0 && texel.x < photographSide && texel.y < photographSide;
                differ += shown.GetPixel(x, y) != (inside ? own.GetPixel(texel.x, texel.y) : Color{0, 0, 0, 0}) ? 1 : 0;
            }
        EXPECT_EQ(differ, 0) << what << ": pixels that are not the picture's own";
    }
}

TEST(PlacedPictures, APictureLaidOverAnOpaqueOneIsReadWithItInOnePassToTheSamePixels)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    const auto opaque = OpaquePhotograph();
    const auto seeThrough = GrainyPhotograph();
    const auto above = GrainyPhotograph();
    const AssetRef<Texture> mote = Texture::FromBitmap(Bitmap(1, 1));
    /// A part of the picture above, moved by whole pixels from where it was taken.
    const Rect within{40, 30, 150, 170};
    // The same size as the area, but 7 texels right and 5 up: texels 47 to 197 by 25 to 195. That
    // keeps one texel to a pixel at a whole offset other than zero.
    const Rect part{(within.x + 7) / photographSide, (within.y - 5) / photographSide, within.width / photographSide,
                    within.height / photographSide};
    // The last case still lies on whole pixels, but runs from 160 to 310, past the 256 of the
    // picture beneath.
    const struct
    {
        const char* what;
        const Texture* beneath;
        Rect area;
        bool inOnePass;
    } cases[] = {
        {"over an opaque picture", opaque.get(), within, true},
        {"over a see-through picture", seeThrough.get(), within, false},
        {"past the edge of the one beneath", opaque.get(), {within.x + 120, within.y, within.width, within.height}, false},
    };
    for (const auto& [what, beneath, area, inOnePass] : cases)
    {
        // Drawn apart, one over the other, when something comes between them: a mote that shows nothing.
        const auto shown = [&](bool apart, std::uint64_t& pairs) {
            const auto list = std::make_shared<DrawList>();
            list->SetView(Rect{0, 0, photographSide, photographSide});
            Mesh under;
            under.AddQuad({0, 0, photographSide, photographSide}, {0, 0, 1, 1});
            list->Add(under, Mat4(1), {.texture = beneath});
            if (apart)
            {
                // Lies clear of the upper picture's area, so it is its place in the order that
                // parts the two, not any overlap.
                Mesh between;
                between.AddQuad({3, 3, 4, 4}, {0, 0, 1, 1});
                list->Add(between, Mat4(1), {.texture = mote.get()});
            }
            Mesh over;
            over.AddQuad(area, part);
            list->Add(over, Mat4(1), {.texture = above.get()});
            GlDevice fresh;
            GraphicsDevice::SetCurrent(&fresh);
            Bitmap picture = Texture(photographSide, photographSide, list).ReadPixels();
            GraphicsDevice::SetCurrent(nullptr);
            pairs = fresh.PlacedPairsDrawn();
            return picture;
        };
        std::uint64_t pairs = 0;
        std::uint64_t pairsApart = 0;
        const Bitmap together = shown(false, pairs);
        const Bitmap apart = shown(true, pairsApart);
        EXPECT_EQ(pairs, inOnePass ? 1u : 0u) << what;
        // The reference must not itself use the single pass, or the comparison below would prove
        // nothing.
        EXPECT_EQ(pairsApart, 0u) << what;
        int differ = 0;
        // Compared in every case, so layouts that are refused the single pass must also come out
        // the same, byte for byte.
        for (std::size_t i = 0; i < apart.bytes.size(); ++i)
            differ += together.bytes[i] != apart.bytes[i] ? 1 : 0;
        EXPECT_EQ(differ, 0) << what << ": bytes that differ from drawing the one over the other";
    }
}

}
}
