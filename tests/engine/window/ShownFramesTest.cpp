/*
 * Presents a scene again and again in one off-screen window and checks when a presenting draws,
 * which pixels it leaves and how the shown frames are counted. The fixture lays a still floor and
 * a movable square and presents once, so that each test starts from a picture already drawn. From
 * there a test changes one thing, presents, and compares Present's answer with the counter in
 * Screen, or the window's own pixels with a capture of the whole scene. The window outlives the
 * single test, so a test that resizes it has to put the size back.
 */
#include "engine/render/Damage.h"
#include "engine/render/Stage.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/window/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>

namespace engine
{
namespace
{

/// A window off screen, over a floor and a square that can move.
class ShownFrames : public Stage
{
protected:
    static Window& OpenWindow()
    {
        // Set before the window is made, because SDL reads the driver's name when its video
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Static, so the first test to ask opens the window and the later ones share it.
        static Window window("Test");
        return window;
    }

    // The members below are ready before this body runs, so the walker and the window can be used
    // here.
    ShownFrames()
    {
        // The floor squares stand at x -0.75, -0.25, 0.25 and 0.75, in turn blue and red, at z 1
        // behind the walker.
        for (int x = 0; x < 4; ++x)
            Square(x % 2 ? red : blue, {-0.75f + 0.5f * x, 0, 1})->Owner().SetLocalScale(Vec3(0.5f));
        walker->Owner().SetLocalScale(Vec3(0.3f));
        // Uses up the change that building the scene made; without it the first count in each test
        // would be one too high.
        window.Present();
    }

    /// How many of these presentings draw.
    int Drawn(int presentings = 5)
    {
        // The counter runs on through the whole program, so only its growth since this point means
        // anything.
        const std::uint64_t before = Screen::framesShown();
        int drawn = 0;
        // Five presentings after one change should give 1: the first draws and the other four find
        // nothing new.
        for (int i = 0; i < presentings; ++i)
            drawn += window.Present() ? 1 : 0;
        EXPECT_EQ(Screen::framesShown() - before, static_cast<std::uint64_t>(drawn)) << "the counter counts drawn frames only";
        return drawn;
    }

    Window& window = OpenWindow();
    Ref<SpriteRenderer> walker = Square(green);
};

TEST_F(ShownFrames, AStillSceneIsDrawnOnceAndAgainOnlyWhenSomethingChanges)
{
    EXPECT_EQ(Drawn(), 0) << "nothing has changed since the fixture's frame";

    walker->Owner().SetLocalPosition({0.2f, 0, 0});
    EXPECT_EQ(Drawn(), 1) << "a sprite moved";
    walker->color = red;
    EXPECT_EQ(Drawn(), 1) << "a sprite changed colour";
    // The same position as two steps before, so the call is made but the picture would not differ.
    walker->Owner().SetLocalPosition({0.2f, 0, 0});
    EXPECT_EQ(Drawn(), 0) << "set to where it already stands";
}

TEST_F(ShownFrames, ANewPictureInATextureIsDrawn)
{
    Bitmap pixels(4, 4);
    for (int i = 0; i < 16; ++i)
        pixels.SetPixel(i % 4, i / 4, white);
    const auto movie = Texture::Streamed(pixels);
    walker->sprite = Sprite::Create(movie, {0, 0, 4, 4});
    EXPECT_EQ(Drawn(), 1);

    // Painting the bitmap alone is not the change under test; Replace hands the texture the new
    // pixels.
    pixels.SetPixel(0, 0, red);
    movie->Replace(pixels);
    EXPECT_EQ(Drawn(), 1) << "a streamed texture took its next picture";

    Bitmap loaded(4, 4);
    // The loader holds the bitmap by reference and runs again after Invalidate, so the bitmap has
    // to live as long as the texture may load.
    const auto painted = std::make_shared<Texture>(4, 4, [&] { return loaded; });
    walker->sprite = Sprite::Create(painted, {0, 0, 4, 4});
    EXPECT_EQ(Drawn(), 1);
    painted->Invalidate();
    EXPECT_EQ(Drawn(), 1) << "a texture whose pixels changed is loaded and drawn again";
}

TEST_F(ShownFrames, TheSystemAskingForThePictureDrawsItAgain)
{
    // Nothing in the scene changes here, so the one drawn frame can come only from the event.
    for (const Uint8 kind : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SIZE_CHANGED})
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        // SDL copies the event into its queue, and PollEvents has to take it out before the
        // presentings are counted.
        SDL_PushEvent(&event);
        window.PollEvents();
        EXPECT_EQ(Drawn(), 1) << static_cast<int>(kind);
    }
}

