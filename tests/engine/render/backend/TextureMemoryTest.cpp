#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/window/Window.h"
#include "support/Support.h"

#include <cstdlib>
#include <malloc.h>

namespace engine
{
namespace
{

/// What the process holds in blocks of their own (pictures, the driver's copies of them), in megabytes.
double MegabytesInLargeBlocks()
{
    return static_cast<double>(mallinfo2().hblkhd) / (1 << 20);
}

/// What the process has taken from the heap and in blocks of their own, in megabytes.
double MegabytesInUse()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// A page of an atlas, 16 MB of pixels, of one colour.
AssetRef<Sprite> Page(float shade)
{
    constexpr int side = 2048;
    const auto texture =
        std::make_shared<Texture>(side, side, [shade] { return Bitmap(side, side, Color{shade, 0.4f, 0.6f, 1}); });
    return Sprite::Create(texture, {0, 0, side, side});
}

TEST(TextureMemory, ThePagesThatTheWindowLetsGoOfGoBackToTheSystemFrameAfterFrame)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window("Test");
    Scenes::LoadEmpty("Map");
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const auto renderer = SceneObject::Create("Page")->AddComponent<SpriteRenderer>();
    // Something moves over the page, so that every frame is drawn, as on the map.
    const auto spark = SceneObject::Create("Spark");
    spark->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(Texture::White(), {0, 0, 1, 1});
    spark->SetLocalScale(Vec3(50, 50, 1));
    int steps = 0;
    const auto show = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
        {
            spark->SetLocalPosition(Vec3(static_cast<float>(++steps % 100) * 0.05f - 2.5f, 0, -1));
            Loop::Step();
            window.Present();
        }
    };

    // Each page is drawn at its size for a moment, as a scene's opening does, and then smaller, where the device takes a
    // smaller copy of it in the place of the whole.
    const auto open = [&](float shade) {
        renderer->sprite = Page(shade);
        camera->orthographicSize = 3.6f;
        show(20);
        camera->orthographicSize = 10.24f;
        show(400);
    };
    open(0.1f);
    const double before = MegabytesInLargeBlocks();
    // Each page in its turn takes the place of the last, which nothing holds any longer: its copy on the device goes.
    for (const float shade : {0.3f, 0.5f, 0.7f, 0.9f})
    {
        open(shade);
    }
    // The four pages' copies that would stay held come to 16 MB and more; the rasteriser's own blocks come and go by a few
    // megabytes with the machine's load, so the margin lies between the two.
    EXPECT_NEAR(MegabytesInLargeBlocks(), before, 10.0) << "what the frames drew from the pages let go stays held";
}

TEST(TextureMemory, AFontKeepsOnlyTheRowsThatItsGlyphsFillOnceItsAtlasIsTaken)
{
    const auto& font = Font::Default();
    ASSERT_TRUE(font);
    for (const char32_t code : U"Lumenfold")
        font->GlyphOf(code);
    const double before = MegabytesInUse();
    Bitmap atlas = font->texture()->ReadPixels();
    ASSERT_EQ(atlas.width, 2048);
    EXPECT_GT(std::ranges::count_if(atlas.bytes, [](std::uint8_t level) { return level > 128; }), 1000) << "the glyphs are drawn";
    atlas = {};
    EXPECT_LT(MegabytesInUse() - before, 1.0) << "the whole atlas stays in memory beside the device's copy";
}

}
}
