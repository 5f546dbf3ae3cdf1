#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/text/Font.h"
#include "engine/window/Window.h"
#include "support/Support.h"

#include <cstdlib>
#include <malloc.h>

namespace engine
{
namespace
{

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
    auto& device = dynamic_cast<GlDevice&>(GraphicsDevice::current());
    const std::size_t heldForOnePage = device.TextureBytes();
    const std::uint64_t finishedBefore = device.FramesFinished();
    // Each page in its turn takes the place of the last, which nothing holds any longer: its copy on the device goes, and
    // every frame is finished before the next is recorded, for the rasteriser lets go of what a deleted texture held only
    // once the frames that drew from it are done. What that gives back is the memory benchmark's to measure.
    for (const float shade : {0.3f, 0.5f, 0.7f, 0.9f})
    {
        open(shade);
    }
    EXPECT_EQ(device.TextureBytes(), heldForOnePage) << "the copies of the pages let go stay held";
    EXPECT_GE(device.FramesFinished() - finishedBefore, std::uint64_t{4 * 420}) << "a frame queued while pages came and went";
    // At rest the frames queue as before.
    show(1000);
    const std::uint64_t finishedAtRest = device.FramesFinished();
    show(100);
    EXPECT_EQ(device.FramesFinished(), finishedAtRest) << "a frame finished with nothing changing";
}

TEST(TextureMemory, ACopyOfAPageOfAMegabyteHasPagesOfItsOwn)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PAGES_OF_THE_SANITIZERS_ALLOCATOR
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PAGES_OF_THE_SANITIZERS_ALLOCATOR)
    GTEST_SKIP() << "the address sanitizer's allocator stands in for the system's, whose pages this looks at";
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window("Test");
    Scenes::LoadEmpty("Map");
    SceneObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 3.6f;
    const auto renderer = SceneObject::Create("Page")->AddComponent<SpriteRenderer>();
    const auto show = [&] {
        for (int frame = 0; frame < 30; ++frame)
        {
            Loop::Step();
            window.Present();
        }
    };
    show();
    auto& device = dynamic_cast<GlDevice&>(GraphicsDevice::current());
    const std::size_t heldBefore = device.TextureBytes();
    const std::size_t mappedBefore = mallinfo2().hblkhd;

    // Drawn at its size, the page is held whole: a megabyte, which the heap would keep for itself once it is let go.
    constexpr int side = 512;
    const auto texture = std::make_shared<Texture>(side, side, [] { return Bitmap(side, side, Color{0.2f, 0.4f, 0.6f, 1}); });
    renderer->sprite = Sprite::Create(texture, {0, 0, side, side});
    show();
    const std::size_t held = device.TextureBytes() - heldBefore;
    ASSERT_GE(held, std::size_t{side * side * 4});
    const std::size_t mapped = mallinfo2().hblkhd;
    EXPECT_GE(mapped, mappedBefore + held * 9 / 10) << "the driver's copy of the page lies in the heap";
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