TEST_F(ShownFrames, TheRateCountsTheFramesDrawnInTheLastSecondOfRealTime)
{
    for (int step = 0; step < 6; ++step)
    {
        // The square goes between x 0 and 0.1. The first step may leave it where it stood, but the
        // five after it surely move it, hence the lower bound of 5.
        walker->Owner().SetLocalPosition({step % 2 ? 0.1f : 0.0f, 0, 0});
        window.Present();
    }
    const auto drawn = Screen::RealClock::now();
    // The moment is passed in, so the test can ask about a time 1001 ms ahead without waiting for
    // it.
    EXPECT_GE(Screen::framesShownInLastSecond(drawn), 5) << "each presenting that moved the square counts as it is shown";
    EXPECT_EQ(Screen::framesShownInLastSecond(drawn + std::chrono::milliseconds(1001)), 0)
        << "a second later, with nothing drawn since";

    // Frames shown at moments of their own: a burst, a hitch of half a second, and a shorter burst.
    const auto later = drawn + std::chrono::seconds(5);
    // This burst falls at 0 to 290 ms and the next at 800 to 990 ms, five seconds after the real
    // frames so that those no longer count.
    for (int frame = 0; frame < 30; ++frame)
        Screen::CountShownFrame(later + std::chrono::milliseconds(10 * frame));
    for (int frame = 0; frame < 20; ++frame)
        Screen::CountShownFrame(later + std::chrono::milliseconds(800 + 10 * frame));
    // At 995 ms the last second reaches back before the first burst, which gives 30 + 20 = 50. At
    // 1500 ms it reaches back to 500 ms and holds just the second burst, 20. At 3000 ms both are
    // too old.
    EXPECT_EQ(Screen::framesShownInLastSecond(later + std::chrono::milliseconds(995)), 50);
    EXPECT_EQ(Screen::framesShownInLastSecond(later + std::chrono::milliseconds(1500)), 20);
    EXPECT_EQ(Screen::framesShownInLastSecond(later + std::chrono::milliseconds(3000)), 0);
}

}
}

