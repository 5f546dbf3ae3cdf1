/*
 * Draws jointed figures made of plain coloured squares and checks the colour of the picture at
 * chosen points. A test loads a doll from a pack written in memory, turns it, moves its bones or
 * switches its parts, and then samples places where a single part decides the colour. Yaw picks
 * one of eight facings, five of them drawn and three mirrored from those, so many checks are made
 * once from each side. The last test draws nothing and looks at the errors a faulty pack reports.
 */
#include "engine/render/Stage.h"

#include "engine/figure/Dolls.h"
#include "engine/figure/Figure.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"

#include <fmt/format.h>

namespace engine
{
using namespace dolls;

namespace
{

class Figures : public Stage
{
protected:
    // With the feet at -0.5 the body covers x from -0.25 to 0.25 and y from -0.5 to 0. The leg
    // hangs from the body's top edge, 0.1 wide, down to -0.4. The sample points of the tests rest
    // on these numbers.
    Ref<Figure> Doll(Vec3 position = {0, -0.5f, 0})
    {
        const auto pack = support::OpenPack("dolls", DollFiles());
        const auto doll = Instantiate(pack->LoadOrThrow<SceneObject>("Doll"));
        doll->SetPosition(position);
        return doll->GetComponent<Figure>();
    }
};

}

TEST(Figure, ChoosesTheNearestFacingToItsYaw)
{
    // Each facing covers 45 degrees around its own direction, and a yaw right on a border goes to
    // the next one: 22.5 is already SW and 337.5 is S again. Yaws below zero or beyond a full turn
    // are wrapped, so 765 counts as 45.
    const std::pair<float, Facing> cases[] = {
        {0, Facing::S},       {22.4f, Facing::S},  {22.5f, Facing::SW}, {90, Facing::W},  {135, Facing::NW},
        {180, Facing::N},     {200, Facing::N},    {215, Facing::NE},   {270, Facing::E}, {315, Facing::SE},
        {337.4f, Facing::SE}, {337.5f, Facing::S}, {-10, Facing::S},    {-90, Facing::E}, {720 + 45, Facing::SW},
    };
    for (const auto& [yaw, facing] : cases)
        EXPECT_EQ(Figure::FacingFor(yaw), facing) << yaw;
    for (const auto& [shown, drawn] : {std::pair(Facing::SW, Facing::SE), {Facing::W, Facing::E}, {Facing::NW, Facing::NE}})
    {
        EXPECT_EQ(FigureRig::DrawnFor(shown), drawn);
        EXPECT_TRUE(FigureRig::IsMirrored(shown));
        EXPECT_FALSE(FigureRig::IsMirrored(drawn));
    }
}

TEST_F(Figures, MirrorsTheFacingsThatLookLeft)
{
    const auto doll = Doll();
    // 315 is SE, drawn with its marker on the right; 45 is SW, the same drawing mirrored, so the
    // marker must change sides.
    doll->SetYaw(315);
    EXPECT_THAT(At(0.4f, -0.25f), Shows(white));
    EXPECT_THAT(At(-0.4f, -0.25f), Shows(black));
    doll->SetYaw(45);
    EXPECT_THAT(At(0.4f, -0.25f), Shows(black));
    EXPECT_THAT(At(-0.4f, -0.25f), Shows(white));
    // Below the end of the leg, where the body itself is seen.
    EXPECT_THAT(At(0, -0.45f), Shows(red));
}

TEST_F(Figures, ALimbSwingsAndSpreadsAsSeenFromEachFacing)
{
    const auto doll = Doll();
    const auto leg = doll->Owner().Find("Hips/Leg");
    // Swung forward by 60 degrees, a leg of 0.4 reaches 0.35 ahead from the side and 0.2 down from the front.
    leg->SetLocalEuler({0, 0, 60});
    doll->SetYaw(270);
    EXPECT_THAT(At(0.3f, -0.2f), Shows(green));
    EXPECT_THAT(At(0, -0.45f), Shows(blue));
    doll->SetYaw(90);
    EXPECT_THAT(At(-0.3f, -0.2f), Shows(green)) << "forward is to the left when mirrored";
    doll->SetYaw(0);
    // Seen from the front the swung leg ends at -0.2, so green shows just under the hip and the
    // body's red at -0.25.
    EXPECT_THAT(At(0, -0.05f), Shows(green));
    EXPECT_THAT(At(0, -0.25f), Shows(red));
    // Swinging turns the leg about its joint and leaves the joint where it was, half a unit above
    // the feet.
    EXPECT_NEAR(doll->JointPosition("Leg").y, 0, 0.001f);

    // Past the level it points up, from the front as well.
    leg->SetLocalEuler({0, 0, 150});
    // The cosine of 150 degrees is negative, so the 0.4 of the leg reaches about 0.35 above the
    // hip instead of below it.
    EXPECT_THAT(At(0, 0.2f), Shows(green));

    // Spread sideways, it turns from the front, and from the back the other way, and shortens from the side.
    leg->SetLocalEuler({0, 90, 0});
    EXPECT_THAT(At(0.3f, 0), Shows(green));
    doll->SetYaw(180);
    EXPECT_THAT(At(-0.3f, 0), Shows(green));
    EXPECT_THAT(At(0.3f, 0), Shows(black));
    doll->SetYaw(270);
    EXPECT_THAT(At(0.3f, 0), Shows(black));
    // Spread by 90 degrees, the leg has no length left when seen from the side, and the body shows
    // where it used to hang.
    EXPECT_THAT(At(0, -0.2f), Shows(blue));
}

TEST_F(Figures, SwitchesPartsByNameInEveryFacing)
{
    // The two parts start hidden in different ways: the rig itself marks the staff as not shown,
    // while the template of the doll switches off the leg that the rig shows.
    const auto pack =
        support::OpenPack("dolls", DollFiles(DollRig(R"(, {"name": "Staff", "sprite": "dolls/yellow", "bone": "Hips",
        "at": [0.6, 0], "scale": [0.4, 2], "shown": false})"),
                                             R"(, "parts": {"Leg": false})"));
    const auto doll = Instantiate(pack->LoadOrThrow<SceneObject>("Doll"))->GetComponent<Figure>();
    doll->Owner().SetPosition({0, -0.5f, 0});
    // Level and pointing forward, the leg reaches x 0.4, so at 0.3 it is clear of the body, which
    // ends at 0.25.
    doll->Owner().Find("Hips/Leg")->SetLocalEuler({0, 0, 90});
    doll->SetYaw(270);
    EXPECT_THAT(At(0.6f, 0), Shows(black));
    EXPECT_THAT(At(0.3f, 0), Shows(black)) << "the template hides the leg";

