// The pictures that the game draws again only in part (its still layers kept, the tiles that changed drawn anew) are the
// very pixels of the same frames drawn whole: the openings of the story's levels and the windows of the manor.

#include "engine/render/Screen.h"
#include "engine/render/backend/GlDevice.h"
#include "playtest/script/Script.h"

#include <cctype>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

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

/// The screen sizes that the pictures are compared at: the window's first, and one of 4:3.
const std::string sizes[] = {"1280 720", "1024 768"};

std::string NameOf(std::string text)
{
    std::erase_if(text, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return text;
}

class LevelOpenings : public testing::TestWithParam<std::tuple<std::string, int>>
{
};

TEST_P(LevelOpenings, AreDrawnInPartAsTheyAreWhole)
{
    constexpr int levelsATest = 10;
    const auto [size, from] = GetParam();
    playtest::Script script;
    ASSERT_TRUE(script.Run(fmt::format("size {}", size))) << script.error();
    for (int level = from; level < from + levelsATest; ++level)
    {
        ASSERT_TRUE(script.Run(fmt::format("level {}", level))) << script.error();
        ExpectDrawnAsWhole(script, fmt::format("level {} at {}", level, size));
    }
}

INSTANTIATE_TEST_SUITE_P(Story, LevelOpenings, testing::Combine(testing::ValuesIn(sizes), testing::Values(1, 11, 21, 31, 41, 51)),
                         [](const testing::TestParamInfo<std::tuple<std::string, int>>& info) {
                             return fmt::format("From{}At{}", std::get<1>(info.param), NameOf(std::get<0>(info.param)));
                         });

class ManorWindows : public testing::TestWithParam<std::tuple<std::string, std::string>>
{
};

TEST_P(ManorWindows, AreDrawnInPartAsTheyAreWhole)
{
    const auto [size, window] = GetParam();
    playtest::Script script;
    ASSERT_TRUE(script.Run(fmt::format("size {}\nstart\nwait 30\nclosewindows\n{}\nwait 40", size, window))) << script.error();
    ExpectDrawnAsWhole(script, fmt::format("{} at {}", window, size));
}

// The manor without a window first.
INSTANTIATE_TEST_SUITE_P(Manor, ManorWindows,
                         testing::Combine(testing::ValuesIn(sizes),
                                          testing::Values<std::string>("wait 1", "book", "shop", "cloud", "nocrystals", "rating",
                                                                       "welcomeback", "vault window", "storywindow day",
                                                                       "storywindow chapter", "storywindow newtask",
                                                                       "gift daily")),
                         [](const testing::TestParamInfo<std::tuple<std::string, std::string>>& info) {
                             return NameOf(std::get<1>(info.param)) + "At" + NameOf(std::get<0>(info.param));
                         });

}
