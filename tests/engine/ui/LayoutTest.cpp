/*
 * Checks where rectangles end up and which pixels the canvases draw. Layout tests compare
 * positions and sizes with values worked out by hand from anchors, padding and spacing. Drawing
 * tests capture the screen and read single pixels, chosen so that a wrong fill, mask or sorting
 * order changes their colour.
 */
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/TestCanvas.h"

using namespace engine;
using namespace support;

namespace
{

// Compares by distance, not axis by axis. Positions with three coordinates lose their depth on the
// way in, so only x and y count.
void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_LT(glm::distance(actual, expected), 0.01f)
        << actual.x << ", " << actual.y << " is not " << expected.x << ", " << expected.y;
}

}

TEST(Canvas, KeepsTheReferenceInViewAndCornersInTheirCorners)
{
    const auto canvas = ShowCanvas(R"("Corner": {"components": {"RectTransform": {"anchor": "TopRight"}}})");
    // The smaller of the two screen ratios to 1920x1080 sets the scale. For 1024x768 these are
    // 0.533 and 0.711, so the canvas is 1920 wide and 768 / 0.533 = 1440 high; for 1680x720 the
    // height decides and the width grows to 2520.
    for (const auto& [screen, expected] :
         {std::pair<Vec2i, Vec2>{{1024, 768}, {1920, 1440}}, {{1280, 720}, {1920, 1080}}, {{1680, 720}, {2520, 1080}}})
    {
        Screen::SetSize(screen.x, screen.y);
        // The camera's view changes in each pass too, so the corner is right only if the canvas
        // follows both screen and camera.
        Camera::main()->orthographicSize += 1;
        Loop::Step();
        ExpectNear(canvas->GetComponent<RectTransform>()->size(), expected);
        ExpectNear(FindObject("Corner")->Position(), Camera::main()->viewRect().Max());
    }
}

TEST(RectTransform, AMoveOfTheObjectHoldsThroughResizingCopyingAndReparenting)
{
    const auto canvas = ShowCanvas(R"("Panel": {"components": {"RectTransform": {"size": [400, 200], "position": [100, 0]}},
        "children": {"Pin": {"components": {"RectTransform": {"anchor": "Left", "position": [10, 5]}}}}})");
    const auto pin = At<RectTransform>("Pin");
    ExpectNear(pin->Owner().LocalPosition(), {-190, 5});

    // Moving the object rewrites its anchored position: the panel's left edge is at -200, so -150
    // lies 50 to the right of it. The later steps rely on that 50 being kept.
    pin->Owner().SetLocalPosition({-150, 0, 0});
    ExpectNear(pin->anchoredPosition(), {50, 0});
    // The left edge moves out to -300, and 50 from there is -250.
    At<RectTransform>("Panel")->SetSizeDelta({600, 200});
    ExpectNear(pin->Owner().LocalPosition(), {-250, 0});

    // Under the 1920 wide canvas the same 50 counts from -960, which gives -910.
    const auto copy = Instantiate(pin, canvas);
    ExpectNear(copy->Owner().LocalPosition(), {-910, 0});
    copy->Owner().SetParent(FindObject("Panel"), SceneObject::Keep::Local);
    ExpectNear(copy->Owner().LocalPosition(), {-250, 0});

    // Without Keep::Local the pin stays where it is in the world: the panel's 100 plus -250 is
    // -150, and the anchored position becomes -150 + 960 = 810.
    pin->Owner().SetParent(canvas);
    ExpectNear(pin->Owner().LocalPosition(), {-150, 0});
    ExpectNear(pin->anchoredPosition(), {810, 0});
}

TEST(Layout, AFittedColumnGrowsWithItsWrappedTextAndSkipsHiddenRows)
{
    // The second padding number is the bottom and the fourth the top, 5 and 15 here. Hidden is 500
    // high and must add neither its height nor a second gap of 10.
    ShowCanvas(R"("Column": {"components": {"RectTransform": {"size": [300, 0]}, "ContentSizeFitter": {"fitHeight": true},
            "VerticalLayoutGroup": {"spacing": 10, "padding": [20, 5, 20, 15], "controlChildWidth": true, "controlChildHeight": true}},
        "children": {"Words": {"components": {"Text": {"text": "One"}}},
                     "Hidden": {"active": false, "components": {"RectTransform": {"size": 500}}},
                     "Foot": {"components": {"RectTransform": {"size": 40}}}}})");
    const float line = At<RectTransform>("Words")->size().y;
    ExpectNear(At<RectTransform>("Column")->size(), {300, 15 + line + 10 + 40 + 5});

    At<Text>("Words")->text = "So many words that they cannot stay on one line";
    Loop::Step();
    const Vec2 words = At<RectTransform>("Words")->size();
    EXPECT_EQ(words.x, 260);
    EXPECT_GT(words.y, 2 * line);
    // Positions are those of the middle: 150 is 20 of padding plus half of the 260 inner width,
    // and the last 20 is half of Foot's height.
    ExpectNear(At<RectTransform>("Foot")->anchoredPosition(), {150, -(15 + words.y + 10 + 20)});
}

