// The manor left alone, drawn again in part step after step as the window does (fireflies, the drifting fog and the
// figures' idling drawn anew over the copies of what stands still beneath them), stays the very pixels of drawing it whole.

#include "engine/render/Screen.h"
#include "engine/render/backend/GlDevice.h"
#include "playtest/script/Script.h"

#include <gtest/gtest.h>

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
