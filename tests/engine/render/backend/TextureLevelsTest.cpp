#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine
{
namespace
{

constexpr int pictureSide = 512;
constexpr int pageSide = 512;

/// An atlas page of speckled, half-transparent pixels, which shows any difference in what filtering reads; it counts how
/// often its pixels are loaded.
AssetRef<Texture> Page(int& loads)
{
    return std::make_shared<Texture>(pageSide, pageSide, [&loads] {
        ++loads;
        Bitmap page(pageSide, pageSide);
        unsigned seed = 7;
        for (auto& byte : page.bytes)
            byte = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
        for (std::size_t pixel = 0; pixel < page.bytes.size(); pixel += 4)
            for (int channel = 0; channel < 3; ++channel)
                page.bytes[pixel + channel] = std::min(page.bytes[pixel + channel], page.bytes[pixel + 3]);
        return page;
    });
}

/// The page drawn as quads of these widths in pixels, each a little turned and off the pixel grid.
std::shared_ptr<DrawList> LevelDrawing(const Texture& page, std::initializer_list<float> widths)
{
    const auto list = std::make_shared<DrawList>();
    list->SetView(Rect{0, 0, pictureSide, pictureSide});
    float x = 3.3f;
    for (const float width : widths)
    {
        Mesh mesh;
        mesh.AddQuad({-width / 2, -width / 2, width, width}, {0.1f, 0.2f, 0.7f, 0.6f});
        const Mat4 place = glm::rotate(glm::translate(Mat4(1), Vec3(x + width / 2, 7.7f + width / 2, 0)), 0.05f, Vec3(0, 0, 1));
        list->Add(mesh, place, {.texture = &page});
        x += width + 2;
    }
    return list;
}

Bitmap DrawOnAFreshDevice(const std::shared_ptr<DrawList>& list)
{
    GlDevice fresh;
    GraphicsDevice::SetCurrent(&fresh);
    Bitmap picture = Texture(pictureSide, pictureSide, list).ReadPixels();
    GraphicsDevice::SetCurrent(nullptr);
    return picture;
}

TEST(TextureLevels, APageDrawnOnlySmallerGivesTheVeryPixelsOfOneHeldWhole)
{
    // The screen's own device makes the context that the others draw in.
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    int loads = 0;
    const auto page = Page(loads);
    // Widths that read the whole page, its half and its quarter: 512 texels over 380 pixels is 1.35 to a pixel, just
    // below where filtering takes the half, and over 340 just above it.
    const struct
    {
        std::initializer_list<float> widths;
    } drawings[] = {{{120, 60}},
                    {{180, 90, 60}},
                    {{340, 250}},
                    {{380}},
                    {{170}},
                    {{176, 60}},
                    {{90}},
                    {{33, 20}},
                    {{230}},
                    {{115}},
                    {{112, 58}},
                    {{237, 119}},
                    // Either side of where filtering takes the quarter (2.83 texels to a pixel): the half alone, or the
                    // whole and its half, serve those below it.
                    {{134}},
                    {{131}},
                    {{128}},
                    {{210}},
                    {{210, 134}}};

    // A device that holds the page whole, with all its smaller copies, from a first drawing of it at its own size.
    for (const auto& [widths] : drawings)
    {
        GlDevice whole;
        GraphicsDevice::SetCurrent(&whole);
        Texture(pictureSide, pictureSide, LevelDrawing(*page, {420})).ReadPixels();
        const Bitmap wanted = Texture(pictureSide, pictureSide, LevelDrawing(*page, widths)).ReadPixels();
        GraphicsDevice::SetCurrent(nullptr);

        const Bitmap drawn = DrawOnAFreshDevice(LevelDrawing(*page, widths));
        EXPECT_EQ(drawn.bytes, wanted.bytes) << "quads of " << *widths.begin() << " pixels";
    }
}

TEST(TextureLevels, ACopyHoldsNoLevelCoarserThanFilteringReads)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    int loads = 0;
    const auto page = Page(loads);
    constexpr std::size_t whole = std::size_t{pageSide} * pageSide * 4;
    const struct
    {
        float width;
        std::size_t bytes;
    } drawings[] = {
        {340, whole},                  // about a texel to a pixel: the whole alone
        {210, whole + whole / 4},      // 1.7 texels to a pixel: the whole and its half
        {135, whole / 4},              // 2.65: the half alone
        {105, whole / 4 + whole / 16}, // 3.4: the half and the quarter
        {70, whole / 16},              // 5.1: the quarter alone
    };
    for (const auto& [width, bytes] : drawings)
    {
        GlDevice device;
        GraphicsDevice::SetCurrent(&device);
        Texture(pictureSide, pictureSide, LevelDrawing(*page, {width})).ReadPixels();
        EXPECT_EQ(device.TextureBytes(), bytes) << "a quad of " << width << " pixels";
        GraphicsDevice::SetCurrent(nullptr);
    }
}

TEST(TextureLevels, APageDrawnLargerThanItsCopyHoldsIsLoadedAgainWhole)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    int loads = 0;
    const auto page = Page(loads);
    const Bitmap wanted = DrawOnAFreshDevice(LevelDrawing(*page, {420}));
    ASSERT_EQ(loads, 1);

    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    Texture(pictureSide, pictureSide, LevelDrawing(*page, {60})).ReadPixels();
    Texture(pictureSide, pictureSide, LevelDrawing(*page, {80})).ReadPixels();
    EXPECT_EQ(loads, 2) << "the quarter serves both";
    const Bitmap drawn = Texture(pictureSide, pictureSide, LevelDrawing(*page, {420})).ReadPixels();
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(drawn.bytes, wanted.bytes);
    Texture(pictureSide, pictureSide, LevelDrawing(*page, {60})).ReadPixels();
    EXPECT_EQ(loads, 3) << "the whole serves a smaller drawing too";
    GraphicsDevice::SetCurrent(nullptr);
}

