/*
 * Pins down the numeric results of the curve helpers and the containment rules of the two area
 * shapes, with small inputs that can be checked by hand.
 */
#include "support/Support.h"

#include "core/geometry/Functions.h"
#include "core/geometry/Quadrangle.h"
#include "core/geometry/Rectangle.h"

using namespace game;

TEST(Functions, CurvesKeepTheQuirksThatFlightsAreTunedTo)
{
    const std::vector<Vec3> points{{0, 0, 0}, {4, 8, 0}, {8, 0, 0}};
    // The list form gives 6 where the three-point form gives the plain quadratic 0.5 * 8 = 4; 6 is
    // what a cubic with the middle point taken twice yields, 2 * 0.375 * 8.
    EXPECT_EQ(Functions::CalculateBezierPoint(0.5f, points).y, 6);
    EXPECT_EQ(Functions::CalculateBezierPoint(0.5f, points[0], points[1], points[2]).y, 4);
    // The ends are 10 apart, yet the length is 8.96, which is where this curve stands at t = 0.8:
    // 10 * (3 * 0.64 - 2 * 0.512).
    EXPECT_NEAR(Functions::CalculateBezierLength({0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}), 8.96f, 0.001f);
    EXPECT_NEAR(Functions::SmoothLerp(1.5f), 0.5f, 0.0001f);
}

TEST(Functions, AHalfParabolaPassesThroughItsTopAndItsEnd)
{
    const Vec3 top(2, 5, 0);
    const Vec3 end(4, -3, 0);
    for (const bool alongX : {true, false})
        for (Vec3 point : {top, end})
        {
            // For a parabola along y the coefficients take y as the argument, so the checked point
            // is swapped while top and end are passed as they are.
            point = alongX ? point : Functions::ChangeXY(point);
            const auto term = [&](const char* name) { return Functions::HalfParabola(name, top, end, alongX); };
            EXPECT_NEAR((term("a") * point.x + term("b")) * point.x + term("c"), point.y, 0.001f);
        }
}

TEST(Quadrangle, NamesItsCornersByXAndGrowsByAMargin)
{
    Quadrangle area({{1, -2}, {-3, 0}, {3, 0}, {-1, 2}});
    EXPECT_THAT(area.corners(), testing::ElementsAre(Vec2(-3, 0), Vec2(-1, 2), Vec2(1, -2), Vec2(3, 0)));
    EXPECT_TRUE(area.Contains({0, 0}));
    // The edge from (1, -2) to (3, 0) passes through (2, -1), so a point on the edge counts as
    // inside.
    EXPECT_TRUE(area.Contains({2, -1}));
    EXPECT_FALSE(area.Contains({2.5f, -1}));
    area.SetMargin(1);
    EXPECT_TRUE(area.Contains({2.5f, -1}));

    const Quadrangle diamond({{0, -1}, {-1, 0}, {1, 0}, {0, 1}});
    // Two corners share x = 0, and both middle places get (0, -1); (0, 1) does not appear.
    EXPECT_THAT(diamond.corners(), testing::ElementsAre(Vec2(-1, 0), Vec2(0, -1), Vec2(0, -1), Vec2(1, 0)));
}

TEST(Rectangle, HoldsItsEdgesAndMeetsOtherShapesOnlyByCorners)
{
    const Rectangle wide({0, 0}, {4, 2}, 0);
    EXPECT_TRUE(wide.Contains({4, 2}));
    EXPECT_TRUE(wide.Contains(Rectangle({2, 1}, 1, 1, 45)));
    EXPECT_TRUE(wide.Intersects(Rectangle({2, 1}, 9, 9, 0)));
    // This one spans x 1.5 to 2.5 and y -3.5 to 5.5: the shapes cross, but neither has a corner
    // inside the other, so no meeting is reported.
    EXPECT_FALSE(wide.Intersects(Rectangle({2, 1}, 1, 9, 0)));
    EXPECT_TRUE(Approximately(Rectangle::RotateVector({1, 0}, 90), {0, -1}));
    EXPECT_EQ(Rectangle::RotateVector({1, 0}, -90), Vec2(1, 0));
}
