#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine
{
namespace
{

/// A floor of small squares that stays, and one square that moves over it.
class StillPart : public Stage
{
protected:
    StillPart()
    {
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
            {
                auto tile = Square((x + y) % 2 ? red : blue, {-0.875f + 0.25f * x, -0.875f + 0.25f * y, 1});
                tile->Owner().SetLocalScale(Vec3(0.25f));
                floor.push_back(tile);
            }
        walker = Square(green, {0, 0, 0});
        walker->Owner().SetLocalScale(Vec3(0.3f));
    }

    std::vector<Ref<SpriteRenderer>> floor;
    Ref<SpriteRenderer> walker;
};

TEST_F(StillPart, WhatStandsStillIsDrawnFromItsCopyToTheSamePixelsAndAChangeUnderTheMoverShowsAtOnce)
{
    const Bitmap first = Screen::Capture();
    for (int frame = 1; frame <= 4; ++frame)
    {
        walker->Owner().SetLocalPosition({0.1f * static_cast<float>(frame), 0, 0});
        Screen::Capture();
    }
    walker->Owner().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(Screen::Capture().bytes, first.bytes) << "the copy of the floor gives the very pixels of drawing it";

    floor.front()->color = green;
    walker->Owner().SetLocalPosition({0.5f, 0, 0});
    EXPECT_THAT(At(-0.875f, -0.875f), Shows(green)) << "the floor's first square has turned green";
    floor.front()->color = blue;
    walker->Owner().SetLocalPosition({0, 0, 0});
    Screen::Capture();
    EXPECT_EQ(Screen::Capture().bytes, first.bytes);
}

TEST_F(StillPart, RowsOfATextureThatChangeShowAtOnceWhereTheFloorStoodStillAndTheRestIsNotLoadedAgain)
{
    // The floor draws from a texture that changes a band of rows at a time, as a font's atlas takes new glyphs.
    // Of 24 pixels, a quarter of a unit: each square shows it at its size.
    constexpr int side = 24;
    std::vector<Color> rows(side, red);
    int wholeLoads = 0;
    int rowLoads = 0;
    const auto band = [&rows](int first, int count) {
        Bitmap pixels(side, count);
        for (int y = 0; y < count; ++y)
            for (int x = 0; x < side; ++x)
                pixels.SetPixel(x, y, rows[first + y]);
        return pixels;
    };
    const auto texture = std::make_shared<Texture>(side, side, [&] {
        ++wholeLoads;
        return band(0, side);
    });
    texture->LoadRowsWith([&](int first, int count) {
        ++rowLoads;
        return band(first, count);
    });
    // Each square shows the texture's lower half or its upper half.
    for (std::size_t tile = 0; tile < floor.size(); ++tile)
    {
        floor[tile]->sprite = Sprite::Create(texture, {0, tile % 2 ? side / 2.0f : 0.0f, side, side / 2.0f});
        floor[tile]->color = white;
        floor[tile]->Owner().SetLocalScale(Vec3(1));
    }
    for (int frame = 1; frame <= 4; ++frame)
    {
        walker->Owner().SetLocalPosition({0.1f * static_cast<float>(frame), 0, 0});
        Screen::Capture();
    }

    std::fill(rows.begin() + side / 2, rows.end(), green);
    texture->ChangeRows(side / 2, side / 2);
    walker->Owner().SetLocalPosition({0.5f, 0, 0});
    EXPECT_THAT(At(-0.875f, -0.625f), Shows(green)) << "the upper half has turned green";
    EXPECT_THAT(At(-0.875f, -0.875f), Shows(red)) << "the lower half stays red";
    EXPECT_EQ(wholeLoads, 1) << "the texture was loaded whole again";
    EXPECT_EQ(rowLoads, 1);
}

TEST_F(StillPart, AFloorThatMovesAsOneIsScrolledWhileItMovesAndDrawnExactlyOnceItStops)
{
    // One renderer of many tiles, larger than the view, so that no part of it leaves the view; the walker has a picture of
    // its own, so that it is drawn apart. A hundred pixels to the unit.
    for (const auto& tile : floor)
        tile->Owner().SetActive(false);
    const auto ground = Add<SpriteRenderer>({0, 0, 1});
    ground->sprite = Stripes({red, blue, green});
    ground->drawMode = SpriteDrawMode::Tiled;
    ground->size = {6, 6};
    walker->sprite = Stripes({white});
    // Within a pixel and a half of where one stripe meets the next.
    const auto nearAnEdge = [](float x) { return std::abs(x * 3 - std::round(x * 3)) < 0.045f; };

    // A glide of whole pixels, then one of a pixel and a third.
    for (const Vec3& step : {Vec3(0.03f, -0.02f, 0), Vec3(0.0133f, -0.0067f, 0)})
    {
        const bool whole = step.x == 0.03f;
        SCOPED_TRACE(whole ? "whole pixels" : "parts of a pixel");
        Screen::Capture();
        for (int glide = 1; glide <= 3; ++glide)
        {
            Bitmap scrolled;
            for (int frame = 1; frame <= 8; ++frame)
            {
                camera->Owner().SetLocalPosition(camera->Owner().LocalPosition() + step);
                walker->Owner().SetLocalPosition(camera->Owner().LocalPosition() + Vec3(0.01f * static_cast<float>(frame), 0, 0));
                scrolled = Screen::Capture();
            }
            // The same scene again stands still, and is drawn as it lies.
            const Bitmap exact = Screen::Capture();
            for (int y = 0; y < exact.height; ++y)
                for (int x = 0; x < exact.width; ++x)
                {
                    const Vec3 world = camera->ScreenToWorldPoint({x + 0.5f, y + 0.5f, 0});
                    // Half a pixel off, a pixel on a stripe's edge may take its colour from the other side.
                    if (!whole && nearAnEdge(world.x))
                        continue;
                    ASSERT_THAT(scrolled.GetPixel(x, y), Shows(exact.GetPixel(x, y))) << x << ", " << y << " in glide " << glide;
                }
        }
        // Standing still, the picture is the one drawn afresh.
        const Bitmap stopped = Screen::Capture();
        ground->color = green;
        Screen::Capture();
        ground->color = white;
        EXPECT_EQ(Screen::Capture().bytes, stopped.bytes);
    }
}

}
}

