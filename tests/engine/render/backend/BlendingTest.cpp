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