namespace engine
{
namespace
{

/// The pixels that the window shows, read from its own picture.
Bitmap WindowPixels()
{
    Bitmap pixels(Screen::width(), Screen::height());
    // Framebuffer 0 is the window's own; another one left bound for reading would give its pixels
    // instead.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

TEST_F(ShownFrames, AWindowDrawnAgainOnlyWhereItChangedShowsTheVeryPixelsOfTheScene)
{
    // Stripes under the walker, so that a pixel off shows; and a square that comes and goes.
    for (int x = 0; x < 4; ++x)
        Add<SpriteRenderer>({-0.75f + 0.5f * x, 0.5f, 0.5f})->sprite = Stripes({red, white, blue, green});
    // Half transparent and in front of the rest: blended a second time over its own old pixels, it
    // would come out in another colour, so an area drawn again has to begin from what lies
    // beneath.
    const auto visitor = Square(white.WithAlpha(0.5f), {0.5f, -0.5f, -1});
    visitor->Owner().SetLocalScale(Vec3(0.2f));
    for (int frame = 0; frame < 12; ++frame)
    {
        // Small uneven steps, from (-0.2, 0) to about (0.207, 0.121) in the last frame, so that
        // the square's edges keep falling on other pixels.
        walker->Owner().SetLocalPosition({0.037f * static_cast<float>(frame) - 0.2f, 0.011f * static_cast<float>(frame), -0.5f});
        // Shown in frames 0 and 1, hidden in 2 and 3, and so on: it vanishes at 2, 6 and 10 and
        // comes back at 4 and 8, while the walker moves as well.
        visitor->Owner().SetActive(frame % 4 < 2);
        window.Present();
        // Read before the capture, so that nothing the capture draws can be taken for the window's
        // picture.
        const Bitmap shown = WindowPixels();
        ASSERT_EQ(shown.bytes, Screen::Capture().bytes) << "frame " << frame;
    }
}

}
}

namespace engine
{
namespace
{

/// The window's drawable at this size, its pixels as the window shows them.
Bitmap WindowPixels(Vec2i size)
{
    // The size is given by the caller because Screen's width leaves out the bars beside the
    // picture.
    Bitmap pixels(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

void ResizeTo(Window& window, Vec2i size)
{
    // Sets the size of the window whose context is current, then has the given window take in the
    // news, so that the next Present works with the new size.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&event);
    window.PollEvents();
}

TEST_F(ShownFrames, AWindowBetweenBarsCopiesOnlyWhatChangedAndShowsTheVeryPixelsOfTheScene)
{
    // Wider than the widest picture: it stands between bars left and right.
    const Vec2i size{1280, 480};
    // The widest picture is 12 to 5: 480 * 12 / 5 = 1152 pixels, which leaves (1280 - 1152) / 2 =
    // 64 for each bar.
    const int bar = (size.x - size.y * 12 / 5) / 2;
    ResizeTo(window, size);
    ASSERT_EQ(Screen::width(), size.x - 2 * bar);
    for (int x = 0; x < 4; ++x)
        Add<SpriteRenderer>({-0.75f + 0.5f * x, 0.5f, 0.5f})->sprite = Stripes({red, white, blue, green});
    // A cast to a reference throws if the current device is of another kind, so the test cannot go
    // on with the wrong one.
    const auto& device = dynamic_cast<const GlDevice&>(GraphicsDevice::current());

    for (int frame = 0; frame < 8; ++frame)
    {
        walker->Owner().SetLocalPosition({0.037f * static_cast<float>(frame) - 0.2f, 0.011f * static_cast<float>(frame), -0.5f});
        ASSERT_TRUE(window.Present()) << "frame " << frame;
        const Bitmap shown = WindowPixels(size);
        const Bitmap scene = Screen::Capture();
        // Row by row: black in the bars, and the scene's very bytes between them.
        const std::vector<std::uint8_t> barBytes = Bitmap(bar, 1, Color{0, 0, 0, 1}).bytes;
        // At four bytes a pixel a window row is 5120 bytes: the left bar takes the first 256, the
        // scene's row starts there, and the right bar starts at (1280 - 64) * 4 = 4864.
        for (int y = 0; y < size.y; ++y)
        {
            const auto row = shown.bytes.begin() + std::ptrdiff_t(y) * size.x * 4;
            const auto sceneRow = scene.bytes.begin() + std::ptrdiff_t(y) * scene.width * 4;
            ASSERT_TRUE(std::equal(barBytes.begin(), barBytes.end(), row)) << "frame " << frame << ", left bar, row " << y;
            ASSERT_TRUE(std::equal(sceneRow, sceneRow + scene.width * 4, row + bar * 4)) << "frame " << frame << ", row " << y;
            ASSERT_TRUE(std::equal(barBytes.begin(), barBytes.end(), row + (size.x - bar) * 4))
                << "frame " << frame << ", right bar, row " << y;
        }

        // A rectangle holds two corners, not a corner and a size: x and y are its low edges, z and
        // w its high ones.
        const auto& changed = device.ChangedInTheWindowLast();
        if (frame == 0)
        {
            EXPECT_THAT(changed, testing::ElementsAre(glm::ivec4(0, 0, size.x, size.y))) << "the first frame, with its bars";
            continue;
        }
        // The walker moved in this frame, so an empty list would mean that the window was drawn
        // without telling where.
        ASSERT_FALSE(changed.empty()) << "frame " << frame;
        for (const glm::ivec4& r : changed)
            EXPECT_TRUE(r.x >= bar && r.z <= size.x - bar && r.y >= 0 && r.w <= size.y) << "frame " << frame << ": in a bar";
        // A quarter of the picture is 1152 * 480 / 4 = 138240 pixels; drawing the whole picture
        // each time would go past that.
        EXPECT_LT(Damage::AreaOf(changed), Screen::width() * size.y / 4) << "frame " << frame << ": only round the walker";
    }
    // The window is shared, and the other tests expect its first size without bars.
    ResizeTo(window, {Screen::firstWidth, Screen::firstHeight});
}

}
}