namespace engine
{
namespace
{

constexpr int glideSide = 256;

Mesh Tile(Rect area)
{
    Mesh mesh;
    mesh.AddQuad(area, {0, 0, 1, 1});
    return mesh;
}

/// Two pictures of 64 x 64: stripes of orange and `stripesRight`, and a green band over a see-through violet.
std::pair<Bitmap, Bitmap> StripesAndBand(Color stripesRight)
{
    std::pair<Bitmap, Bitmap> pictures{Bitmap(64, 64), Bitmap(64, 64)};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            pictures.first.SetPixel(x, y, x < 32 ? Color{1, 0.5f, 0, 1} : stripesRight);
            pictures.second.SetPixel(x, y, y < 20 ? Color{0.2f, 0.8f, 0.3f, 1} : Color{0.5f, 0.1f, 0.6f, 0.5f});
        }
    return pictures;
}

/// Each of `frames` pictures drawn whole, by a fresh device that keeps nothing from a picture before it.
std::vector<Bitmap> DrawnWhole(int frames, const std::function<std::shared_ptr<DrawList>(int)>& frameList)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    std::vector<Bitmap> whole;
    for (int frame = 0; frame < frames; ++frame)
    {
        GlDevice fresh;
        GraphicsDevice::SetCurrent(&fresh);
        whole.push_back(Texture(glideSide, glideSide, frameList(frame)).ReadPixels());
        GraphicsDevice::SetCurrent(nullptr);
    }
    return whole;
}