TEST(TextureLevels, APageDrawnSmallerForAWhileAfterBeingDrawnWholeGoesBackToItsSmallerCopyWithoutLoadingItAgain)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    int loads = 0;
    constexpr std::size_t whole = std::size_t{pageSide} * pageSide * 4;
    // From the whole with all its smaller copies to each smaller set of them: the half and the quarter, alone or together,
    // and the whole with its half.
    const struct
    {
        float width;
        std::size_t bytes;
    } drawings[] = {{60, whole / 16}, {135, whole / 4}, {105, whole / 4 + whole / 16}, {210, whole + whole / 4}};
    for (const auto& [width, bytes] : drawings)
    {
        const auto page = Page(loads);
        const Bitmap wanted = DrawOnAFreshDevice(LevelDrawing(*page, {width}));
        GlDevice device;
        GraphicsDevice::SetCurrent(&device);
        Texture(pictureSide, pictureSide, LevelDrawing(*page, {420})).ReadPixels();
        const int loadsWhole = loads;
        // Long enough for two rounds of making it smaller: the first still counts the whole drawing.
        Bitmap drawn;
        for (int frame = 0; frame < 900; ++frame)
            drawn = Texture(pictureSide, pictureSide, LevelDrawing(*page, {width})).ReadPixels();
        EXPECT_EQ(device.TextureBytes(), bytes) << "quads of " << width << " pixels";
        GraphicsDevice::SetCurrent(nullptr);
        EXPECT_EQ(loads, loadsWhole) << "made smaller out of the levels it held, for quads of " << width << " pixels";
        EXPECT_EQ(drawn.bytes, wanted.bytes) << "quads of " << width << " pixels";
    }
}

