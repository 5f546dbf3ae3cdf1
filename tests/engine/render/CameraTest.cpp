/*
 * Checks the camera's conversions between screen, viewport and world, and which layers it draws.
 * The first test works with numbers alone, taking points there and back; the second draws
 * overlapping squares and looks at the colour in the middle.
 */
#include "Stage.h"

namespace engine
{

using CameraSpace = Stage;

TEST_F(CameraSpace, ScreenViewportAndWorldAgreeUnderZoomAndRoll)
{
    Screen::SetSize(400, 200);
    camera->Owner().SetPosition({3, -2, -10});
    camera->Owner().SetEuler({0, 0, 90});
    // Half the height of the view in world units: 200 pixels show 5 units, so a unit is 40 pixels
    // and the width shows 10 units.
    camera->orthographicSize = 2.5f;

    // Rolled a quarter turn to the left, the camera shows what lies to its right at the bottom of the screen, and what
    // lies above it at the right.
    EXPECT_TRUE(Approximately(Vec2(camera->WorldToViewportPoint({3 + 2.5f, -2, 0})), {0.5f, 0}));
    // Five units up is half the view's width, which the roll turns into 200 pixels to the right of
    // the centre at 200.
    EXPECT_TRUE(Approximately(Vec2(camera->WorldToScreenPoint({3, -2 + 5, 0})), {400, 100}));
    // The z of 10 is the distance from the camera at z = -10, so these points land on the world
    // plane z = 0. The last one lies off the screen, as conversions must not clamp.
    const Vec3 screenPoints[] = {{0, 0, 10}, {400, 200, 10}, {123, 45, 10}, {-50, 300, 10}};
    for (const Vec3& screen : screenPoints)
    {
        const Vec3 world = camera->ScreenToWorldPoint(screen);
        EXPECT_LT(glm::distance(camera->WorldToScreenPoint(world), screen), 0.001f);
        EXPECT_LT(glm::distance(camera->ViewportToScreenPoint(camera->ScreenToViewportPoint(screen)), screen), 0.001f);
        EXPECT_LT(glm::distance(camera->ViewportToWorldPoint(camera->ScreenToViewportPoint(screen)), world), 0.001f);
    }
    // Zooming out doubles the world under the same pixels.
    const Vec3 corner = camera->ScreenToWorldPoint(Vec3(400, 200, 10));
    camera->orthographicSize = 5;
    // Zoom scales about the camera's position, so that is subtracted before the offsets are
    // compared.
    EXPECT_TRUE(Approximately(camera->ScreenToWorldPoint(Vec3(400, 200, 10)) - Vec3(3, -2, 0), (corner - Vec3(3, -2, 0)) * 2.0f));

    const auto [origin, direction] = camera->ScreenPointToRay({200, 100});
    EXPECT_TRUE(Approximately(Vec2(origin), {3, -2}));
    EXPECT_TRUE(Approximately(direction, {0, 0, 1}));
}

TEST_F(CameraSpace, ACameraDrawsOnlyTheLayersItIsGiven)
{
    const auto floor = Square(red);
    floor->Owner().SetLayer(LayerByName("Background"));
    const auto figure = Square(green, {0, 0, -1});
    figure->Owner().SetLayer(LayerByName("Characters"));
    EXPECT_THAT(At(0, 0), Shows(green));
    camera->SetCullingLayers({"Background", "Light"});
    EXPECT_THAT(At(0, 0), Shows(red));
    EXPECT_TRUE(camera->Sees(LayerByName("Light")));
    EXPECT_FALSE(camera->Sees(LayerByName("Default")));
    // An empty list means no layers, not all of them, which leaves the black background.
    camera->SetCullingLayers({});
    EXPECT_THAT(At(0, 0), Shows(black));
}

}