/// A manor seen as the camera glides over it by whole pixels (and stops a while): a floor larger than the view, whose tiles
/// come into it and leave it; a walker drawn among the furniture, which comes after it and lies over its path; a chair that
/// changes colour half-way; and sparks over everything that drift on their own.
std::shared_ptr<DrawList> GlideFrame(int frame, const Texture& stripes, const Texture& other)
{
    const auto list = std::make_shared<DrawList>();
    const int moving = frame < 10 ? frame : frame < 14 ? 10 : frame - 4;
    const Vec2 camera(3.0f * static_cast<float>(moving), -2.0f * static_cast<float>(moving));
    list->SetView(Rect{camera.x, camera.y, glideSide, glideSide});
    list->Fill({0.1f, 0.1f, 0.2f, 1});
    // Corners a third of a pixel from the grid, so that no pixel's centre lies on an edge.
    for (int x = -4; x < 16; ++x)
        for (int y = -6; y < 14; ++y)
            list->Add(Tile({x * 24.3f, y * 24.3f, 25, 25}), Mat4(1),
                      {.texture = &stripes, .tint = Color{0.6f + 0.02f * static_cast<float>((x + y) % 5), 0.7f, 0.8f, 0.9f}});
    const auto f = static_cast<float>(frame);
    list->Add(Tile({60.3f + 4.1f * f, 80.3f + 2.7f * f, 30, 40}), Mat4(1), {.texture = &other, .tint = Color{1, 1, 1, 1}});
    for (int i = 0; i < 6; ++i)
    {
        const bool changed = i == 2 && frame >= 8;
        list->Add(Tile({40.3f + 30.0f * static_cast<float>(i), 90.3f + 7.0f * static_cast<float>(i % 3), 45, 45}), Mat4(1),
                  {.texture = &stripes, .tint = changed ? Color{0.9f, 0.3f, 0.2f, 0.8f} : Color{0.3f, 0.5f, 0.9f, 0.7f}});
    }
    for (int i = 0; i < 3; ++i)
        list->Add(Tile({camera.x + 30.3f + 70.0f * static_cast<float>(i) + 1.3f * f, camera.y + 200.3f - 1.1f * f, 12, 12}),
                  Mat4(1), {.texture = &other, .tint = Color{1, 0.9f, 0.4f, 0.6f}});
    return list;
}

TEST(KeptCopy, AGlideOverFurnitureAndAWalkerAmongItGivesThePixelsOfEachFrameDrawnWhole)
{
    const auto [stripes, other] = StripesAndBand(Color{0, 0, 0.4f, 0.4f});
    const auto first = Texture::FromBitmap(stripes);
    const auto second = Texture::FromBitmap(other);
    constexpr int frames = 30;

    const std::vector<Bitmap> whole = DrawnWhole(frames, [&](int frame) { return GlideFrame(frame, *first, *second); });
    for (int frame = 0; frame < frames; ++frame)
    {
        const Bitmap drawn = Texture(glideSide, glideSide, GlideFrame(frame, *first, *second)).ReadPixels();
        int differ = 0;
        Vec2i at{-1};
        for (int y = 0; y < glideSide; ++y)
            for (int x = 0; x < glideSide; ++x)
                if (drawn.GetPixel(x, y) != whole[frame].GetPixel(x, y) && differ++ == 0)
                    at = {x, y};
        ASSERT_EQ(differ, 0) << "pixels differ in frame " << frame << ", the first at " << at.x << ", " << at.y;
    }
}

