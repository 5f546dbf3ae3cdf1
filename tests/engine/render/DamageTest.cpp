/*
 * Checks how Damage turns changed boxes into a short list of rectangles to draw again. The first
 * test compares the result pixel by pixel with many random boxes; the second fixes, case by case,
 * when boxes are joined and when they stay apart. Boxes and rectangles hold left and top in x and
 * y, and the exclusive right and bottom in z and w.
 */
#include "engine/render/Damage.h"

#include <gtest/gtest.h>

#include <random>

namespace engine
{
namespace
{

/// How many of the rectangles hold each pixel of a picture of this size.
std::vector<int> CoverOf(const std::vector<glm::ivec4>& rectangles, Vec2i size)
{
    std::vector<int> cover(std::size_t(size.x * size.y));
    for (const glm::ivec4& r : rectangles)
        for (int y = r.y; y < r.w; ++y)
            for (int x = r.x; x < r.z; ++x)
                ++cover[std::size_t(y * size.x + x)];
    return cover;
}

TEST(Damage, RectanglesCoverEveryBoxOnceAndNoMoreThanTheyMay)
{
    constexpr Vec2i size{400, 300};
    // The seed is fixed and the numbers are cut down with % rather than a library distribution,
    // whose results differ between implementations, so a failing round comes out the same
    // everywhere.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round)
    {
        Damage damage(size);
        std::vector<glm::ivec4> boxes;
        const int count = 1 + round * 7;
        for (int i = 0; i < count; ++i)
        {
            // From -10 to 409 on a width of 400, so some boxes stick out of the picture or miss it
            // altogether.
            const int x = static_cast<int>(random() % 420) - 10;
            const int y = static_cast<int>(random() % 320) - 10;
            // Every third round, from round 0, mixes in sides of up to 120; the others stay at 12
            // or less.
            const int side = 1 + static_cast<int>(random() % (round % 3 == 0 ? 120 : 12));
            boxes.emplace_back(x, y, x + side, y + side / 2 + 1);
            damage.Add(boxes.back());
        }
        const auto rectangles = damage.Rectangles();
        ASSERT_LE(rectangles.size(), Damage::mostRectangles);
        const auto cover = CoverOf(rectangles, size);
        for (const glm::ivec4& r : rectangles)
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.z <= size.x && r.w <= size.y && r.z > r.x && r.w > r.y) << "round " << round;
        for (std::size_t pixel = 0; pixel < cover.size(); ++pixel)
            ASSERT_LE(cover[pixel], 1) << "round " << round << ": rectangles overlap";
        // The box is clipped to the picture first, as only its visible part has to be covered; a
        // box wholly outside runs no loop.
        for (const glm::ivec4& box : boxes)
            for (int y = std::max(box.y, 0); y < std::min(box.w, size.y); ++y)
                for (int x = std::max(box.x, 0); x < std::min(box.z, size.x); ++x)
                    ASSERT_EQ(cover[std::size_t(y * size.x + x)], 1) << "round " << round << ": a box is left out";
        // With no pixel covered twice, the summed areas must equal the number of covered pixels.
        EXPECT_EQ(Damage::AreaOf(rectangles), std::count(cover.begin(), cover.end(), 1));
    }
}

TEST(Damage, JoinsOnlyWhatCostsLessDrawnAsOne)
{
    // Two sparks side by side cover 200 pixels and their joint box 300, yet they become one, so a
    // further rectangle costs more than its pixels. At opposite corners the joint box would be all
    // 120,000 pixels, so they stay two. The crossing boxes may not overlap in the result: one
    // stays whole and the other is cut into two, making three.
    const struct
    {
        const char* what;
        std::vector<glm::ivec4> boxes;
        std::size_t rectangles;
    } cases[] = {
        {"nothing", {}, 0},
        {"a box outside the picture", {{-40, 10, -1, 30}, {500, 10, 520, 30}}, 0},
        {"a spark where it was and where it is", {{100, 100, 110, 110}, {103, 101, 113, 111}}, 1},
        {"two sparks side by side", {{100, 100, 110, 110}, {120, 100, 130, 110}}, 1},
        {"sparks at opposite corners", {{0, 0, 10, 10}, {390, 290, 400, 300}}, 2},
        {"a figure and a far lantern's glow", {{40, 40, 100, 160}, {300, 200, 380, 280}}, 2},
        {"a tall and a wide box crossing", {{100, 0, 110, 300}, {0, 150, 400, 160}}, 3},
    };
    for (const auto& [what, boxes, expected] : cases)
    {
        Damage damage({400, 300});
        for (const glm::ivec4& box : boxes)
            damage.Add(box);
        EXPECT_EQ(damage.Rectangles().size(), expected) << what;
        // Boxes that were added but lie wholly outside the picture still leave the damage empty.
        EXPECT_EQ(damage.empty(), expected == 0) << what;
    }
}

}
}
