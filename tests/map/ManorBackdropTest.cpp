#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Support.h"

#include <cstdlib>

using namespace engine;

namespace
{

constexpr int pictureWidth = 640;
constexpr int pictureHeight = 360;

Bitmap Drawn(const std::vector<AssetRef<Sprite>>& sprites)
{
    const auto holder = SceneObject::Create("Backdrop");
    for (const auto& sprite : sprites)
    {
        const auto renderer = SceneObject::Create("Part", holder)->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
    }
    Bitmap picture = Screen::Capture();
    DestroyImmediate(holder);
    return picture;
}

struct Difference
{
    int pixels = 0;
    int mostSteps = 0;
};

Difference Compare(const Bitmap& one, const Bitmap& other)
{
    Difference difference;
    for (std::size_t at = 0; at < one.bytes.size(); at += 4)
    {
        int steps = 0;
        for (std::size_t channel = 0; channel < 4; ++channel)
            steps = std::max(steps, std::abs(one.bytes[at + channel] - other.bytes[at + channel]));
        difference.pixels += steps > 0;
        difference.mostSteps = std::max(difference.mostSteps, steps);
    }
    return difference;
}

}

TEST(ManorBackdrop, ItsTilesDrawTheVeryPixelsOfTheWholePictureAcrossTheirSeams)
{
    const auto atlas = Assets::Find<SpriteAtlas>("map/manor_backdrop");
    ASSERT_TRUE(atlas);
    const auto whole = atlas->GetSprite("manor_backdrop");
    std::vector<AssetRef<Sprite>> tiles;
    for (const auto& sprite : atlas->sprites)
        if (sprite != whole)
            tiles.push_back(sprite);
    ASSERT_TRUE(whole);
    ASSERT_GE(tiles.size(), 4u);

    // The view is centred on the corner where the first tile meets three others, so that two seams cross it.
    const Rect first = Rect::Between(-tiles[0]->pivot() * tiles[0]->size(), (1.0f - tiles[0]->pivot()) * tiles[0]->size());
    Screen::SetSize(pictureWidth, pictureHeight);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Owner().SetPosition({first.Max().x, first.Min().y, -10});
    const float texelsToAUnit = whole->pixelsPerUnit();
    // Magnified as at the map's usual zoom, minified but reading the whole level, and reading the half-size level.
    for (const float texelsToAPixel : {0.4f, 1.2f, 2.0f})
    {
        camera->orthographicSize = texelsToAPixel * pictureHeight / texelsToAUnit / 2;
        const Difference difference = Compare(Drawn({whole}), Drawn(tiles));
        // A seam that filtered against a copy of its own edge would be a line of pixels, and a tile whose smaller levels
        // began off the grid would shift every pixel read from them.
        EXPECT_EQ(difference.pixels, 0) << texelsToAPixel << " texels to a pixel: off by as much as " << difference.mostSteps;
    }
}
