#include "engine/render/Bitmap.h"
#include "engine/render/Stage.h"

namespace engine
{
namespace
{

/// A floor of small squares that stays, and one square that moves over it.
class StillPart : public Stage
{
protected:
    StillPart()
    {
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
            {
                auto tile = Square((x + y) % 2 ? red : blue, {-0.875f + 0.25f * x, -0.875f + 0.25f * y, 1});
                tile->Owner().SetLocalScale(Vec3(0.25f));
                floor.push_back(tile);
            }
        walker = Square(green, {0, 0, 0});
        walker->Owner().SetLocalScale(Vec3(0.3f));
    }

    std::vector<Ref<SpriteRenderer>> floor;
    Ref<SpriteRenderer> walker;
};

TEST_F(StillPart, WhatStandsStillIsDrawnFromItsCopyToTheSamePixelsAndAChangeUnderTheMoverShowsAtOnce)
{
    const Bitmap first = Screen::Capture();
    for (int frame = 1; frame <= 4; ++frame)
    {
        walker->Owner().SetLocalPosition({0.1f * static_cast<float>(frame), 0, 0});
        Screen::Capture();
    }
    walker->Owner().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(Screen::Capture().bytes, first.bytes) << "the copy of the floor gives the very pixels of drawing it";

    floor.front()->color = green;
    walker->Owner().SetLocalPosition({0.5f, 0, 0});
    EXPECT_THAT(At(-0.875f, -0.875f), Shows(green)) << "the floor's first square has turned green";
    floor.front()->color = blue;
    walker->Owner().SetLocalPosition({0, 0, 0});
    Screen::Capture();
    EXPECT_EQ(Screen::Capture().bytes, first.bytes);
}

TEST_F(StillPart, AFloorThatMovesAsOneIsScrolledWhileItMovesAndDrawnExactlyOnceItStops)
{
    // One renderer of many tiles, larger than the view, so that no part of it leaves the view; the walker has a picture of
    // its own, so that it is drawn apart. A hundred pixels to the unit.
    for (const auto& tile : floor)
        tile->Owner().SetActive(false);
    const auto ground = Add<SpriteRenderer>({0, 0, 1});
    ground->sprite = Stripes({red, blue, green});
    ground->drawMode = SpriteDrawMode::Tiled;
    ground->size = {6, 6};
    walker->sprite = Stripes({white});
    // Within a pixel and a half of where one stripe meets the next.
    const auto nearAnEdge = [](float x) { return std::abs(x * 3 - std::round(x * 3)) < 0.045f; };

    // A glide of whole pixels, then one of a pixel and a third.
    for (const Vec3& step : {Vec3(0.03f, -0.02f, 0), Vec3(0.0133f, -0.0067f, 0)})
    {
        const bool whole = step.x == 0.03f;
        SCOPED_TRACE(whole ? "whole pixels" : "parts of a pixel");
        Screen::Capture();
        for (int glide = 1; glide <= 3; ++glide)
        {
            Bitmap scrolled;
            for (int frame = 1; frame <= 8; ++frame)
            {
                camera->Owner().SetLocalPosition(camera->Owner().LocalPosition() + step);
                walker->Owner().SetLocalPosition(camera->Owner().LocalPosition() + Vec3(0.01f * static_cast<float>(frame), 0, 0));
                scrolled = Screen::Capture();
            }
            // The same scene again stands still, and is drawn as it lies.
            const Bitmap exact = Screen::Capture();
            for (int y = 0; y < exact.height; ++y)
                for (int x = 0; x < exact.width; ++x)
                {
                    const Vec3 world = camera->ScreenToWorldPoint({x + 0.5f, y + 0.5f, 0});
                    // Half a pixel off, a pixel on a stripe's edge may take its colour from the other side.
                    if (!whole && nearAnEdge(world.x))
                        continue;
                    ASSERT_THAT(scrolled.GetPixel(x, y), Shows(exact.GetPixel(x, y))) << x << ", " << y << " in glide " << glide;
                }
        }
        // Standing still, the picture is the one drawn afresh.
        const Bitmap stopped = Screen::Capture();
        ground->color = green;
        Screen::Capture();
        ground->color = white;
        EXPECT_EQ(Screen::Capture().bytes, stopped.bytes);
    }
}

}
}
