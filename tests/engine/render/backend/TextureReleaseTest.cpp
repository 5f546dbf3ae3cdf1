#include "engine/assets/Archive.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextMesh.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "support/Support.h"

namespace engine
{
namespace
{

/// A white picture that counts how often its pixels are loaded.
AssetRef<Texture> Counted(int& loads)
{
    return std::make_shared<Texture>(4, 4, [&loads] {
        ++loads;
        return Bitmap(4, 4, Color::White());
    });
}

/// A scene of one camera and one sprite of the texture.
void ShowScene(const std::string& name, const AssetRef<Texture>& texture)
{
    Scenes::LoadEmpty(name);
    SceneObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 1;
    SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(texture, {0, 0, 4, 4});
}

TEST(TextureRelease, TheCopiesOfTexturesThatANewSceneDoesNotDrawAreLetGoAndLoadedAgainWhenDrawn)
{
    Screen::SetSize(64, 64);
    int titleLoads = 0;
    int shared = 0;
    const auto title = Counted(titleLoads);
    const auto both = Counted(shared);

    ShowScene("Title", title);
    SceneObject::Create("Both")->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(both, {0, 0, 4, 4});
    Screen::Capture();
    Screen::Capture();
    EXPECT_EQ(titleLoads, 1);

    ShowScene("Map", both);
    for (int step = 0; step < 3 * 60; ++step)
    {
        Loop::Step();
        Screen::Capture();
    }
    EXPECT_EQ(shared, 1) << "what the map draws keeps its copy";

    ShowScene("Title", title);
    Screen::Capture();
    EXPECT_EQ(titleLoads, 2) << "the title's picture was let go on the map, and is loaded again";
    const Bitmap shown = Screen::Capture();
    EXPECT_EQ(shown.GetPixel(32, 32).r, 1.0f) << "and drawn as before";
}

TEST(TextureRelease, LettingGoOfAScenesCopiesLeavesThePictureShownAsItWas)
{
    // Once the copies are let go, the device takes up the rasteriser's frames in a picture of its own: what the screen
    // shows, drawn again only where it changes, keeps the very pixels of a picture drawn anew.
    Screen::SetSize(64, 64);
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    int titleLoads = 0;
    int mapLoads = 0;
    const auto title = Counted(titleLoads);
    const auto map = Counted(mapLoads);
    ShowScene("Map", map);
    Bitmap wanted;
    {
        GlDevice fresh;
        GraphicsDevice::SetCurrent(&fresh);
        wanted = Screen::Capture();
        GraphicsDevice::SetCurrent(nullptr);
    }

    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    ShowScene("Title", title);
    Screen::Capture();
    ShowScene("Map", map);
    for (int step = 0; step < 3 * 60; ++step)
    {
        Loop::Step();
        ASSERT_EQ(Screen::Capture().bytes, wanted.bytes) << "step " << step;
    }
    EXPECT_FALSE(device.Holds(*title));
    EXPECT_GE(device.FramesCycled(), 1u);
    GraphicsDevice::SetCurrent(nullptr);
}

TEST(TextureRelease, ATextureWhosePixelsChangeIsCountedOnceAndLetGoOnce)
{
    // A font's atlas takes each new glyph so: its copy is made anew each time, and the device must still count one copy.
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    int loads = 0;
    const auto atlas = Counted(loads);
    const auto list = std::make_shared<DrawList>();
    list->SetView(Rect{0, 0, 4, 4});
    Mesh mesh;
    mesh.AddQuad({0, 0, 4, 4}, {0, 0, 1, 1});
    list->Add(mesh, Mat4(1), {.texture = atlas.get()});
    const Texture picture(4, 4, list);
    for (int change = 0; change < 5; ++change)
    {
        atlas->Invalidate();
        picture.ReadPixels();
    }
    EXPECT_EQ(loads, 5);
    EXPECT_TRUE(device.Holds(*atlas));
    EXPECT_EQ(device.TextureBytes(), std::size_t{4 * 4 * 4}) << "each change of its pixels adds a copy to the count";

    // Nothing draws it any longer: once let go, the device holds nothing of it, however often it was listed.
    Scenes::LoadEmpty("Elsewhere");
    for (int step = 0; step < 3 * 60; ++step)
    {
        Loop::Step();
        Texture(4, 4, std::make_shared<DrawList>()).ReadPixels();
    }
    EXPECT_FALSE(device.Holds(*atlas));
    EXPECT_EQ(device.TextureBytes(), std::size_t{0});
    GraphicsDevice::SetCurrent(nullptr);
}

TEST(TextureRelease, AGlyphThatFirstShowsGoesIntoTheAtlasWhereItIsAndTheFramesQueueAsBefore)
{
    Texture(1, 1, std::make_shared<DrawList>()).ReadPixels();
    GlDevice device;
    GraphicsDevice::SetCurrent(&device);
    Screen::SetSize(320, 120);
    Scenes::LoadEmpty("Text");
    SceneObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 0.6f;
    // A font of its own, so that no glyph of it has shown before.
    const auto font = std::make_shared<Font>(Assets::Pack(Assets::resources)->Files()->Read("Fonts/Comfortaa-Bold.ttf"));
    const auto text = [&font](float y) {
        const auto object = SceneObject::Create("Text");
        object->SetLocalPosition({-1.4f, y, 0});
        const auto mesh = object->AddComponent<TextMesh>();
        mesh->font = font;
        mesh->fontSize = 40;
        mesh->alignment = TextAnchor::MiddleLeft;
        mesh->text = "Lumen";
        return mesh;
    };
    // One text stays as it is, and one takes new glyphs.
    text(0.25f);
    const auto growing = text(-0.25f);
    // Something moves beside the text, so that every picture is drawn in part from the copy of what stands still.
    const auto spark = SceneObject::Create("Spark");
    spark->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(Texture::White(), {0, 0, 1, 1});
    spark->SetLocalScale(Vec3(0.1f, 0.1f, 1));
    int frames = 0;
    const auto show = [&](int count) {
        Bitmap shown;
        for (int frame = 0; frame < count; ++frame)
        {
            spark->SetLocalPosition({1.2f, static_cast<float>(++frames % 40) * 0.02f - 0.4f, 0});
            shown = Screen::Capture();
        }
        return shown;
    };
    // Long enough for the frames to queue again once the atlas and the pictures were made.
    const Bitmap before = show(700);
    const std::uint64_t finished = device.FramesFinished();
    const std::size_t bytes = device.TextureBytes();

    growing->text = "Lumenfold";
    const Bitmap grown = show(3);
    EXPECT_EQ(device.FramesFinished(), finished) << "the atlas was made anew, and the frames waited for the rasteriser";
    EXPECT_EQ(device.TextureBytes(), bytes);
    EXPECT_NE(grown.bytes, before.bytes);
    device.SetReadingsDrawnWhole(true);
    const Bitmap whole = Screen::Capture();
    EXPECT_EQ(grown.bytes, whole.bytes) << "the new glyphs or the text kept still show otherwise than drawn anew";

    // A fresh device, which loads the whole atlas, draws the very same pixels.
    GlDevice fresh;
    GraphicsDevice::SetCurrent(&fresh);
    EXPECT_EQ(Screen::Capture().bytes, whole.bytes) << "the rows taken differ from the atlas loaded whole";
    GraphicsDevice::SetCurrent(nullptr);
}

}
}
