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

}
}
