#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"

namespace engine
{
namespace
{

constexpr int side = 320;

Mesh Quad(Rect area)
{
    Mesh mesh;
    mesh.AddQuad(area, {0, 0, 1, 1});
    return mesh;
}

/// A picture of many parts, of which some move from one frame to the next: a floor of tiles, a clip and two nested masks
/// that wander, a sprite mask, a walker, and now and then a sprite that comes and goes, a tile that changes and a fill
/// half-way through.
std::shared_ptr<DrawList> Frame(int frame, const Texture& stripes)
{
    const auto list = std::make_shared<DrawList>();
    const auto f = static_cast<float>(frame);
    // The clip and the masks move every other frame, the walker in each.
    const auto g = static_cast<float>(frame / 2);
    list->SetView(Rect{0, 0, side, side});
    list->Fill({0.3f, 0.6f, 0.2f, 1});
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
        {
            const bool changed = frame >= 5 && x == 3 && y == 7;
            list->Add(Quad({x * 20.0f, y * 20.0f, 21, 21}), Mat4(1),
                      {.texture = &stripes, .tint = changed ? Color{0.2f, 0.9f, 0.4f, 0.8f} : Color{0.9f, 0.8f, 0.7f, 0.9f}});
        }
    list->PushClip({20 + g, 30, 90, 80});
    list->Add(Quad({0, 0, side, side}), Mat4(1), {.tint = Color{0.1f, 0.2f, 0.9f, 0.5f}});
    list->PushMask(Quad({40 + 2 * g, 40, 60, 60}), Mat4(1), nullptr);
    list->PushMask(Quad({50, 50 + g, 60, 30}), Mat4(1), nullptr);
    list->Add(Quad({0, 0, side, side}), Mat4(1), {.tint = Color{0.8f, 0.1f, 0.1f, 0.6f}});
    list->PopMask();
    list->Add(Quad({60, 20, 50, 70}), Mat4(1), {.texture = &stripes, .tint = Color{0, 0.5f, 0.5f, 0.5f}});
    list->PopMask();
    list->PopClip();
    list->ForgetSpriteMasks();
    list->AddSpriteMask(Quad({120, 120 + g, 40, 40}), Mat4(1), &stripes, 0.5f);
    list->SetSpriteMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    list->Add(Quad({100, 100, 90, 90}), Mat4(1), {.tint = Color{0.9f, 0.9f, 0.1f, 1}});
    list->SetSpriteMaskInteraction(SpriteMaskInteraction::None);
    if (frame == 7)
        list->Fill({0.5f, 0.25f, 0.75f, 1});
    list->Add(Quad({10 + 9.3f * f, 150 - 4.7f * f, 25, 25}), Mat4(1), {.texture = &stripes, .tint = Color{1, 1, 1, 1}});
    if (frame == 3 || frame == 4)
        list->Add(Quad({150, 20, 30, 30}), Mat4(1), {.tint = Color{0.4f, 0.2f, 0.6f, 0.7f}});
    return list;
}

constexpr int frames = 10;

std::shared_ptr<Texture> Stripes()
{
    Bitmap stripes(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            stripes.SetPixel(x, y, x < 32 ? Color{1, 0.5f, 0, 1} : Color{0, 0, 0.4f, 0.4f});
    return Texture::FromBitmap(stripes);
}

/// A picture on a device of its own, which draws it whole.
Bitmap DrawnWhole(std::shared_ptr<DrawList> list)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    GlDevice fresh;
    GraphicsDevice::SetCurrent(&fresh);
    Bitmap whole = Texture(side, side, std::move(list)).ReadPixels();
    GraphicsDevice::SetCurrent(nullptr);
    return whole;
}

/// Each frame drawn whole.
std::vector<Bitmap> EachDrawnWhole(const Texture& texture)
{
    std::vector<Bitmap> whole;
    for (int frame = 0; frame < frames; ++frame)
        whole.push_back(DrawnWhole(Frame(frame, texture)));
    return whole;
}

/// A floor of tiles and a row of small sprites along its foot, each a batch of its own, as the sprites' textures take
/// turns: a picture with fewer sprites has fewer batches, and the last ones of a picture with more are gone from it.
std::shared_ptr<DrawList> Row(int sprites, const Texture& stripes)
{
    const auto list = std::make_shared<DrawList>();
    list->SetView(Rect{0, 0, side, side});
    list->Fill({0.3f, 0.6f, 0.2f, 1});
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 8; ++y)
            list->Add(Quad({x * 32.0f, y * 32.0f, 33, 33}), Mat4(1),
                      {.texture = &stripes, .tint = Color{0.9f, 0.8f, 0.7f, 0.9f}});
    for (int sprite = 0; sprite < sprites; ++sprite)
        list->Add(Quad({8.0f + 38.0f * static_cast<float>(sprite), 280, 20, 20}), Mat4(1),
                  {.texture = sprite % 2 == 1 ? &stripes : nullptr, .tint = Color{0.2f, 0.3f, 0.9f, 0.8f}});
    return list;
}

TEST(Repaint, APictureDrawnAgainOnlyWhereItChangedHasTheVeryPixelsOfOneDrawnWhole)
{
    const auto texture = Stripes();
    const std::vector<Bitmap> whole = EachDrawnWhole(*texture);

    // One device for all, which draws each again in part: twice each, so that the first batches stand still and are kept.
    for (int frame = 0; frame < frames; ++frame)
        for (int again = 0; again < 2; ++again)
        {
            const Bitmap part = Texture(side, side, Frame(frame, *texture)).ReadPixels();
            ASSERT_EQ(part.bytes, whole[frame].bytes) << "frame " << frame << (again ? ", again" : "");
        }
    for (int frame = frames - 1; frame >= 0; --frame)
        ASSERT_EQ(Texture(side, side, Frame(frame, *texture)).ReadPixels().bytes, whole[frame].bytes) << "back to " << frame;
}

TEST(Repaint, AReadingDrawnWholeAmongThoseDrawnInPartLeavesTheNextTheVeryPixelsOfOneDrawnWhole)
{
    const auto texture = Stripes();
    const std::vector<Bitmap> whole = EachDrawnWhole(*texture);

    // Every third reading drawn whole by the same device: the one after it must not start from what the one before it drew.
    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    for (int frame = 0; frame < frames; ++frame)
    {
        device.SetReadingsDrawnWhole(frame % 3 == 1);
        ASSERT_EQ(Texture(side, side, Frame(frame, *texture)).ReadPixels().bytes, whole[frame].bytes) << "frame " << frame;
    }
    GraphicsDevice::SetCurrent(nullptr);
}

TEST(Repaint, APictureOfFewerBatchesThanTheLastHasTheVeryPixelsOfOneDrawnWhole)
{
    const auto texture = Stripes();
    // Sprites that go leave the last picture's batches beyond this one's end; those that come, this one's beyond the last.
    const std::vector<int> counts{8, 8, 2, 2, 8, 3, 8, 8, 1, 0, 5};
    std::vector<Bitmap> whole;
    for (const int count : counts)
        whole.push_back(DrawnWhole(Row(count, *texture)));
    for (std::size_t frame = 0; frame < counts.size(); ++frame)
        ASSERT_EQ(Texture(side, side, Row(counts[frame], *texture)).ReadPixels().bytes, whole[frame].bytes)
            << "frame " << frame << ", " << counts[frame] << " sprites";
}

}
}