TEST(KeptCopy, CopiesThatAnotherSceneDoesNotDrawFromAreLetGoAndMadeAgainToTheSamePixels)
{
    const auto [stripes, other] = StripesAndBand(Color{0, 0, 0.4f, 0.4f});
    const auto first = Texture::FromBitmap(stripes);
    const auto second = Texture::FromBitmap(other);
    constexpr int frames = 30;
    const std::vector<Bitmap> whole = DrawnWhole(frames, [&](int frame) { return GlideFrame(frame, *first, *second); });

    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    const auto glide = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int frame = 0; frame < frames; ++frame)
            ASSERT_EQ(Texture(glideSide, glideSide, GlideFrame(frame, *first, *second)).ReadPixels().bytes, whole[frame].bytes)
                << "frame " << frame;
    };
    glide("the first glide");
    EXPECT_GT(device.StillCopiesHeld(), 0) << "the glide is drawn from kept copies";

    // A scene of a few sprites, which keeps no copy, drawn as often as a few seconds of the game draw.
    const auto few = std::make_shared<DrawList>();
    few->SetView(Rect{0, 0, glideSide, glideSide});
    few->Fill({0.3f, 0.1f, 0.1f, 1});
    few->Add(Tile({20.3f, 30.3f, 40, 40}), Mat4(1), {.texture = first.get(), .tint = Color{1, 1, 1, 1}});
    int drawn = 0;
    for (; drawn < 1000 && device.StillCopiesHeld() > 0; ++drawn)
        Texture(glideSide, glideSide, few).ReadPixels();
    EXPECT_EQ(device.StillCopiesHeld(), 0) << "the copies that nothing drew from for " << drawn << " pictures are let go";

    const std::uint64_t keptBefore = device.StillPartsKept();
    glide("the glide again");
    EXPECT_GT(device.StillPartsKept(), keptBefore) << "what stands still is kept anew";
    GraphicsDevice::SetCurrent(nullptr);
}

/// The same manor with a fog over part of its floor, shown only over the cells that a sprite mask covers (the left halves of
/// its tiles, which the stripes leave opaque): clouds that lie still on the floor and one that drifts on its own, a glow
/// kept outside the mask, and from frame 20 the mask's last cell gone and another added.
std::shared_ptr<DrawList> FoggedGlideFrame(int frame, const Texture& stripes, const Texture& other)
{
    const auto list = std::make_shared<DrawList>();
    const int moving = frame < 10 ? frame : frame < 14 ? 10 : frame - 4;
    const Vec2 camera(3.0f * static_cast<float>(moving), -2.0f * static_cast<float>(moving));
    list->SetView(Rect{camera.x, camera.y, glideSide, glideSide});
    list->Fill({0.1f, 0.1f, 0.2f, 1});
    for (int x = -4; x < 16; ++x)
        for (int y = -6; y < 14; ++y)
            list->Add(Tile({x * 24.3f, y * 24.3f, 25, 25}), Mat4(1),
                      {.texture = &stripes, .tint = Color{0.6f + 0.02f * static_cast<float>((x + y) % 5), 0.7f, 0.8f, 0.9f}});
    // A forgetting before any mask finds none.
    list->ForgetSpriteMasks();
    for (int i = 0; i < 4; ++i)
    {
        const int cell = frame >= 20 && i == 3 ? 5 : i;
        list->AddSpriteMask(
            Tile({20.3f + 40.0f * static_cast<float>(cell), 30.3f + 20.0f * static_cast<float>(cell % 2), 50, 50}), Mat4(1),
            &stripes, 0.5f);
    }
    list->SetSpriteMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    for (int i = 0; i < 5; ++i)
        list->Add(Tile({10.3f + 35.0f * static_cast<float>(i), 25.3f + 9.0f * static_cast<float>(i % 2), 60, 60}), Mat4(1),
                  {.texture = &other, .tint = Color{0.9f, 0.8f, 1, 0.7f}});
    const auto f = static_cast<float>(frame);
    list->Add(Tile({30.3f + 3.3f * f, 40.3f + 1.7f * f, 50, 40}), Mat4(1), {.texture = &other, .tint = Color{1, 0.9f, 1, 0.6f}});
    list->SetSpriteMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    list->Add(Tile({0.3f, 0.3f, 200, 120}), Mat4(1), {.texture = &other, .tint = Color{1, 0.8f, 0.3f, 0.3f}});
    list->SetSpriteMaskInteraction(SpriteMaskInteraction::None);
    list->Add(Tile({60.3f + 4.1f * f, 80.3f + 2.7f * f, 30, 40}), Mat4(1), {.texture = &other, .tint = Color{1, 1, 1, 1}});
    for (int i = 0; i < 6; ++i)
        list->Add(Tile({40.3f + 30.0f * static_cast<float>(i), 90.3f + 7.0f * static_cast<float>(i % 3), 45, 45}), Mat4(1),
                  {.texture = &stripes, .tint = Color{0.3f, 0.5f, 0.9f, 0.7f}});
    return list;
}