TEST(TextureLevels, APageKeptWholeIsHeldAtItsSizeFromItsFirstDrawingAndDrawsTheSamePixels)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    int loads = 0;
    const auto page = Page(loads);
    const Bitmap wanted = DrawOnAFreshDevice(LevelDrawing(*page, {135}));
    page->KeepWhole();
    constexpr std::size_t whole = std::size_t{pageSide} * pageSide * 4;

    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    const Bitmap drawn = Texture(pictureSide, pictureSide, LevelDrawing(*page, {135})).ReadPixels();
    EXPECT_EQ(device.TextureBytes(), whole + whole / 4) << "its whole beside the half that is drawn";
    const int loadsSmaller = loads;
    for (int frame = 0; frame < 900; ++frame)
        Texture(pictureSide, pictureSide, LevelDrawing(*page, {frame % 300 == 0 ? 420.0f : 135.0f})).ReadPixels();
    EXPECT_EQ(loads, loadsSmaller) << "drawn at its size now and then, never loaded again";
    EXPECT_EQ(device.TextureBytes(), whole + whole / 4);
    GraphicsDevice::SetCurrent(nullptr);
    EXPECT_EQ(drawn.bytes, wanted.bytes);
}

TEST(TextureLevels, APageDrawnLargerNowAndThenWaitsLongerEachTimeBeforeItIsMadeSmallerAgain)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    int loads = 0;
    const auto page = Page(loads);
    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    const auto draw = [&page](float width, int lists) {
        for (int list = 0; list < lists; ++list)
            Texture(pictureSide, pictureSide, LevelDrawing(*page, {width})).ReadPixels();
    };
    const std::size_t quarter = std::size_t{pageSide} * pageSide / 4;
    draw(420, 1);
    draw(60, 600);
    EXPECT_EQ(device.TextureBytes(), quarter) << "made smaller once it was drawn small for a while";
    // Each time it is drawn whole again, it stays whole twice as long as the time before: some 480 lists the first time.
    int loaded = loads;
    for (const int waited : {960, 1920})
    {
        draw(420, 1);
        EXPECT_EQ(loads, ++loaded) << "loaded whole again";
        draw(60, waited - 40);
        EXPECT_GT(device.TextureBytes(), quarter) << "still whole after " << waited - 40 << " lists";
        draw(60, 100);
        EXPECT_EQ(device.TextureBytes(), quarter) << "made smaller after " << waited;
        EXPECT_EQ(loads, loaded);
    }
    GraphicsDevice::SetCurrent(nullptr);
}

TEST(TextureLevels, ANewSceneMakesAPageThatTheLastDrewLargerNowAndThenSmallerAgainWithoutTheLongWait)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    int loads = 0;
    const auto page = Page(loads);
    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    const auto draw = [&page](float width, int lists) {
        for (int list = 0; list < lists; ++list)
            Texture(pictureSide, pictureSide, LevelDrawing(*page, {width})).ReadPixels();
    };
    const std::size_t quarter = std::size_t{pageSide} * pageSide / 4;
    // A level that draws the page at its size now and then: by the third time it would stay whole for some 1,900 lists.
    for (const int waited : {600, 1000})
    {
        draw(420, 1);
        draw(60, waited);
    }
    draw(420, 1);
    const int loadedWhole = loads;
    Scenes::LoadEmpty("Elsewhere");
    draw(60, 300);
    EXPECT_EQ(device.TextureBytes(), quarter) << "made smaller within a few hundred lists of the new scene";
    EXPECT_EQ(loads, loadedWhole);
    GraphicsDevice::SetCurrent(nullptr);
}

