// A level's backdrop and its board are photographs laid on whole pixels: both are read texel for texel rather than
// filtered, and in one pass, the board over the backdrop.

#include "engine/render/Screen.h"
#include "engine/render/backend/GlDevice.h"
#include "playtest/script/Script.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LevelDrawing, TheBoardIsReadTexelForTexelWithTheBackdropBeneathInOnePass)
{
    playtest::Script script;
    // A garden by candlelight, whose board stands off the middle of the screen.
    ASSERT_TRUE(script.Run("size 1280 720\nlevel 8")) << script.error();
    // The screen's own device makes the context that the others draw in.
    Screen::Capture();
    GlDevice fresh;
    GraphicsDevice::SetCurrent(&fresh);
    Screen::Capture();
    GraphicsDevice::SetCurrent(nullptr);
    EXPECT_EQ(fresh.PlacedBatchesDrawn(), 2u);
    EXPECT_EQ(fresh.PlacedPairsDrawn(), 1u);
}