TEST(KeptCopy, AGlideOverAFogShownThroughASpriteMaskGivesThePixelsOfEachFrameDrawnWholeFromItsCopy)
{
    const auto [stripes, other] = StripesAndBand(Color{0, 0, 0.4f, 0.4f});
    const auto first = Texture::FromBitmap(stripes);
    const auto second = Texture::FromBitmap(other);
    constexpr int frames = 30;

    const std::vector<Bitmap> whole = DrawnWhole(frames, [&](int frame) { return FoggedGlideFrame(frame, *first, *second); });
    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    int scrolled = 0;
    for (int frame = 0; frame < frames; ++frame)
    {
        const Bitmap drawn = Texture(glideSide, glideSide, FoggedGlideFrame(frame, *first, *second)).ReadPixels();
        scrolled += device.ShowedScrolled() ? 1 : 0;
        int differ = 0;
        Vec2i at{-1};
        for (int y = 0; y < glideSide; ++y)
            for (int x = 0; x < glideSide; ++x)
                if (drawn.GetPixel(x, y) != whole[frame].GetPixel(x, y) && differ++ == 0)
                    at = {x, y};
        ASSERT_EQ(differ, 0) << "pixels differ in frame " << frame << ", the first at " << at.x << ", " << at.y;
    }
    GraphicsDevice::SetCurrent(nullptr);
    // The fog and what lies over it moved with the floor, scrolled in the copy rather than drawn whole.
    EXPECT_GT(scrolled, 10);
}

/// A ground that stands still under many sprites that sway by a pixel to and fro in every frame, then stand still a while.
std::shared_ptr<DrawList> SwayFrame(int frame, const Texture& ground, const Texture& sprite)
{
    const auto list = std::make_shared<DrawList>();
    list->SetView(Rect{0, 0, glideSide, glideSide});
    list->Fill({0.1f, 0.1f, 0.2f, 1});
    list->Add(Tile({0, 0, glideSide, glideSide}), Mat4(1), {.texture = &ground, .tint = Color{0.8f, 0.7f, 0.9f, 1}});
    const float sway = frame < 8 ? static_cast<float>(frame % 2) : 0.0f;
    for (int i = 0; i < 96; ++i)
        list->Add(Tile({8.3f + 24.0f * static_cast<float>(i % 12) + sway, 6.3f + 30.0f * static_cast<float>(i / 12), 20, 20}),
                  Mat4(1), {.texture = &sprite, .tint = Color{1, 1, 1, 0.9f}});
    return list;
}

TEST(KeptCopy, SpritesSwayingOverAStillGroundAreDrawnWholeWithoutKeepingACopyThatNoPictureCouldUse)
{
    const auto [stripes, other] = StripesAndBand(Color{0, 0.2f, 0.4f, 1});
    const auto ground = Texture::FromBitmap(stripes);
    const auto sprite = Texture::FromBitmap(other);
    constexpr int frames = 12;

    const std::vector<Bitmap> whole = DrawnWhole(frames, [&](int frame) { return SwayFrame(frame, *ground, *sprite); });
    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    std::uint64_t keptWhileSwaying = 0;
    for (int frame = 0; frame < frames; ++frame)
    {
        const std::uint64_t before = device.StillPartsKept();
        const Bitmap drawn = Texture(glideSide, glideSide, SwayFrame(frame, *ground, *sprite)).ReadPixels();
        if (frame >= 2 && frame < 8)
            keptWhileSwaying += device.StillPartsKept() - before;
        ASSERT_EQ(drawn.bytes, whole[frame].bytes) << "frame " << frame;
    }
    GraphicsDevice::SetCurrent(nullptr);
    // The sprites move as one against the ground beneath them all: a copy of them would be drawn over whole each time.
    EXPECT_EQ(keptWhileSwaying, 0u);
}

}
}
