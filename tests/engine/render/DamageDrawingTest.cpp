#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"

namespace engine
{
namespace
{

constexpr int side = 256;

Mesh Quad(Rect area)
{
    Mesh mesh;
    mesh.AddQuad(area, {0, 0, 1, 1});
    return mesh;
}

/// The pictures of a series of frames, each drawn whole on a device of its own: what a partial repaint must match.
template <class Frame>
std::vector<Bitmap> EachDrawnWhole(int steps, Frame frame)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    std::vector<Bitmap> whole;
    for (int step = 0; step < steps; ++step)
    {
        GlDevice fresh;
        GraphicsDevice::SetCurrent(&fresh);
        whole.push_back(Texture(side, side, frame(step)).ReadPixels());
        GraphicsDevice::SetCurrent(nullptr);
    }
    return whole;
}

/// A textured ground across the picture, a row of still sprites, a spark that moves among them (under a translucent pane
/// that stands over its path) and a still sprite drawn after it; the spark lies at `spark` in frame `frame`.
std::shared_ptr<DrawList> Frame(const Texture& stripes, Vec2 spark)
{
    const auto list = std::make_shared<DrawList>();
    list->SetView(Rect{0, 0, side, side});
    list->Add(Quad({0, 0, side, side}), Mat4(1), {.texture = &stripes, .tint = Color{0.6f, 0.7f, 0.8f, 1}});
    for (int x = 0; x < 8; ++x)
        list->Add(Quad({8 + x * 30.0f, 20, 24, 24}), Mat4(1), {.texture = &stripes, .tint = Color{0.9f, 0.5f, 0.3f, 0.8f}});
    list->Add(Quad({spark.x, spark.y, 11.5f, 11.5f}), Mat4(1), {.tint = Color{1, 0.9f, 0.4f, 0.9f}});
    list->Add(Quad({30, 90, 180, 40}), Mat4(1), {.tint = Color{0.2f, 0.1f, 0.5f, 0.4f}});
    list->Add(Quad({200, 180, 40, 40}), Mat4(1), {.texture = &stripes, .tint = Color{0.3f, 0.8f, 0.4f, 1}});
    return list;
}

TEST(DamageDrawing, AMovingSparkIsDrawnAgainOnlyWhereItWasAndIsAndGivesThePixelsOfAPictureDrawnWhole)
{
    Bitmap stripes(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            stripes.SetPixel(x, y, (x / 4 + y / 4) % 2 ? Color{1, 0.5f, 0, 1} : Color{0, 0.2f, 0.4f, 0.6f});
    const auto texture = Texture::FromBitmap(stripes);
    const Vec2 path[] = {{10, 100}, {10, 100}, {23.3f, 104.5f}, {37.9f, 109.25f}, {52, 112}, {190, 176}, {190, 176}};

    // Each frame drawn whole by a device of its own, which the context opens for.
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    std::vector<Bitmap> whole;
    for (const Vec2& spark : path)
    {
        GlDevice fresh;
        GraphicsDevice::SetCurrent(&fresh);
        whole.push_back(Texture(side, side, Frame(*texture, spark)).ReadPixels());
        GraphicsDevice::SetCurrent(nullptr);
    }

    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    for (std::size_t frame = 0; frame < std::size(path); ++frame)
    {
        const Bitmap part = Texture(side, side, Frame(*texture, path[frame])).ReadPixels();
        const auto repainted = device.RepaintedLast();
        ASSERT_EQ(part.bytes, whole[frame].bytes) << "frame " << frame;
        if (frame == 0)
            continue;

        // Where the spark was and where it is, with the pixel that filtering may reach round each, and no more than the
        // tiles that hold them.
        const Vec2 was = path[frame - 1];
        const Vec2 is = path[frame];
        if (was == is)
        {
            EXPECT_TRUE(repainted.empty()) << "frame " << frame << " is the same as the last";
            continue;
        }
        Damage expected({side, side});
        for (const Vec2& at : {was, is})
            expected.Add({static_cast<int>(at.x) - 1, static_cast<int>(at.y) - 1, static_cast<int>(at.x + 11.5f) + 2,
                          static_cast<int>(at.y + 11.5f) + 2});
        std::int64_t most = 0;
        for (const glm::ivec4& r : expected.Rectangles())
            most += static_cast<std::int64_t>(r.z - r.x + 32) * (r.w - r.y + 32);
        ASSERT_FALSE(repainted.empty()) << "frame " << frame;
        EXPECT_LE(Damage::AreaOf(repainted), most) << "frame " << frame;
        for (const glm::ivec4& r : repainted)
        {
            bool nearSpark = false;
            for (const Vec2& at : {was, is})
                nearSpark =
                    nearSpark || (r.x < at.x + 11.5f + 17 && at.x - 17 < r.z && r.y < at.y + 11.5f + 17 && at.y - 17 < r.w);
            EXPECT_TRUE(nearSpark) << "frame " << frame << " drew " << r.x << " " << r.y << " " << r.z << " " << r.w;
        }
    }
    GraphicsDevice::SetCurrent(nullptr);
}

}
}