    doll->SetPartShown("Staff", true);
    doll->SetPartShown("Leg", true);
    EXPECT_THAT(At(0.6f, 0), Shows(yellow));
    EXPECT_THAT(At(0.3f, 0), Shows(green));
    doll->SetYaw(90);
    // Switched on while facing E, the staff is there in the mirrored W as well: the switch belongs
    // to the name and not to one facing's part.
    EXPECT_THAT(At(-0.6f, 0), Shows(yellow));
    EXPECT_TRUE(doll->IsPartShown("Staff"));
    const auto copy = Instantiate(doll->OwnerRef())->GetComponent<Figure>();
    EXPECT_TRUE(copy->IsPartShown("Staff") && copy->IsPartShown("Leg")) << "a copy shows what its source showed";
    copy->Owner().SetActive(false);

    const support::LogWatch log;
    // A name the rig does not have is logged and does not throw. The watch has to exist before the
    // call to catch the message.
    doll->SetPartShown("Broom", true);
    EXPECT_THAT(log.text, testing::HasSubstr("\"Broom\""));
}

TEST_F(Figures, ALiquidIsDrawnUpToTheLevelItsValueSetsAndIsAsDrawnOnceHidden)
{
    // A bottle that fills from the bottom on the right, one drunk from on the left, and between the body and the first one
    // a bottle held upside down, poured out: each a unit tall, from -0.5 to 0.5.
    const auto pack = support::OpenPack(
        "dolls", DollFiles(DollRig(R"(, {"name": "Fill", "sprite": "dolls/yellow", "bone": "Hips", "at": [0.6, 0],
        "scale": [0.4, 2], "fill": {"by": "_Devider"}}, {"name": "Drink", "sprite": "dolls/white", "bone": "Hips",
        "at": [-0.6, 0], "scale": [0.4, 2], "fill": {"by": "_Devider", "from": 1, "to": 0}}, {"name": "Pour",
        "sprite": "dolls/white", "bone": "Hips", "at": [0.35, 0], "scale": [0.2, 2],
        "fill": {"by": "_Devider", "from": 0, "to": 1, "base": 1}})")));
    const auto doll = Instantiate(pack->LoadOrThrow<SceneObject>("Doll"))->GetComponent<Figure>();
    doll->Owner().SetPosition({0, -0.5f, 0});
    // Samples a bottle at four heights from the bottom up, with '#' where something is drawn. A
    // level of 0.2 lies at y -0.3, so a bottle filled that far from below reads "#...".
    const auto column = [this](float x) {
        std::string seen;
        for (const float y : {-0.4f, -0.1f, 0.1f, 0.4f})
            seen += testing::Value(At(x, y), Shows(black)) ? '.' : '#';
        return seen;
    };
    EXPECT_EQ(column(0.6f), "....") << "empty until it is filled";
    EXPECT_EQ(column(-0.6f), "####") << "full until it is drunk from";
    EXPECT_EQ(column(0.35f), "####");
    // At 0.2 the first bottle is filled to 0.2. The second runs from 1 to 0 and is therefore still
    // 0.8 full, up to y 0.3. The third has its base at the top, so it loses its lowest fifth and
    // keeps the rest.
    for (const auto& [value, filled, drunk, poured] :
         {std::tuple(0.5f, "##..", "##..", "..##"), {0.2f, "#...", "###.", ".###"}, {1.0f, "####", "....", "...."}})
    {
        for (const char* part : {"Fill", "Drink", "Pour"})
            doll->SetPartValue(part, "_Devider", value);
        EXPECT_EQ(column(0.6f), filled) << value;
        EXPECT_EQ(column(-0.6f), drunk) << value;
        EXPECT_EQ(column(0.35f), poured) << value << ": what is left rests at the top";
    }
    // The level cuts the part that carries it and nothing else: body and leg still cover the two
    // lower points, and above them there was never anything.
    EXPECT_EQ(column(0.0f), "##..") << "the body beside them is whole";
    EXPECT_FLOAT_EQ(doll->PartValue("Drink", "_Devider"), 1.0f);
    // Hiding a part drops the values set on it, so "Drink" is back at 0, which means full for it.
    // "Fill" was not hidden and keeps its 1.
    doll->SetPartShown("Drink", false);
    doll->SetPartShown("Drink", true);
    EXPECT_FLOAT_EQ(doll->PartValue("Drink", "_Devider"), 0.0f);
    EXPECT_EQ(column(-0.6f), "####") << "put away and taken out again, it is full";
    EXPECT_EQ(column(0.6f), "####");
}

TEST_F(Figures, APartOnABoneScaledToNothingIsLeftOutOfThePicture)
{
    const auto doll = Doll();
    const auto leg = doll->Owner().Find("Hips/Leg");
    // Records the screen's drawing without looking at pixels; three indices make one triangle.
    const auto trianglesDrawn = [] {
        DrawList list;
        Screen::Record(list);
        return list.indices().size() / 3;
    };
    const std::size_t withLeg = trianglesDrawn();
    // Closed as a mouth or an eyelid is at rest, the leg covers no pixel, and its triangles would only cost a batch.
    leg->SetLocalScale({1, 0, 1});
    EXPECT_LT(trianglesDrawn(), withLeg);
    EXPECT_THAT(At(0, -0.05f), Shows(red));
    leg->SetLocalScale({1, 1, 1});
    // Leaving the leg out is decided anew for each drawing, so it returns in full as soon as its
    // bone has a size again.
    EXPECT_EQ(trianglesDrawn(), withLeg);
    EXPECT_THAT(At(0, -0.05f), Shows(green));
}

TEST_F(Figures, ColoursAndFadesAsOnePicture)
{
    const auto doll = Doll();
    doll->Owner().Find("Hips/Leg")->SetLocalEuler({0, 0, 45});
    doll->SetYaw(270);
    // The leg leans forward at 45 degrees: the first point lies behind it on the bare body, the
    // second on the leg with the body underneath.
    const Vec2 bodyAlone{-0.15f, -0.4f};
    const Vec2 legOverBody{0.1f, -0.1f};
    EXPECT_THAT(At(bodyAlone.x, bodyAlone.y), Shows(blue));
    EXPECT_THAT(At(legOverBody.x, legOverBody.y), Shows(green));

    doll->color = {1, 0.5f, 0.5f, 1};
    // The figure's colour multiplies that of the part: blue times (1, 0.5, 0.5) leaves half the
    // blue, and green likewise half the green.
    EXPECT_THAT(At(bodyAlone.x, bodyAlone.y), Shows(Color{0, 0, 0.5f}));
    EXPECT_THAT(At(legOverBody.x, legOverBody.y), Shows(Color{0, 0.5f, 0}));

    // Half faded, the leg shows over black as if the body were not behind it: no inner edge shows through.
    doll->color = {1, 0.5f, 0.5f, 0.5f};
    EXPECT_THAT(At(bodyAlone.x, bodyAlone.y), Shows(Color{0, 0, 0.25f}));
    // Were the parts faded one by one, the body would shine through the leg and add 0.125 of blue
    // here.
    EXPECT_THAT(At(legOverBody.x, legOverBody.y), Shows(Color{0, 0.25f, 0}));
    EXPECT_THAT(At(0.6f, -0.4f), Shows(black));
    doll->color = {1, 1, 1, 0};
    EXPECT_THAT(At(bodyAlone.x, bodyAlone.y), Shows(black));
}

TEST_F(Figures, IsDrawnGreyAsOtherRenderersAreAndFadedAtThePixelsOfTheCameraThatDrawsIt)
{
    const auto doll = Doll();
    // Without the leg the point at the middle of the body shows plain blue, the colour of the
    // square it is compared with.
    doll->SetPartShown("Leg", false);
    doll->SetYaw(270);
    const auto square = Square(blue, {0.75f, 0.5f, 0});
    square->Owner().SetLocalScale({0.2f, 0.2f, 1});
    for (const float grey : {1.0f, 0.5f})
    {
        square->grayscale = doll->grayscale = grey;
        // The expected grey is read from the square's picture and not worked out here, so the
        // figure is held to whatever the other renderer does.
        const Color asTheSquare = At(0.75f, 0.5f);
        // Guards the comparison: if grayscale had no effect on either of them, the two would still
        // agree.
        EXPECT_NE(asTheSquare, blue);
        EXPECT_THAT(At(0, -0.25f), Shows(asTheSquare)) << grey;
        doll->color = Color::White().WithAlpha(0.5f);
        // Half faded over the black background, each channel is halved.
        const Color halfAsBright{asTheSquare.r / 2, asTheSquare.g / 2, asTheSquare.b / 2};
        EXPECT_THAT(At(0, -0.25f), Shows(halfAsBright)) << "faded, " << grey;
        doll->color = Color::White();
    }
    doll->grayscale = 0;

    // A camera eight times as close, whose pixels the main camera's do not share: the body's left edge, off the main
    // camera's grid, is as sharp in its picture when the figure fades as when it does not.
    doll->Owner().SetPosition({0.004f, -0.5f, 0});
    const auto close = Add<Camera>({-0.25f, -0.25f, 0});
    close->orthographicSize = 0.125f;
    // On a clear background the picture keeps the figure's own alpha, which the faded pixel is
    // checked for below.
    close->backgroundColor = Color::Clear();
    close->targetTexture = std::make_shared<RenderTarget>(200, 200);
    const auto row = [&] {
        close->Render();
        return close->targetTexture->Snapshot()->ReadPixels();
    };
    const Bitmap whole = row();
    // The body's left edge is at x -0.246, about three pixels right of the picture's middle. Pixel
    // 101 is thus just outside it and 130 well inside.
    EXPECT_THAT(whole.GetPixel(101, 100), Shows(Color::Clear()));
    EXPECT_THAT(whole.GetPixel(130, 100), Shows(blue));
    doll->color = Color::White().WithAlpha(0.5f);
    const Bitmap faded = row();
    EXPECT_THAT(faded.GetPixel(101, 100), Shows(Color::Clear()));
    EXPECT_THAT(faded.GetPixel(130, 100), Shows(blue.WithAlpha(0.5f)));
}

TEST(Figure, MistakesInItsDrawingAreNamedAtLoad)
{
    // Each pack has one mistake, paired with a word its message must hold: an unknown sprite, bone
    // or part, a fill on a part that has no name to set its value by, facings left out, and a
    // swinging joint that no facing has.
    const std::pair<std::map<std::string, std::string>, std::string> cases[] = {
        {DollFiles(DollRig(R"(, {"sprite": "dolls/purple", "bone": "Hips"})")), "purple"},
        {DollFiles(DollRig(R"(, {"sprite": "dolls/red", "bone": "Tail"})")), "\"Tail\""},
        {DollFiles(DollRig(), R"(, "parts": {"Broom": true})"), "\"Broom\""},
        {DollFiles(DollRig(R"(, {"sprite": "dolls/red", "bone": "Hips", "fill": {"by": "_Devider"}})")), "filled"},
        {DollFiles(R"({"facings": {"S": {"joints": {"Hips": [0, 0]}}}})"), "SE"},
        {DollFiles(R"({"swinging": ["Tail"], "facings": {"S": {}, "SE": {}, "E": {}, "NE": {}, "N": {}}})"), "\"Tail\""},
    };
    for (const auto& [files, named] : cases)
    {
        const auto errors = support::OpenPack("dolls", files)->Check();
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(named))) << named;
        // Every message also has to point to one of the doll's own files. This alone would hold
        // for an empty list, which the check before it rules out.
        EXPECT_THAT(errors, testing::Each(testing::HasSubstr("Doll."))) << named;
    }

    auto unknownBone = DollFiles(DollRig());
    // The rig is sound here but the template has no "Leg" child for its bone, so the single error
    // must name the template's file and not the rig's.
    unknownBone["Doll.template.json"] = R"({"components": {"Figure": {"rig": "dolls/Doll"}}, "children": {"Hips": {}}})";
    EXPECT_THAT(support::OpenPack("dolls", unknownBone)->Check(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("\"Leg\""), testing::HasSubstr("Doll.template.json"))));
}

}
