// The pictures that the game draws again only in part (its still layers kept, the tiles that changed drawn anew) are the
// very pixels of the same frames drawn whole: the openings of the story's levels and the windows of the manor.

#include "engine/render/Screen.h"
#include "engine/render/backend/GlDevice.h"
#include "playtest/script/Script.h"

#include <cctype>
#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace
{

/// The screen drawn whole, by a device that keeps nothing of an earlier picture.
Bitmap DrawnWhole()
{
    GlDevice fresh;
    GraphicsDevice::SetCurrent(&fresh);
    Bitmap picture = Screen::Capture();
    GraphicsDevice::SetCurrent(nullptr);
    return picture;
}

/// Draws what the scene shows twice as the game does, a moment apart, so that the second keeps what stood still and draws
/// again what moved, and compares that with the same frame drawn whole.
void ExpectDrawnAsWhole(playtest::Script& script, const std::string& what)
{
    Screen::Capture();
    ASSERT_TRUE(script.Run("wait 20")) << script.error();
    const Bitmap inPart = Screen::Capture();
    const Bitmap whole = DrawnWhole();
    ASSERT_EQ(inPart.width, whole.width);
    int differ = 0;
    Vec2i first{-1};
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x)
            if (inPart.GetPixel(x, y) != whole.GetPixel(x, y) && differ++ == 0)
                first = {x, y};
    EXPECT_EQ(differ, 0) << what << ": pixels differ, the first at " << first.x << ", " << first.y << " from the bottom left";
    EXPECT_EQ(inPart.bytes, whole.bytes) << what;
}

class LevelOpenings : public testing::TestWithParam<int>
{
};

TEST_P(LevelOpenings, AreDrawnInPartAsTheyAreWhole)
{
    constexpr int levelsATest = 10;
    playtest::Script script;
    ASSERT_TRUE(script.Run("size 1280 720")) << script.error();
    for (int level = GetParam(); level < GetParam() + levelsATest; ++level)
    {
        ASSERT_TRUE(script.Run(fmt::format("level {}", level))) << script.error();
        ExpectDrawnAsWhole(script, fmt::format("level {}", level));
    }
}

INSTANTIATE_TEST_SUITE_P(Story, LevelOpenings, testing::Values(1, 11, 21, 31, 41, 51),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("From{}", info.param); });

class ManorWindows : public testing::TestWithParam<const char*>
{
};

TEST_P(ManorWindows, AreDrawnInPartAsTheyAreWhole)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run(fmt::format("size 1280 720\nstart\nwait 30\nclosewindows\n{}\nwait 40", GetParam())))
        << script.error();
    ExpectDrawnAsWhole(script, GetParam());
}

// The manor without a window first.
INSTANTIATE_TEST_SUITE_P(Manor, ManorWindows,
                         testing::Values("wait 1", "book", "shop", "cloud", "nocrystals", "rating", "welcomeback", "vault window",
                                         "storywindow day", "storywindow chapter", "storywindow newtask", "gift daily"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}