namespace engine
{
namespace
{

/// A ground, a walker on the left, a still layer over the right half, a cloud drifting under a still lamp there; `step`
/// moves them and changes things as the frames of the test below go.
std::shared_ptr<DrawList> Drift(const Texture& stripes, int step)
{
    struct Place
    {
        Vec2 walker;
        Vec2 cloud;
        float layer;
        bool extra;
    };
    static constexpr Place places[] = {
        {{20, 20}, {150, 100}, 0.5f, false},  {{26, 23}, {150, 100}, 0.5f, false}, // the walker moves: the ground is the base
        {{26, 23}, {153, 102}, 0.5f, false},  {{26, 23}, {155, 101}, 0.5f, false}, // the cloud drifts
        {{26, 23}, {157, 101}, 0.5f, false},  {{160, 100}, {160, 99}, 0.5f, false},
        {{160, 100}, {156, 97}, 0.5f, false},                                       // the walker comes under it, and stays
        {{160, 100}, {156, 97}, 0.7f, false}, {{160, 100}, {159, 96}, 0.7f, false}, // the layer changes under the cloud
        {{160, 100}, {161, 96}, 0.7f, false}, {{160, 100}, {162, 95}, 0.7f, false},
        {{160, 100}, {165, 95}, 0.7f, true}, // a sprite comes in between
        {{160, 100}, {168, 96}, 0.7f, true},  {{160, 100}, {171, 97}, 0.7f, false},
    };
    const Place& at = places[step];
    const auto list = std::make_shared<DrawList>();
    list->SetView(Rect{0, 0, side, side});
    list->Add(Quad({0, 0, side, side}), Mat4(1), {.texture = &stripes, .tint = Color{0.6f, 0.7f, 0.8f, 1}});
    list->Add(Quad({at.walker.x, at.walker.y, 20, 30}), Mat4(1), {.tint = Color{0.9f, 0.2f, 0.3f, 1}});
    list->Add(Quad({128, 0, 128, side}), Mat4(1), {.texture = &stripes, .tint = Color{0.3f, 0.4f, at.layer, at.layer}});
    if (at.extra)
        list->Add(Quad({200, 30, 16, 16}), Mat4(1), {.tint = Color{0.1f, 0.9f, 0.1f, 1}});
    list->Add(Quad({at.cloud.x, at.cloud.y, 60.5f, 40.5f}), Mat4(1), {.tint = Color{0.8f, 0.7f, 0.9f, 0.6f}});
    list->Add(Quad({170, 110, 30, 30}), Mat4(1), {.texture = &stripes, .tint = Color{1, 0.9f, 0.5f, 1}});
    return list;
}

TEST(DamageDrawing, WhatStandsStillUnderADriftingCloudIsPutBackAsItWasDrawnUntilItChanges)
{
    Bitmap stripes(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            stripes.SetPixel(x, y, (x / 3 + y / 5) % 2 ? Color{0.9f, 0.6f, 0.1f, 1} : Color{0.1f, 0.3f, 0.5f, 0.7f});
    const auto texture = Texture::FromBitmap(stripes);
    constexpr int steps = 14;

    const auto whole = EachDrawnWhole(steps, [&](int step) { return Drift(*texture, step); });

    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    for (int step = 0; step < steps; ++step)
    {
        ASSERT_EQ(Texture(side, side, Drift(*texture, step)).ReadPixels().bytes, whole[step].bytes) << "step " << step;
        // From the second frame on, only where something moved.
        if (step > 0)
            EXPECT_LT(Damage::AreaOf(device.RepaintedLast()), side * side) << "step " << step;
    }
    GraphicsDevice::SetCurrent(nullptr);
}

}
}

namespace engine
{
namespace
{

/// A board of gems in one batch over a ground, of which the first and the last columns fall by `step` pixels while the
/// others stand, two neighbours that overlap trade places in the order at step 2, a still gem over the first column's
/// edge, a pane over the board's middle and a row seen only inside a sprite mask, whose first and last gems fall too.
std::shared_ptr<DrawList> Board(const Texture& ground, const Texture& stripes, int step)
{
    const auto list = std::make_shared<DrawList>();
    const auto fall = static_cast<float>(step) * 3.5f;
    list->SetView(Rect{0, 0, side, side});
    list->Add(Quad({0, 0, side, side}), Mat4(1), {.texture = &ground, .tint = Color{0.6f, 0.7f, 0.8f, 1}});
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 5; ++row)
        {
            const bool falls = column == 0 || column == 5;
            const bool traded = step == 2 && column == 2 && row < 2;
            const int place = traded ? 1 - row : row;
            // The last column keeps off the tiles of the one before it.
            list->Add(
                Quad({16 + column * 38.0f + (place == 1 && column == 2 ? 10.0f : 0.0f) + (falls && column == 5 ? 6.0f : 0.0f),
                      60 + place * 34.0f - (falls ? fall : 0.0f), 30, 30}),
                Mat4(1), {.texture = &stripes, .tint = Color{0.9f - 0.1f * place, 0.5f, 0.3f, 0.8f}});
        }
    // A still gem that reaches over the edge of the first column's rectangle: drawn there, but only there.
    list->Add(Quad({38, 128, 30, 30}), Mat4(1), {.texture = &stripes, .tint = Color{0.5f, 0.5f, 0.9f, 0.8f}});
    list->Add(Quad({80, 40, 90, 170}), Mat4(1), {.tint = Color{0.2f, 0.1f, 0.5f, 0.4f}});
    list->AddSpriteMask(Quad({0, 220, side, 30}), Mat4(1), &stripes, 0.5f);
    list->SetSpriteMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    for (int column = 0; column < 8; ++column)
        list->Add(Quad({8 + column * 30.0f, 215 - (column == 0 || column == 7 ? fall : 0.0f), 24, 24}), Mat4(1),
                  {.texture = &stripes, .tint = Color{0.3f, 0.8f, 0.4f, 1}});
    list->SetSpriteMaskInteraction(SpriteMaskInteraction::None);
    return list;
}

TEST(DamageDrawing, GemsFallingInColumnsFarApartAreDrawnAgainOnlyThereAndGiveThePixelsOfAPictureDrawnWhole)
{
    Bitmap stripes(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            stripes.SetPixel(x, y, (x / 4 + y / 3) % 2 ? Color{1, 0.5f, 0, 1} : Color{0, 0.2f, 0.4f, 0.6f});
    const auto texture = Texture::FromBitmap(stripes);
    Bitmap squares(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            squares.SetPixel(x, y, (x / 2 + y / 2) % 2 ? Color{0.2f, 0.5f, 0.3f, 1} : Color{0.4f, 0.3f, 0.2f, 1});
    const auto ground = Texture::FromBitmap(squares);
    constexpr int steps = 6;

    const auto whole = EachDrawnWhole(steps, [&](int step) { return Board(*ground, *texture, step); });

    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    for (int step = 0; step < steps; ++step)
    {
        ASSERT_EQ(Texture(side, side, Board(*ground, *texture, step)).ReadPixels().bytes, whole[step].bytes) << "step " << step;
        if (step == 0)
            continue;
        // The columns that stand are not drawn again, nor the middle one but where its two gems traded places.
        const bool traded = step == 2 || step == 3;
        for (const glm::ivec4& r : device.RepaintedLast())
            for (int column = 1; column < 5; ++column)
                for (int row = 0; row < 5; ++row)
                {
                    const int x = 16 + column * 38 + 15;
                    const int y = 60 + row * 34 + 15;
                    EXPECT_FALSE(r.x <= x && x < r.z && r.y <= y && y < r.w && !(traded && column == 2))
                        << "step " << step << " drew the gem of column " << column << ", row " << row;
                }
    }
    // The falling gems of a batch, far apart, are drawn over their rectangles at once.
    EXPECT_GT(device.BatchesDrawnAcrossRectangles(), 0u);
    GraphicsDevice::SetCurrent(nullptr);
}

}
}

namespace engine
{
namespace
{

/// The manor at rest in little: a ground and two layers of tiles over it, a figure standing idle on the left (a pixel to
/// and fro) that walks over to the right at step 6, the sprite mask of a closed area over the right half, two clouds that
/// drift inside it (one reaching past its edge), and a lamp that stands nearer than they do. With `partsOfASecond`, a
/// second figure idles under the first cloud, its parts drawn one over another as a figure's body, arms and head are; the
/// camera looks from `camera`.
std::shared_ptr<DrawList> Manor(const Texture& stripes, int step, int partsOfASecond = 0, Vec2 camera = {})
{
    const auto list = std::make_shared<DrawList>();
    const auto s = static_cast<float>(step);
    list->SetView(Rect{camera.x, camera.y, side, side});
    list->Add(Quad({0, 0, side, side}), Mat4(1), {.texture = &stripes, .tint = Color{0.6f, 0.7f, 0.8f, 1}});
    list->Add(Quad({0, 40, side, 150}), Mat4(1), {.tint = Color{0.3f, 0.5f, 0.2f, 0.6f}});
    list->Add(Quad({10, 60, 230, 120}), Mat4(1), {.texture = &stripes, .tint = Color{0.8f, 0.4f, 0.3f, 0.5f}});
    const Vec2 figure = step < 6 ? Vec2(20.5f + static_cast<float>(step % 2), 20.5f) : Vec2(150.5f, 120.5f);
    list->Add(Quad({figure.x, figure.y, 5, 5}), Mat4(1), {.tint = Color{0.9f, 0.2f, 0.3f, 1}});
    for (int part = 0; part < partsOfASecond; ++part)
        list->Add(Quad({150.5f + static_cast<float>(step % 2), 100.5f + 0.5f * static_cast<float>(part), 6, 3}), Mat4(1),
                  {.texture = &stripes, .tint = Color{0.3f, 0.4f, 0.9f, 1}});
    list->AddSpriteMask(Quad({128, 0, 128, side}), Mat4(1), &stripes, 0.5f);
    list->SetSpriteMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    list->Add(Quad({110 + 1.3f * s, 90 + 0.7f * s, 80.5f, 60.5f}), Mat4(1), {.tint = Color{0.8f, 0.7f, 0.9f, 0.5f}});
    list->Add(Quad({150 - 0.9f * s, 130, 70.5f, 50.5f}), Mat4(1), {.tint = Color{0.9f, 0.8f, 1.0f, 0.4f}});
    list->SetSpriteMaskInteraction(SpriteMaskInteraction::None);
    list->Add(Quad({200, 100, 20, 40}), Mat4(1), {.texture = &stripes, .tint = Color{1, 0.9f, 0.5f, 1}});
    return list;
}

/// The stripes that the manor's ground, tiles and figures are drawn with.
AssetRef<Texture> ManorStripes()
{
    Bitmap stripes(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            stripes.SetPixel(x, y, (x / 4 + y / 4) % 2 ? Color{0.9f, 0.6f, 0.1f, 1} : Color{0.1f, 0.3f, 0.5f, 0.4f});
    return Texture::FromBitmap(stripes);
}

/// Where the clouds' batch stands in a list: the copy holds all the batches before it.
std::size_t CloudsBatch(const DrawList& list)
{
    const auto& batches = list.batches();
    return static_cast<std::size_t>(std::ranges::find_if(batches,
                                                         [](const DrawList::Batch& batch) {
                                                             return batch.state.spriteMask ==
                                                                    SpriteMaskInteraction::VisibleInsideMask;
                                                         }) -
                                    batches.begin());
}

TEST(DamageDrawing, UnderDriftingFogAllThatLiesBeneathComesFromTheCopyAndAFigureThatMovesElsewhereIsDrawnFromTheGround)
{
    const auto texture = ManorStripes();
    constexpr int steps = 10;

    const auto whole = EachDrawnWhole(steps, [&](int step) { return Manor(*texture, step); });

    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    for (int step = 0; step < steps; ++step)
    {
        // The clouds' batch: the copy holds all before it, the figure and the mask among them. The figure is drawn with the
        // ground's layer while it stands apart from the tiles, and after them once it walks over them.
        const auto list = Manor(*texture, step);
        const auto clouds = CloudsBatch(*list);
        ASSERT_LT(clouds, list->batches().size());
        ASSERT_EQ(Texture(side, side, list).ReadPixels().bytes, whole[step].bytes) << "step " << step;
        if (step == 0)
            continue;
        EXPECT_EQ(device.BaseBatches(), clouds) << "step " << step;
        EXPECT_LT(Damage::AreaOf(device.RepaintedLast()), side * side) << "step " << step;
        // The first cloud reaches past the mask's left edge (at 128, within a tile), where it shows nothing: nothing is
        // drawn again there but round the figure while it idles.
        for (const glm::ivec4& r : device.RepaintedLast())
            EXPECT_TRUE(r.x >= 112 || (step <= 6 && r.z <= 48 && r.w <= 48))
                << "step " << step << " drew " << r.x << " " << r.y << " " << r.z << " " << r.w;
    }
    GraphicsDevice::SetCurrent(nullptr);
}

TEST(DamageDrawing, AFigureIdlingUnderACloudShowsEachStepAndTheCopiesFollowTheCamera)
{
    const auto texture = ManorStripes();
    // Eight parts within the same few tiles: together they change no more of the picture than one does. The camera glides
    // at steps 5 and 6, and rests again from there.
    constexpr int parts = 8;
    constexpr int steps = 11;
    const auto camera = [](int step) { return Vec2(7.5f * static_cast<float>(std::clamp(step - 4, 0, 2)), 0); };
    const auto frame = [&](int step) { return Manor(*texture, step, parts, camera(step)); };
    const auto whole = EachDrawnWhole(steps, frame);

    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    for (int step = 0; step < steps; ++step)
    {
        const auto list = frame(step);
        const auto clouds = CloudsBatch(*list);
        ASSERT_LT(clouds, list->batches().size());
        ASSERT_EQ(Texture(side, side, list).ReadPixels().bytes, whole[step].bytes) << "step " << step;
        // Under the drifting cloud both figures are small changes: the copy holds all that lies beneath the cloud.
        if (step > 0 && (step < 5 || step > 7))
        {
            EXPECT_EQ(device.BaseBatches(), clouds) << "step " << step;
            EXPECT_LT(Damage::AreaOf(device.RepaintedLast()), side * side / 2) << "step " << step;
        }
    }
    GraphicsDevice::SetCurrent(nullptr);
}

}
}
