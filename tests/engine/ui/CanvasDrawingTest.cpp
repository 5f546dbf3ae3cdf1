/*
 * Each drawing test builds a canvas from JSON, changes elements found by name, then compares
 * single pixels of the captured screen with the colour that should be there. Points are given in
 * canvas units from the middle, so the same expectations hold at several screen sizes. The sizes
 * and positions are chosen so that each point falls clearly inside or outside a shape. The last
 * test draws nothing to compare and instead checks the conversions between rectangles, canvas and
 * cameras.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestCanvas.h"

#include <fmt/format.h>

using namespace engine;
using namespace support;

namespace
{

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

// Compares the channel that is furthest off. The tolerance of 0.02 is about 5 steps of 255, room
// for the rounding of blended colours; alpha is not compared.
MATCHER_P(Shows, wanted, "")
{
    const Color off = arg - wanted;
    *result_listener << "shows (" << arg.r << ", " << arg.g << ", " << arg.b << ")";
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.02f;
}

/// A square of white, or of a white disc on clear when round.
AssetRef<Sprite> WhiteSprite(bool round = false)
{
    constexpr int side = 128;
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            // Measured from the pixel's centre, hence the half. The corner pixel (0, 0) is 63.5
            // off both ways, about 89.8 in all and beyond the radius of 64, so it is clear in a
            // round sprite; (0, 64) is about 63.5 off and white.
            const float off = glm::length(Vec2(x, y) + 0.5f - side / 2.0f);
            bitmap.SetPixel(x, y, round && off > side / 2.0f ? Color::Clear() : Color::White());
        }
    return Sprite::Create(Texture::FromBitmap(bitmap), {0, 0, side, side});
}

/// What the screen shows at a point of the canvas, in its units from its middle.
Color AtCanvas(const Ref<SceneObject>& canvas, Vec2 point)
{
    // Goes from the canvas to the world and on to the screen, so the caller need not know the
    // canvas scale. Tests change an element and call this again without a Loop::Step between, so
    // they count on the capture showing the present state.
    const Vec2i pixel(Camera::main()->WorldToScreenPoint(canvas->TransformPoint(Vec3(point, 0))));
    return Screen::Capture().GetPixel(pixel.x, pixel.y);
}

std::string Panel(const std::string& name, Color color, Vec2 size, Vec2 position = {})
{
    // Gives one JSON member without a comma, so callers join panels themselves. Doubled braces are
    // fmt's way to write a single one. Channels must lie from 0 to 1 to give two hex digits each:
    // red becomes "#ff0000".
    return fmt::format(R"("{}": {{"components": {{"RectTransform": {{"size": [{}, {}], "position": [{}, {}]}},
        "Image": {{"color": "#{:02x}{:02x}{:02x}"}}}}}})",
                       name, size.x, size.y, position.x, position.y, static_cast<int>(color.r * 255),
                       static_cast<int>(color.g * 255), static_cast<int>(color.b * 255));
}

void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

}

TEST(Grayscale, TakesImagesTextsAndSpritesPartOrAllOfTheWayToTheirGrey)
{
    const auto canvas = ShowCanvas(Panel("Half", red, {200, 200}, {-400, 0}) + "," + Panel("Whole", red, {200, 200}) + "," +
                                   R"("Label": {"components": {"RectTransform": {"size": [400, 400], "position": [400, 0]},
                                       "Text": {"text": "<color=#ff0000>I</color>", "fontSize": 400, "grayscale": 1}}})");
    At<Image>("Half")->grayscale = 0.5f;
    At<Image>("Whole")->grayscale = 1;
    const auto sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite = WhiteSprite();
    sprite->color = red;
    // On a screen of 1920 by 1080 this is 360 above the middle, the point (0, 360) read below,
    // clear of the panels that reach up to 100.
    sprite->Owner().SetPosition(Camera::main()->ScreenToWorldPoint(Vec2(960, 900)));
    sprite->material = Material::Create(Shader::Grayscale);
    sprite->OwnMaterial().SetFloat("_Amount", 0.25f);

    // The grey that full red turns into. Half of the way there is about (0.65, 0.15, 0.15), a
    // quarter about (0.82, 0.07, 0.07).
    constexpr float redGrey = 0.299f;
    EXPECT_THAT(AtCanvas(canvas, {-400, 0}), Shows(Lerp(red, Color(redGrey, redGrey, redGrey), 0.5f)));
    EXPECT_THAT(AtCanvas(canvas, {0, 0}), Shows(Color(redGrey, redGrey, redGrey)));
    EXPECT_THAT(AtCanvas(canvas, {400, 0}), Shows(Color(redGrey, redGrey, redGrey)));
    EXPECT_THAT(AtCanvas(canvas, {0, 360}), Shows(Lerp(red, Color(redGrey, redGrey, redGrey), 0.25f)));

    // The material still asks for 0.25, so full grey shows that the renderer's own value wins
    // here.
    sprite->grayscale = 1;
    EXPECT_THAT(AtCanvas(canvas, {0, 360}), Shows(Color(redGrey, redGrey, redGrey))) << "the greater of the two holds";
    At<Image>("Half")->grayscale = 0;
    EXPECT_THAT(AtCanvas(canvas, {-400, 0}), Shows(red));
}

TEST(Mask, AnInvertedOneCoversAllButItsShapeUntilTheShapeShrinksToAPoint)
{
    // Iris is a hole of radius 200 around x = 200. Its image is disabled and so not drawn itself,
    // but its sprite still shapes the mask. The black Cover reaches 4000 to each side, past the
    // canvas edges. After follows Iris and is drawn over the black.
    const auto canvas = ShowCanvas(Panel("Ground", Color::White(), {1920, 1080}) + "," + R"(
        "Iris": {"components": {"RectTransform": {"size": [400, 400], "position": [200, 0]},
                                "Image": {"enabled": false}, "Mask": {"inverted": true}},
                 "children": {"Cover": {"components": {"RectTransform": {"size": [8000, 8000]}, "Image": {"color": "#000000"}}}}},)" +
                                   Panel("After", green, {100, 100}, {-700, 300}));
    At<Image>("Iris")->sprite = WhiteSprite(true);
    Loop::Step();

    const auto white = Color::White();
    const auto black = Color::Black();
    EXPECT_THAT(AtCanvas(canvas, {200, 0}), Shows(white));
    EXPECT_THAT(AtCanvas(canvas, {380, 0}), Shows(white));
    // The point is 170 off the centre both ways, within the 400 square but about 240 away, beyond
    // the radius of 200.
    EXPECT_THAT(AtCanvas(canvas, {370, 170}), Shows(black)) << "a corner of the rectangle is outside the circle";
    EXPECT_THAT(AtCanvas(canvas, {-300, 0}), Shows(black));
    EXPECT_THAT(AtCanvas(canvas, {-700, 300}), Shows(green)) << "what follows the mask is not masked";

    const auto iris = At<RectTransform>("Iris");
    // The radius is now 20, so a point 40 from the centre is covered.
    iris->SetSizeDelta({40, 40});
    EXPECT_THAT(AtCanvas(canvas, {200, 0}), Shows(white));
    EXPECT_THAT(AtCanvas(canvas, {240, 0}), Shows(black));
    // With no size there is no hole left, and the cover must show even at the centre instead of
    // the mask being dropped.
    iris->SetSizeDelta({0, 0});
    EXPECT_THAT(AtCanvas(canvas, {200, 0}), Shows(black));
    EXPECT_THAT(AtCanvas(canvas, {-700, 300}), Shows(green));
}

TEST(CanvasRenderers, ParticlesAndTrailsSortAmongTheCanvasElementsAndFollowItsScale)
{
    // Back spans -500 to 500 across and Front 0 to 500, with the effects between them in order.
    // The group's alpha of 0.5 must reach both renderers, hence half green over red. The long
    // lifetime and trail time keep the particle and the trail alive through all the steps.
    const auto canvas = ShowCanvas(Panel("Back", red, {1000, 600}) + "," + R"(
        "Effects": {"components": {"RectTransform": {}, "CanvasGroup": {"alpha": 0.5}}, "children": {
            "Sparks": {"components": {"RectTransform": {}, "CanvasRenderers": {},
                "ParticleSystem": {"playOnAwake": false, "lifetime": 100, "size": 400, "startColor": "#00ff00",
                                   "sortingLayer": "Loading"}}},
            "Trail": {"components": {"RectTransform": {"position": [-450, -250]}, "CanvasRenderers": {},
                "TrailRenderer": {"width": 40, "scaling": "Hierarchy", "time": 100, "startColor": "#00ff00",
                                  "endColor": "#00ff00"}}}}},)" +
                                   Panel("Front", blue, {500, 600}, {250, 0}));
    const auto sparks = At<ParticleSystem>("Sparks");
    sparks->sprite = WhiteSprite();
    sparks->Emit(1);
    const auto trail = At<RectTransform>("Trail");
    // Ten positions from -450 to 450, with a step after each so that the trail can record it.
    for (float x = -450; x <= 450; x += 100)
    {
        trail->SetAnchoredPosition({x, -250});
        Loop::Step();
    }

    const Color halfGreenOverRed = Lerp(red, green, 0.5f);
    for (const Vec2i& screen : {Vec2i(1920, 1080), Vec2i(960, 540)})
    {
        // The particle and the trail were made at the earlier size and must follow the canvas to
        // half its scale. The step lets the canvas take up the new size before anything is read.
        Screen::SetSize(screen.x, screen.y);
        Loop::Step();
        EXPECT_THAT(AtCanvas(canvas, {-100, 0}), Shows(halfGreenOverRed)) << screen.x;
        // The particle is a square of 400 around the middle, so 190 is just inside it and 210 just
        // outside.
        EXPECT_THAT(AtCanvas(canvas, {-190, 190}), Shows(halfGreenOverRed)) << screen.x;
        EXPECT_THAT(AtCanvas(canvas, {-210, 0}), Shows(red)) << screen.x;
        // The particle reaches to 200 here, yet Front hides it: its place in the canvas decides,
        // not its sorting layer "Loading".
        EXPECT_THAT(AtCanvas(canvas, {100, 0}), Shows(blue)) << screen.x;

        // Halfway along, the trail has tapered to some 18 units across.
        EXPECT_THAT(AtCanvas(canvas, {-50, -245}), Shows(halfGreenOverRed)) << screen.x;
        // The trail runs along y = -250 and is about 9 to each side here, so the point 5 off is
        // green and this one, 20 off, is not.
        EXPECT_THAT(AtCanvas(canvas, {-50, -230}), Shows(red)) << screen.x;
        EXPECT_THAT(AtCanvas(canvas, {100, -250}), Shows(blue)) << screen.x;
    }
}

TEST(RectTransform, WorldCornersGoOverToAnotherRectangleAndBackUnderAScaledCanvas)
{
    Screen::SetSize(1280, 720);
    const auto canvas = ShowCanvas(R"(
        "Frame": {"scale": 2, "components": {"RectTransform": {"size": [600, 400], "position": [-200, 100]}}, "children": {
            "Badge": {"components": {"RectTransform": {"anchor": "TopLeft", "size": [120, 80], "position": [30, -20],
                                                       "pivot": [0.25, 0.75]}}}}},
        "Shelf": {"scale": 0.5, "components": {"RectTransform": {"size": [300, 300], "position": [300, -100]}}, "children": {
            "Copy": {"components": {"RectTransform": {"anchor": "Stretch", "pivot": [0, 1]}}}}})");
    // A resize to another aspect after the canvas was built, so the conversions have to work with
    // the new scale.
    Screen::SetSize(1000, 700);
    Loop::Step();

    const auto badge = At<RectTransform>("Badge");
    const auto copy = At<RectTransform>("Copy");
    const auto corners = badge->GetWorldCorners();
    // Two opposite corners are enough to place the copy, though its anchor, pivot and parent scale
    // differ from the badge's; the loop checks that the other two follow.
    copy->SetWorldCorners(corners[0], corners[2]);
    for (int i = 0; i < 4; ++i)
        ExpectNear(copy->GetWorldCorners().at(i), corners.at(i));
    EXPECT_LT(glm::distance(badge->AnchoredPositionAt(badge->Owner().Position()), badge->anchoredPosition()), 0.01f);
    // The badge's 120 by 80 under a scale of 2 covers 240 by 160, so the copy under 0.5 has to be
    // 480 by 320.
    EXPECT_LT(glm::distance(copy->size() * 0.5f, badge->size() * 2.0f), 0.01f);

    const auto map = SceneObject::Create("Map camera")->AddComponent<Camera>();
    map->orthographicSize = 12;
    map->Owner().SetPosition({40, -7, -10});
    const Vec3 figure(43, -5, 0);
    const auto onCanvas = canvas->GetComponent<Canvas>();
    const Vec3 over = onCanvas->PointOver(figure, *map);
    // The two points lie in different places of the world, so they are compared on the screen,
    // where both cameras must show them at the same spot.
    EXPECT_EQ(Vec2(Camera::main()->WorldToScreenPoint(over)), Vec2(map->WorldToScreenPoint(figure)));
    // PointUnder undoes PointOver, back to the figure's own depth of 0.
    ExpectNear(onCanvas->PointUnder(over, *map), figure);
}