TEST(Layout, AGridFillsRowsAndCentresTheWhole)
{
    const std::string cell = R"({"components": {"RectTransform": {}}})";
    ShowCanvas(R"("Grid": {"components": {"RectTransform": {"size": [250, 400]}, "GridLayoutGroup": {"spacing": 20}},
        "children": {"A": )" +
               cell + R"(, "B": )" + cell + R"(, "C": )" + cell + "}}");
    // Two cells of 100 with a gap of 20 take 220 of the 250, and a third would need 340, so C
    // starts a new row. The 220 square block is centred, putting the cell middles at 60 either
    // side.
    ExpectNear(FindObject("B")->LocalPosition(), {60, 60});
    ExpectNear(FindObject("C")->LocalPosition(), {-60, -60});
}

TEST(Canvas, DrawsFillsMasksAndGroups)
{
    ShowCanvas(R"(
        "Pie": {"components": {"RectTransform": {"position": [-400, 0], "size": 200}, "Image": {"fillAmount": 0.7, "fillMethod": "Clockwise"}}},
        "Bar": {"components": {"RectTransform": {"position": [400, 0], "size": 200}, "Image": {"fillAmount": 0.25}}},
        "Hole": {"components": {"RectTransform": {"size": 100}, "RectMask": {}, "CanvasGroup": {"alpha": 0.5}},
                 "children": {"Big": {"components": {"RectTransform": {"size": 300}, "Image": {}}}}})");
    const Bitmap picture = Screen::Capture();
    // Points are offsets from the middle of the screen. The pie runs clockwise from the top
    // through 252 degrees, so its lower left is lit at 225 and dark just before 270. The bar spans
    // 300 to 500 and a quarter of it ends at 350, between the samples at 340 and 360.
    const std::pair<Vec2i, float> expected[] = {{{-350, 50}, 1}, {{-350, -50}, 1}, {{-450, -50}, 1},
                                                {{-480, -5}, 0}, {{-450, 50}, 0},  {{340, 0}, 1},
                                                {{360, 0}, 0},   {{0, 0}, 0.5f},   {{100, 0}, 0}};
    for (const auto& [point, brightness] : expected)
        EXPECT_NEAR(picture.GetPixel(960 + point.x, 540 + point.y).r, brightness, 0.02f) << point.x << ", " << point.y;
}

TEST(Canvas, AnOverlayCoversHigherCanvasesAndAMaskTakesItsImagesShape)
{
    // The mask's image is disabled, so it is not drawn but still gives its shape. At 90, 90 the
    // point is inside the 200 square yet outside the rounded sprite, and High shows through.
    ShowCanvas(R"(
        "Overlay": {"components": {"Canvas": {"renderMode": "ScreenSpaceOverlay"}, "RectTransform": {"size": 200},
                                   "Image": {"enabled": false, "sprite": "firstrun_ui/button_round"}, "Mask": {}},
                    "children": {"Red": {"components": {"RectTransform": {"size": 400}, "Image": {"color": "#ff0000"}}}}},
        "High": {"components": {"Canvas": {"sortingOrder": 9}, "RectTransform": {"size": 400}, "Image": {"color": "#0000ff"}}})");
    const Bitmap picture = Screen::Capture();
    EXPECT_EQ(picture.GetPixel(960, 540), (Color{1, 0, 0}));
    EXPECT_EQ(picture.GetPixel(960 + 90, 540 + 90), (Color{0, 0, 1}));
    EXPECT_EQ(EventSystem::Raycast({960, 540}), FindObject("Red"));
}

TEST(Canvas, SharesItsCameraSpaceWithTheWorldSoASpriteCanLieBetweenTwoPanels)
{
    const auto canvas = ShowCanvas(R"(
        "Back": {"components": {"RectTransform": {"size": 400}, "Image": {"color": "#0000ff"}}},
        "Front": {"components": {"Canvas": {"sortingOrder": 2}, "RectTransform": {"position": [100, 0], "size": 200},
                                 "Image": {"color": "#ff0000"}}})");
    const auto spark = SceneObject::Create("Spark")->AddComponent<SpriteRenderer>();
    spark->sprite = Sprite::Create(Texture::FromBitmap(Bitmap(100, 100, Color::White())), {0, 0, 100, 100});
    spark->color = {0, 1, 0};
    spark->sortingLayer = "UI";
    spark->sortingOrder = 1;
    spark->Owner().SetPosition(FindObject("Back")->Position() + Vec3(0, 0, 1));
    // The canvas's world scale turns the sprite's size into canvas units, so that it can be
    // sampled against the panels.
    spark->Owner().SetLocalScale(Vec3(200 * canvas->WorldScale().x));

    const Bitmap picture = Screen::Capture();
    const Vec2 centre = Camera::main()->WorldToScreenPoint(spark->Owner().Position());
    const auto at = [&](float dx) { return picture.GetPixel(static_cast<int>(centre.x + dx), static_cast<int>(centre.y)); };
    EXPECT_EQ(at(-150), (Color{0, 0, 1})) << "the back panel";
    EXPECT_EQ(at(-60), (Color{0, 1, 0})) << "the sprite over the back panel, though farther away";
    EXPECT_EQ(at(60), (Color{1, 0, 0})) << "the front panel over the sprite";
    spark->sortingOrder = -1;
    EXPECT_EQ(Screen::Capture().GetPixel(static_cast<int>(centre.x - 60), static_cast<int>(centre.y)), (Color{0, 0, 1}));
}
