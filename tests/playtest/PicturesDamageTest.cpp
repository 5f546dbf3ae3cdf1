// The manor left alone, drawn again in part step after step as the window does (fireflies, the drifting fog and the
// figures' idling drawn anew over the copies of what stands still beneath them), stays the very pixels of drawing it whole.

#include "engine/render/Damage.h"
#include "engine/render/Screen.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/scene/Loop.h"
#include "engine/window/Window.h"
#include "playtest/script/Script.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

TEST(ManorAtRest, DrawnInPartStepAfterStepIsAsItIsWhole)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("size 1280 720\nstart\nwait 60\nclosewindows\nwait 60")) << script.error();
    for (int check = 0; check < 2; ++check)
    {
        for (int step = 0; step < 20; ++step)
        {
            ASSERT_TRUE(script.Run("wait 1")) << script.error();
            Screen::Capture();
        }
        const Bitmap inPart = Screen::Capture();
        GlDevice fresh;
        GraphicsDevice::SetCurrent(&fresh);
        const Bitmap whole = Screen::Capture();
        GraphicsDevice::SetCurrent(nullptr);
        int differ = 0;
        for (std::size_t i = 0; i < whole.bytes.size(); ++i)
            differ += inPart.bytes[i] != whole.bytes[i] ? 1 : 0;
        EXPECT_EQ(differ, 0) << "after " << (check + 1) * 20 << " steps drawn in part";
    }
}

TEST(ManorAtRest, InTheWindowDrawnInPartStepAfterStepShowsTheVeryPixelsOfDrawingItWhole)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    playtest::Script script;
    Window window("Test");
    ASSERT_TRUE(script.Run("size 1280 720\nstart\nwait 60\nclosewindows\nwait 60")) << script.error();
    const auto& device = dynamic_cast<const GlDevice&>(GraphicsDevice::current());
    for (int step = 0; step < 24; ++step)
    {
        Loop::Step();
        ASSERT_TRUE(window.Present()) << "the manor at rest moves at every step";
        if (step % 4 != 3)
            continue;
        EXPECT_LT(Damage::AreaOf(device.ChangedInTheWindowLast()), Screen::width() * Screen::height())
            << "step " << step << ": drawn in part";
        Bitmap shown(Screen::width(), Screen::height());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, shown.width, shown.height, GL_RGBA, GL_UNSIGNED_BYTE, shown.bytes.data());
        GraphicsDevice& windows = GraphicsDevice::current();
        GlDevice fresh;
        GraphicsDevice::SetCurrent(&fresh);
        const Bitmap whole = Screen::Capture();
        GraphicsDevice::SetCurrent(&windows);
        // The window's picture has no alpha of its own.
        int differ = 0;
        for (std::size_t i = 0; i < whole.bytes.size(); ++i)
            differ += i % 4 != 3 && shown.bytes[i] != whole.bytes[i] ? 1 : 0;
        EXPECT_EQ(differ, 0) << "step " << step;
    }
}
