// The pictures that the game draws again only in part (its still layers kept, the tiles that changed drawn anew) are the
// very pixels of the same frames drawn whole: the openings of the story's levels and the windows of the manor. And the
// frames drawn whole are what they were: each is compared with its hash in tests/playtest/PictureHashes.txt, the series
// that tools/picture-hashes.sh writes again when the art moves on purpose. The rasteriser decides the last bit of a pixel,
// so the series is kept for each renderer by name; one that the file does not name is only told of.

#include "engine/render/Screen.h"
#include "engine/render/backend/GlDevice.h"
#include "playtest/script/Script.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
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

/// The renderer that draws, by name and version, as the series keys its hashes: "(none)" without a context.
std::string Renderer()
{
    const auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value ? value : "(none)");
    };
    std::string renderer = text(GL_RENDERER) + " / " + text(GL_VERSION);
    std::ranges::replace(renderer, '\t', ' ');
    return renderer;
}

/// A picture's hash, its size and every byte: FNV-1a of 64 bits, in hexadecimal.
std::string HashOf(const Bitmap& picture)
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](std::uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
    for (const int side : {picture.width, picture.height})
        for (int shift = 0; shift < 32; shift += 8)
            add(static_cast<std::uint8_t>(static_cast<unsigned>(side) >> shift));
    for (const auto byte : picture.bytes)
        add(static_cast<std::uint8_t>(byte));
    return fmt::format("{:016x}", hash);
}

/// The committed series beside the sources: the test program is build/release/tests.
std::filesystem::path SeriesFile()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "tests" / "playtest" /
           "PictureHashes.txt";
}

/// Compares a frame drawn whole with its hash in the series, for this renderer; with LUMENFOLD_PICTURE_HASHES set, adds
/// its line ("renderer<TAB>picture<TAB>hash") to that file instead, as the tool that writes the series again asks.
void ExpectAsInTheSeries(const std::string& what, const Bitmap& whole)
{
    const std::string renderer = Renderer();
    const std::string hash = HashOf(whole);
    if (const char* written = std::getenv("LUMENFOLD_PICTURE_HASHES"))
    {
        std::ofstream(written, std::ios::app) << renderer << '\t' << what << '\t' << hash << '\n';
        return;
    }
    std::ifstream series(SeriesFile());
    ASSERT_TRUE(series) << SeriesFile();
    std::map<std::string, std::string> hashes;
    bool rendererKnown = false;
    for (std::string line; std::getline(series, line);)
    {
        const auto first = line.find('\t');
        const auto second = line.find('\t', first + 1);
        if (first == std::string::npos || second == std::string::npos || line.substr(0, first) != renderer)
            continue;
        rendererKnown = true;
        hashes[line.substr(first + 1, second - first - 1)] = line.substr(second + 1);
    }
    if (!rendererKnown)
    {
        std::cout << "the series of pictures has no hashes for the renderer \"" << renderer
                  << "\": run tools/picture-hashes.sh\n";
        return;
    }
    ASSERT_TRUE(hashes.contains(what)) << what << " is not in the series: run tools/picture-hashes.sh";
    EXPECT_EQ(hash, hashes[what]) << what << " is not drawn as the series has it; where the art moved on purpose, run "
                                  << "tools/picture-hashes.sh and commit the series";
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
    ExpectAsInTheSeries(what, whole);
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