TEST(TextureLevels, APictureThatTheDeviceDrawsOnTheWayLeavesTheTexturesOfTheListThatShowsItInPlace)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    int loads = 0;
    const auto page = Page(loads);
    const auto other = Page(loads);
    const auto quads = [](const std::vector<std::pair<const Texture*, float>>& drawn) {
        const auto list = std::make_shared<DrawList>();
        list->SetView(Rect{0, 0, pictureSide, pictureSide});
        for (const auto& [texture, width] : drawn)
        {
            Mesh mesh;
            mesh.AddQuad({0, 0, width, width}, {0, 0, 1, 1});
            list->Add(mesh, glm::translate(Mat4(1), Vec3(width / 2, width / 3, 0)), {.texture = texture});
        }
        return list;
    };
    // A picture of both pages drawn whole, shown before drawings of them smaller.
    const auto picture = std::make_shared<Texture>(pictureSide, pictureSide, quads({{other.get(), 420}, {page.get(), 400}}));
    const auto shown = quads({{picture.get(), 300}, {other.get(), 60}, {page.get(), 50}});

    GlDevice first;
    GraphicsDevice::SetCurrent(&first);
    picture->ReadPixels();
    const Bitmap wanted = Texture(pictureSide, pictureSide, shown).ReadPixels();
    GraphicsDevice::SetCurrent(nullptr);
    EXPECT_EQ(DrawOnAFreshDevice(shown).bytes, wanted.bytes);
}

TEST(TextureLevels, ASpriteUprightOrTurnedIsReadAtTheOneLevelThatEachOfItsPixelsReads)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    int loads = 0;
    const auto page = Page(loads);
    const AssetRef<Texture> mote = Texture::FromBitmap(Bitmap(1, 1));
    // 205 texels of the page across, over so many pixels.
    const Rect part{0.1f, 0.2f, 0.4f, 0.4f};
    const struct
    {
        float width;
        float turn;
        bool atOneLevel;
    } cases[] = {
        {120, 0, true},   // the whole page, minified
        {80, 0, true},    // its half
        {40, 0, true},    // its quarter
        {80, 0.3f, true}, // its half, turned
        {280, 0, false},  // magnified
        {150, 0, false},  // minified by too little to be sure of it
    };
    for (const auto& [width, turn, atOneLevel] : cases)
    {
        // Beside it, apart from it, the page at about its size and a little turned, which keeps every level of it. In the
        // same batch, each of its pixels is measured.
        const auto drawn = [&, width = width, turn = turn](bool inOneBatch, std::uint64_t& atOne) {
            const auto list = std::make_shared<DrawList>();
            list->SetView(Rect{0, 0, pictureSide, pictureSide});
            Mesh upright;
            upright.AddQuad({-width / 2, -width / 2, width, width}, part);
            const Mat4 uprightPlace =
                glm::rotate(glm::translate(Mat4(1), Vec3(3.3f + width / 2, 7.7f + width / 2, 0)), turn, Vec3(0, 0, 1));
            Mesh turned;
            turned.AddQuad({-100, -100, 200, 200}, part);
            const Mat4 place = glm::rotate(glm::translate(Mat4(1), Vec3(400, 400, 0)), 0.05f, Vec3(0, 0, 1));
            // Between them in the order drawn, a clear picture over both keeps them in batches of their own.
            Mesh between;
            between.AddQuad({0, 0, pictureSide, pictureSide}, {0, 0, 1, 1});
            list->Add(upright, uprightPlace, {.texture = page.get()});
            if (inOneBatch)
                list->Add(turned, place, {.texture = page.get()});
            list->Add(between, Mat4(1), {.texture = mote.get()});
            if (!inOneBatch)
                list->Add(turned, place, {.texture = page.get()});
            GlDevice fresh;
            GraphicsDevice::SetCurrent(&fresh);
            Bitmap picture = Texture(pictureSide, pictureSide, list).ReadPixels();
            GraphicsDevice::SetCurrent(nullptr);
            atOne = fresh.BatchesReadAtOneLevel();
            return picture;
        };
        std::uint64_t atOne = 0;
        std::uint64_t measured = 0;
        const Bitmap shown = drawn(false, atOne);
        const Bitmap wanted = drawn(true, measured);
        EXPECT_EQ(atOne, atOneLevel ? 1u : 0u) << width;
        EXPECT_EQ(measured, 0u) << width;
        EXPECT_TRUE(shown.bytes == wanted.bytes) << width << ": pixels that differ from those measured one by one";
    }
}

}
}
