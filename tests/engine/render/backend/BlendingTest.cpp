#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"

namespace engine
{
namespace
{

/// Squares of the plain white picture, which is wholly opaque, each picture drawn whole by a fresh device.
class Blending : public Stage
{
protected:
    /// The batches that a picture of the scene draws without blending, and what it shows at a point of the world.
    std::uint64_t OpaqueBatchesOfAPicture()
    {
        // The game's own device draws first, so that there is a context for a fresh one.
        Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
        GlDevice fresh;
        GraphicsDevice::SetCurrent(&fresh);
        picture = Screen::Capture();
        GraphicsDevice::SetCurrent(nullptr);
        return fresh.OpaqueBatchesDrawn();
    }
    Color Shown(float x, float y) const
    {
        const Vec2i pixel(camera->WorldToScreenPoint({x, y, 0}));
        return picture.GetPixel(pixel.x, pixel.y);
    }

    Bitmap picture;
};

TEST_F(Blending, AnOpaquePictureCoversWithoutBlendingAndATranslucentTintOrAddedLightStillBlends)
{
    // On a picture of its own, so that the two are two batches.
    Square(red, {-0.25f, 0, 1})->sprite = Stripes({white});
    const auto over = Square(green, {0.25f, 0, 0});
    EXPECT_EQ(OpaqueBatchesOfAPicture(), 2u);
    EXPECT_THAT(Shown(0.6f, 0), Shows(green));
    EXPECT_THAT(Shown(0, 0), Shows(green)) << "the nearer square covers the farther one wholly";
    EXPECT_THAT(Shown(-0.6f, 0), Shows(red));

    struct Case
    {
        const char* what;
        std::function<void()> make;
        Color shown;
    };
    const Case cases[] = {
        {"half see-through", [&] { over->color = Color{0, 1, 0, 0.5f}; }, Color{0.5f, 0.5f, 0, 1}},
        {"added light", [&] { over->material = Material::Create(Shader::Additive); }, Color{1, 1, 0, 1}},
    };
    for (const auto& [what, make, shown] : cases)
    {
        over->color = green;
        over->material = nullptr;
        make();
        EXPECT_EQ(OpaqueBatchesOfAPicture(), 1u) << what << ": only the red square is drawn without blending";
        EXPECT_THAT(Shown(0, 0), Shows(shown)) << what;
        EXPECT_THAT(Shown(-0.6f, 0), Shows(red)) << what;
    }
}

TEST_F(Blending, AnOpaqueSpriteOnAPageWithTranslucentPixelsCoversWithoutBlendingWhereFilteringReadsNoFurtherThanItsReach)
{
    // Stripes, opaque, and a translucent band at the page's right, eight texels past the sprite's rectangle.
    Bitmap pixels(128, 112);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            pixels.SetPixel(x, y, x >= 112 ? Color{0.2f, 0.4f, 1, 0.5f} : (x / 3 + y / 5) % 2 ? Color{1, 0.6f, 0, 1} : green);
    const auto sprite = Sprite::Create(Texture::FromBitmap(pixels), {4, 4, 100, 100});
    Square(red, {0, 0, 1});
    const auto over = Square(white);
    over->sprite = sprite;
    over->Owner().SetLocalPosition({0.13f, 0.07f, 0});
    over->Owner().SetLocalEuler({0, 0, 17});

    struct Case
    {
        const char* what;
        float scale;
        int reach;
        std::uint64_t opaqueBatches;
    };
    const Case cases[] = {
        {"not known to be opaque", 1, 0, 1},
        {"at its size, filtering reads a texel past its edge", 1, 4, 2},
        {"at a third of its size the copy holds smaller levels, which read past its reach", 0.3f, 4, 1},
        {"a reach as far as those levels read", 0.3f, 16, 2},
    };
    for (const auto& [what, scale, reach, opaqueBatches] : cases)
    {
        over->Owner().SetLocalScale(Vec3(scale));
        sprite->SetOpaqueReach(0);
        ASSERT_EQ(OpaqueBatchesOfAPicture(), 1u) << what << ": only the red square is drawn without blending";
        const Bitmap blended = picture;
        sprite->SetOpaqueReach(reach);
        EXPECT_EQ(OpaqueBatchesOfAPicture(), opaqueBatches) << what;
        EXPECT_EQ(picture.bytes, blended.bytes) << what << ": the same pixels either way";
    }
    over->color = white.WithAlpha(0.5f);
    EXPECT_EQ(OpaqueBatchesOfAPicture(), 1u) << "a translucent tint blends whatever the sprite's reach";
}

TEST_F(Blending, APictureWithASingleTransparentPixelIsBlendedWherever)
{
    Bitmap pixels(100, 100, Color::White());
    pixels.SetPixel(99, 99, Color{1, 1, 1, 0});
    Square(red, {0, 0, 1});
    const auto holed = Square(white);
    holed->sprite = Sprite::Create(Texture::FromBitmap(pixels), {0, 0, 100, 100});
    holed->Owner().SetLocalPosition({0.25f, 0, 0});
    EXPECT_EQ(OpaqueBatchesOfAPicture(), 1u);
    EXPECT_THAT(Shown(0, 0), Shows(white));
}

}
}
