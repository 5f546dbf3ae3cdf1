/*
 * Draws small scenes and compares single pixels, whole pictures and draw call counts with values
 * worked out by hand. Tests of scene objects build them on the Stage fixture and read the screen
 * back through At, which captures anew at each call, so a change to a renderer shows in the very
 * next expectation. Tests of batching and of nested masks skip the scene: they fill a DrawList
 * directly, wrap it in a Texture and read its pixels. In many tests the steps build on one
 * another, so a later expectation relies on settings left by earlier ones.
 */
#include "Stage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/backend/GraphicsDevice.h"

namespace engine
{

using Drawing = Stage;

// The changes climb the sorting rules from the weakest up: the place in the tree while all else is
// equal, then depth, then order, then layer. Both squares cover the centre, so the colour there
// names the winner.
TEST_F(Drawing, GoesByLayerThenOrderThenDepthThenTheTree)
{
    const auto first = Square(red, {0, 0, 5});
    const auto second = Square(green, {0, 0, 5});
    EXPECT_THAT(At(0, 0), Shows(green));
    // Smaller z is nearer, and a lead of 0.00001 is enough to bring the first square to the front.
    first->Owner().SetPosition({0, 0, 4.99999f});
    EXPECT_THAT(At(0, 0), Shows(red));
    second->sortingOrder = 1;
    EXPECT_THAT(At(0, 0), Shows(green));
    // The first square still has the lower order, so only the layer can lift it over the second.
    first->sortingLayer = "Effects";
    EXPECT_THAT(At(0, 0), Shows(red));
    first->SetEnabled(false);
    EXPECT_THAT(At(0, 0), Shows(green));
    // A scale of zero leaves the square no area, so the background shows though its renderer is
    // still enabled.
    second->Owner().SetLocalScale(Vec3(0));
    EXPECT_THAT(At(0, 0), Shows(black));
}

// The order 9 counts only among the group's own children. Against the rest of the scene the
// group's own order stands, so green at 1 covers both children until the group rises to 2; then
// red, ahead of blue inside the group, is on top.
TEST_F(Drawing, AGroupSortsAsOneItem)
{
    const auto group = Add<SortingGroup>();
    Square(red, {}, group->OwnerRef())->sortingOrder = 9;
    Square(blue, {}, group->OwnerRef());
    Square(green)->sortingOrder = 1;
    EXPECT_THAT(At(0, 0), Shows(green));
    group->sortingOrder = 2;
    EXPECT_THAT(At(0, 0), Shows(red));
}

TEST_F(Drawing, MaterialsColourAndBlendInOneDrawCall)
{
    // Worked for a texture of {0.8, 0.2, 0} on a ground of {0, 0, 0.5}. The doubled tint turns 0.8
    // into 1.6, which is cut to 1 before blending: at half alpha red becomes 1 * 0.5 = 0.5, not
    // 0.8, and the ground keeps 0.5 * 0.5 = 0.25 of blue. Grayscale weighs the channels: 0.299 *
    // 0.8 + 0.587 * 0.2 = 0.357.
    const struct
    {
        Shader shader;
        Color tint;
        Color shown;
    } cases[] = {
        {Shader::Plain, {1, 1, 1, 0.5f}, {0.4f, 0.1f, 0.25f}},
        {Shader::DoubledTint, {0.5f, 0.5f, 0.5f}, {0.8f, 0.2f, 0}},
        {Shader::DoubledTint, white, {1, 0.4f, 0}},
        {Shader::DoubledTint, {1, 1, 1, 0.5f}, {0.5f, 0.2f, 0.25f}},
        {Shader::Additive, white, {0.8f, 0.2f, 0.5f}},
        {Shader::Grayscale, white, {0.357f, 0.357f, 0.357f}},
    };
    const auto orange = Stripes({{0.8f, 0.2f, 0}});
    camera->backgroundColor = {0, 0, 0.5f};
    // This square touches the tested one only at a corner and keeps its default material, so the
    // count below tells whether the material under test can share a call with ordinary sprites.
    Square(white, {1, 1, 0})->sprite = orange;
    const auto square = Square(white);
    square->sprite = orange;
    for (const auto& [shader, tint, shown] : cases)
    {
        square->material = Material::Create(shader);
        square->color = tint;
        EXPECT_THAT(At(0, 0), Shows(shown));
        EXPECT_EQ(Screen::CountDrawCalls(), shader == Shader::Grayscale ? 2 : 1);
    }
}

// A quad may join an earlier call of its page when nothing drawn in between overlaps it, since
// drawing it sooner then changes no pixel. Count and colours are checked together, because merging
// too much would lower the count and spoil the colours.
TEST_F(Drawing, PicturesOfAPageDrawnInTurnsWithAnothersShareADrawCallWhereNothingDrawnBetweenMeetsThem)
{
    // The cases hold bare pointers to these textures, so the references have to live until the
    // lists are drawn.
    const AssetRef<Texture> reds = Texture::FromBitmap(Bitmap(1, 1, red));
    const AssetRef<Texture> blues = Texture::FromBitmap(Bitmap(1, 1, blue));
    // Squares 20 pixels high across the middle of a picture of 100, each from its left edge and so wide, in this order.
    struct Square
    {
        const Texture* page;
        float left;
        float width;
    };
    // In "the third over the second", red at 35 to 55 overlaps blue at 25 to 45, so it cannot go
    // back to the first call and opens a third; the last blue, clear of it at 75, still joins the
    // second. In "the last over the first", blue at 10 to 30 covers red at 0 to 20, but the blue
    // call already follows the red one, so two calls are enough.
    const struct
    {
        const char* name;
        std::vector<Square> squares;
        /// The picture filled green after the first square.
        bool filled;
        int drawCalls;
        std::vector<std::pair<int, Color>> shown;
    } cases[] = {
        {"apart",
         {{reds.get(), 0, 20}, {blues.get(), 25, 20}, {reds.get(), 50, 20}, {blues.get(), 75, 20}},
         false,
         2,
         {{10, red}, {35, blue}, {60, red}, {85, blue}}},
        {"the third over the second",
         {{reds.get(), 0, 20}, {blues.get(), 25, 20}, {reds.get(), 35, 20}, {blues.get(), 75, 20}},
         false,
         3,
         {{10, red}, {30, blue}, {40, red}, {85, blue}}},
        {"the last over the first",
         {{reds.get(), 0, 20}, {blues.get(), 25, 20}, {reds.get(), 50, 20}, {blues.get(), 10, 20}},
         false,
         2,
         {{5, red}, {15, blue}, {35, blue}, {60, red}}},
        {"a fill between",
         {{reds.get(), 0, 20}, {blues.get(), 25, 20}, {reds.get(), 50, 20}},
         true,
         3,
         {{10, green}, {35, blue}, {60, red}}},
    };
    for (const auto& [name, squares, filled, drawCalls, shown] : cases)
    {
        const auto list = std::make_shared<DrawList>();
        list->SetView(Rect{0, 0, 100, 100});
        for (const auto& [page, left, width] : squares)
        {
            Mesh square;
            square.AddQuad({left, 40, width, 20}, {0, 0, 1, 1});
            list->Add(square, Mat4(1), {.texture = page});
            // Compares addresses, not pages: the binding names the member inside the vector, so
            // this holds for the first square alone, though the third has the same page pointer. A
            // later red square that joined the first one's call would vanish under the fill.
            if (filled && &page == &squares.front().page)
                list->Fill(green);
        }
        EXPECT_EQ(list->drawCalls(), drawCalls) << name;
        const Bitmap picture = Texture(100, 100, list).ReadPixels();
        for (const auto& [x, color] : shown)
            EXPECT_THAT(picture.GetPixel(x, 50), Shows(color)) << name << " at " << x;
    }
}

// Overlap is judged by the pieces' shapes, not by their boxes. Each diamond reaches 14 from its
// middle, so two of them meet when their middles are less than 28 apart in x and y added up. {50,
// 50} and {75, 75} are 50 apart although their boxes share 61 to 64; {62, 62} is only 24 away, so
// that red has to be drawn after the blue.
TEST_F(Drawing, PiecesThatMeetCornerToCornerOrAMaskBetweenThemLeaveAPageItsDrawCall)
{
    const AssetRef<Texture> reds = Texture::FromBitmap(Bitmap(1, 1, red));
    const AssetRef<Texture> blues = Texture::FromBitmap(Bitmap(1, 1, blue));
    constexpr Color clear{0, 0, 0, 0};
    // Diamonds 28 pixels across, red, blue and red in this order, with a sprite mask (a square away from them all) written
    // after the first where asked; the boxes of the last two meet in each case.
    const struct
    {
        const char* name;
        Vec2 blue;
        Vec2 lastRed;
        bool masked;
        // The mask takes a call itself, so a masked case expects one more than the same places
        // without it: 3 instead of 2, and 4 instead of 3.
        int drawCalls;
        std::vector<std::pair<Vec2, Color>> shown;
    } cases[] = {
        {"corner to corner",
         {50, 50},
         {75, 75},
         false,
         2,
         {{{20, 20}, red}, {{50, 50}, blue}, {{75, 75}, red}, {{62, 62}, clear}}},
        {"corner to corner the other way", {50, 50}, {75, 25}, false, 2, {{{50, 50}, blue}, {{75, 25}, red}, {{62, 38}, clear}}},
        {"over one another", {50, 50}, {62, 62}, false, 3, {{{50, 50}, blue}, {{58, 58}, red}, {{62, 62}, red}}},
        {"a mask between", {50, 50}, {75, 75}, true, 3, {{{20, 20}, red}, {{50, 50}, blue}, {{75, 75}, red}}},
        {"a mask between, over one another", {50, 50}, {62, 62}, true, 4, {{{58, 58}, red}}},
    };
    const auto diamond = [](Vec2 middle) {
        Mesh mesh;
        constexpr float half = 14;
        mesh.AddQuad(
            {{middle.x, middle.y - half, 0}, {0, 0}, Color::White()}, {{middle.x + half, middle.y, 0}, {1, 0}, Color::White()},
            {{middle.x, middle.y + half, 0}, {1, 1}, Color::White()}, {{middle.x - half, middle.y, 0}, {0, 1}, Color::White()});
        return mesh;
    };
    for (const auto& [name, blueAt, lastRedAt, masked, drawCalls, shown] : cases)
    {
        const auto list = std::make_shared<DrawList>();
        list->SetView(Rect{0, 0, 100, 100});
        list->Add(diamond({20, 20}), Mat4(1), {.texture = reds.get()});
        if (masked)
        {
            Mesh square;
            square.AddQuad({5, 80, 10, 10}, {0, 0, 1, 1});
            // Written between the diamonds, so the last red has to be moved back across the mask
            // as well as across the blue. No diamond asks to be masked, so the move changes none
            // of them.
            list->AddSpriteMask(square, Mat4(1), blues.get(), 0.5f);
        }
        list->Add(diamond(blueAt), Mat4(1), {.texture = blues.get()});
        list->Add(diamond(lastRedAt), Mat4(1), {.texture = reds.get()});
        EXPECT_EQ(list->drawCalls(), drawCalls) << name;
        const Bitmap picture = Texture(100, 100, list).ReadPixels();
        for (const auto& [at, color] : shown)
            EXPECT_THAT(picture.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)), Shows(color))
                << name << " at " << at.x << ", " << at.y;
    }
}

namespace
{

/// A green diamond on a transparent square, and its hull.
AssetRef<Sprite> Diamond()
{
    Bitmap bitmap(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (std::abs(x - 49.5f) + std::abs(y - 49.5f) < 40)
                bitmap.SetPixel(x, y, {0.2f, 0.8f, 0.3f, 0.9f});
    auto diamond = Sprite::Create(Texture::FromBitmap(bitmap), {0, 0, 100, 100});
    // The corners are fractions of the sprite and enclose half its area. They reach 50 pixels from
    // the middle while the painted pixels stay within 40, so trimming to the hull cuts off nothing
    // visible.
    diamond->SetHull({{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}});
    return diamond;
}

/// The picture, and how much of the screen its triangles cover (masks' included).
std::pair<Bitmap, float> PictureAndCover()
{
    DrawList list;
    // Record yields the triangles and Capture below the pixels of one and the same scene, as
    // nothing changes between the two calls.
    Screen::Record(list);
    float covered = 0;
    const auto& points = list.points();
    // Testing i + 2 skips an incomplete last triangle and also holds for an empty list, where
    // size() - 2 would wrap round.
    for (std::size_t i = 0; i + 2 < list.indices().size(); i += 3)
    {
        const Vec2 a = points[list.indices()[i]].position;
        const Vec2 b = points[list.indices()[i + 1]].position;
        const Vec2 c = points[list.indices()[i + 2]].position;
        // The cross product is twice the triangle's area, with a sign that depends on its winding,
        // and the screen measures two units by two: hence the absolute value and the divisions by
        // 2 and 4. A square of one unit adds 2 * 0.5 / 4 = 0.25. Overlapping triangles are each
        // counted in full.
        covered += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2 / 4;
    }
    return {Screen::Capture(), covered};
}

}

TEST_F(Drawing, ATightCameraDrawsASpritesHullAloneAndTheSamePixels)
{
    // Only the diamond is drawn, though the square is sent.
    const auto diamond = Diamond();
    camera->backgroundColor = {0.3f, 0, 0.4f};
    const auto shown = Square(white, {0.3f, -0.2f, 0});
    shown->sprite = diamond;
    const auto masked = Square(white, {-0.5f, 0.5f, 0});
    masked->sprite = diamond;
    masked->material = Material::Create(Shader::Plain);
    // This mask is white throughout and hides nothing, yet a square that has one stays whole under
    // the tight camera; only the other square becomes a diamond.
    masked->OwnMaterial().alphaMask = Stripes({white});

    // Two squares of a quarter of the screen each, or a square and a diamond.
    const auto [whole, wholeCovers] = PictureAndCover();
    camera->tightSprites = true;
    const auto [tight, tightCovers] = PictureAndCover();
    EXPECT_FLOAT_EQ(wholeCovers, 0.5f);
    // A quarter of the screen for the whole square and an eighth for the diamond.
    EXPECT_FLOAT_EQ(tightCovers, 0.375f);
    // Without this check two empty pictures would pass the comparison below.
    EXPECT_THAT(At(0.3f, -0.2f), testing::Not(Shows(camera->backgroundColor)));
    // ASSERT stops at the first pixel that differs, where EXPECT could report 40,000 of them.
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x)
            ASSERT_THAT(tight.GetPixel(x, y), Shows(whole.GetPixel(x, y))) << x << ", " << y;
}

TEST_F(Drawing, ATightCameraDrawsParticlesAndSpriteMasksAsTheirHullsAndTheSamePixels)
{
    // Turned, overlapping, translucent clouds of diamonds, some masked by a diamond mask over a red square; and a cut
    // sprite sheet, whose tiles have no hull of their own, drawn whole either way.
    const auto diamond = Diamond();
    camera->backgroundColor = {0.3f, 0, 0.4f};
    const auto system = [&] {
        const auto made = Add<ParticleSystem>();
        // Only the particles emitted by hand may appear, or the covers would not add up.
        made->playOnAwake = false;
        made->space = ParticleSystem::Space::World;
        made->sprite = diamond;
        return made;
    };
    const auto clouds = system();
    const auto masked = system();
    masked->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    const auto sheet = system();
    sheet->tiles = {2, 2};
    const struct
    {
        Ref<ParticleSystem> emitter;
        Vec3 position;
        float size;
        // Turning a particle leaves its area as it was, so only the sizes enter the sum below.
        float rotation;
        float alpha;
    } particles[] = {{clouds, {-0.4f, -0.3f, 0}, 1.1f, 0, 1},     {clouds, {-0.1f, -0.45f, 0}, 0.8f, 33, 0.5f},
                     {clouds, {0.55f, 0.6f, 0}, 0.9f, -71, 0.7f}, {masked, {0.45f, -0.4f, 0}, 1.2f, 20, 0.6f},
                     {masked, {0.1f, -0.1f, 0}, 0.7f, 0, 1},      {sheet, {-0.6f, 0.5f, 0}, 0.6f, 45, 1}};
    for (const auto& [emitter, position, size, rotation, alpha] : particles)
    {
        Particle particle;
        particle.position = position;
        particle.size = size;
        particle.rotation = rotation;
        particle.color = white.WithAlpha(alpha);
        particle.startLifetime = particle.remainingLifetime = 100;
        emitter->Emit(particle);
    }
    const auto mask = Add<SpriteMask>({0.4f, -0.3f, 0});
    mask->sprite = diamond;
    Square(red, {0.4f, -0.3f, 0})->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

    const auto [whole, wholeCovers] = PictureAndCover();
    camera->tightSprites = true;
    const auto [tight, tightCovers] = PictureAndCover();
    // The mask and five particles become diamonds, half their squares: the sheet's tile and the red square stay whole.
    const float halved = (1 + 1.1f * 1.1f + 0.8f * 0.8f + 0.9f * 0.9f + 1.2f * 1.2f + 0.7f * 0.7f) / 4 / 2;
    // The sum is 1 + 1.21 + 0.64 + 0.81 + 1.44 + 0.49 = 5.59, which over the screen's 4 square
    // units and halved gives 0.69875. Triangles count in full even where they reach past the
    // screen's edge, as those of the particle of size 1.2 do.
    EXPECT_NEAR(wholeCovers - tightCovers, halved, 1e-4f);
    EXPECT_THAT(At(0.4f, -0.3f), testing::Not(Shows(camera->backgroundColor)));
    EXPECT_THAT(At(-0.4f, -0.3f), testing::Not(Shows(camera->backgroundColor)));
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x)
            ASSERT_THAT(tight.GetPixel(x, y), Shows(whole.GetPixel(x, y))) << x << ", " << y;
}

TEST_F(Drawing, ARenderersOwnMaterialLeavesTheSharedOneAlone)
{
    const auto left = Square(white, {-0.5f, 0, 0});
    // Both squares get the same shared material, so a change that went into it would turn the
    // right one red as well.
    Square(white, {0.5f, 0, 0})->material = left->material = Material::Create(Shader::Plain);
    left->OwnMaterial().SetColor("_Color", red);
    // The red set just before has to survive this second call, so both calls must reach the same
    // own material. The stripes split the square at x = -0.5, opaque to the left and clear to the
    // right.
    left->OwnMaterial().alphaMask = Stripes({white, Color::Clear()});
    EXPECT_THAT(At(-0.75f, 0), Shows(red));
    EXPECT_THAT(At(-0.25f, 0), Shows(black));
    EXPECT_THAT(At(0.75f, 0), Shows(white));
}

TEST_F(Drawing, SpritesFlipSliceTileAndAreCut)
{
    const auto square = Square(white);
    const auto stripes = Stripes({red, green, white, blue});
    square->sprite = stripes;
    square->flipX = true;
    // Red is the first stripe, so blue near the left edge means that the picture is mirrored.
    EXPECT_THAT(At(-0.4f, 0), Shows(blue));

    square->flipX = false;
    // The cut keeps 25 of 100 pixels, so the square shrinks to a quarter of a unit and ends at
    // 0.125; the sample at 0.2 lies outside it.
    square->sprite = stripes->Cut({25, 0, 25, 100});
    EXPECT_THAT(At(0, 0), Shows(green));
    EXPECT_THAT(At(0.2f, 0), Shows(black));

    // Borders of 25 pixels keep the red and blue stripes a quarter of a unit wide at the ends of a
    // sprite two units wide. Sliced, the 1.5 units between are stretched: green from -0.75 to 0,
    // white from 0 to 0.75. Tiled, green and white repeat every half unit, so -0.4 falls in the
    // white of the first tile and -0.1 in the green of the second.
    square->sprite = Sprite::Create(stripes->texture(), stripes->rect(), Vec2(0.5f), 100, {25, 0, 25, 0});
    square->size = {2, 1};
    square->drawMode = SpriteDrawMode::Sliced;
    EXPECT_THAT(At(-0.8f, 0), Shows(red));
    EXPECT_THAT(At(-0.4f, 0), Shows(green));
    square->drawMode = SpriteDrawMode::Tiled;
    EXPECT_THAT(At(-0.4f, 0), Shows(white));
    EXPECT_THAT(At(-0.1f, 0), Shows(green));
    EXPECT_THAT(At(0.8f, 0), Shows(blue));
}

TEST_F(Drawing, SpriteMasksKeepToTheirCutOffRangeAndGroup)
{
    const auto square = Square(red);
    square->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    // Samples the middle of each half, where the mask added below has an opaque stripe and one of
    // alpha 0.3.
    const auto showsLeftAndRight = [&] { return std::pair(At(-0.25f, 0).r > 0.5f, At(0.25f, 0).r > 0.5f); };
    // With no mask in the scene nothing lies inside one, so the square is hidden whole.
    EXPECT_EQ(showsLeftAndRight(), std::pair(false, false));

    const auto mask = Add<SpriteMask>();
    mask->sprite = Stripes({white, white.WithAlpha(0.3f)});
    // The cut-off that a mask starts with lets even an alpha of 0.3 count as inside.
    EXPECT_EQ(showsLeftAndRight(), std::pair(true, true));
    mask->alphaCutoff = 0.5f;
    EXPECT_EQ(showsLeftAndRight(), std::pair(true, false));
    square->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    EXPECT_EQ(showsLeftAndRight(), std::pair(false, true));

    mask->isCustomRangeActive = true;
    mask->backSortingLayer = "Mark";
    mask->frontSortingLayer = "Effects";
    // The square's layer is outside the range from Mark to Effects, so the mask does not reach it,
    // and a square shown outside masks then shows whole. Gems lies within the range and brings the
    // cut back.
    EXPECT_EQ(showsLeftAndRight(), std::pair(true, true));
    square->sortingLayer = "Gems";
    EXPECT_EQ(showsLeftAndRight(), std::pair(false, true));
    // A mask in a sorting group acts only within that group, and the square is not part of it.
    mask->Owner().AddComponent<SortingGroup>();
    EXPECT_EQ(showsLeftAndRight(), std::pair(true, true));
}

TEST_F(Drawing, APictureWhoseMaskNothingIsDrawnThroughLeavesNoShapeForTheNextMaskedOne)
{
    const auto square = Square(red);
    const auto mask = Add<SpriteMask>();
    mask->sprite = Stripes({white, white.WithAlpha(0.3f)});
    mask->alphaCutoff = 0.5f;
    const auto showsLeftAndRight = [&] { return std::pair(At(-0.25f, 0).r > 0.5f, At(0.25f, 0).r > 0.5f); };
    // Drawn whole, and kept from one reading to the next.
    for (const bool whole : {true, false})
    {
        GraphicsDevice::current().SetReadingsDrawnWhole(whole);
        // The pass before leaves the mask mirrored, so each pass first turns it back.
        mask->Owner().SetLocalScale({1, 1, 1});
        square->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        EXPECT_EQ(showsLeftAndRight(), std::pair(true, false)) << whole;
        // The mask, mirrored, is still there, but nothing is drawn through it.
        mask->Owner().SetLocalScale({-1, 1, 1});
        square->maskInteraction = SpriteMaskInteraction::None;
        EXPECT_EQ(showsLeftAndRight(), std::pair(true, true)) << whole;
        // Drawn through it again, the square shows only where the mirrored mask is, none of the shape it had before.
        square->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        EXPECT_EQ(showsLeftAndRight(), std::pair(false, true)) << whole;
    }
    // The setting belongs to the current device, not to the fixture, so it is turned off for
    // whatever runs next. A failed EXPECT above does not keep the test from getting here.
    GraphicsDevice::current().SetReadingsDrawnWhole(false);
}

TEST_F(Drawing, MasksAndClipsNestAndAreUndone)
{
    const auto list = std::make_shared<DrawList>();
    const auto quad = [](Rect area) {
        Mesh mesh;
        mesh.AddQuad(area, {0, 0, 1, 1});
        return mesh;
    };
    const Rect all{0, 0, 5, 1};
    list->SetView(all);
    list->Add(quad(all), Mat4(1), {.tint = white});
    list->PushClip({1, 0, 4, 1});
    list->Add(quad(all), Mat4(1), {.tint = blue});
    list->PushMask(quad({0, 0, 4, 1}), Mat4(1), nullptr);
    // Nested masks intersect: 0 to 3 and 3 to 4 leave pixel 3 alone for the red.
    list->PushMask(quad({3, 0, 2, 1}), Mat4(1), nullptr);
    list->Add(quad(all), Mat4(1), {.tint = red});
    list->PopMask();
    // With the inner mask undone the outer one still holds, so the green reaches pixels 2 and 3
    // but not 4.
    list->Add(quad({2, 0, 3, 1}), Mat4(1), {.tint = green.WithAlpha(0.5f)});
    list->PopMask();
    list->PopClip();

    const Bitmap picture = Texture(5, 1, list).ReadPixels();
    // Pixel 0 lies outside the clip, 1 has only the blue, 2 is half green over blue, 3 half green
    // over red, and 4 is beyond the outer mask.
    const Color shown[] = {white, blue, {0, 0.5f, 0.5f}, {0.5f, 0.5f, 0}, blue};
    for (int x = 0; x < 5; ++x)
        EXPECT_THAT(picture.GetPixel(x, 0), Shows(shown[x])) << x;
}

TEST_F(Drawing, AnInvertedMaskShowsAllButItsShapeAndNestsBothWays)
{
    const auto list = std::make_shared<DrawList>();
    const auto quad = [](Rect area) {
        Mesh mesh;
        mesh.AddQuad(area, {0, 0, 1, 1});
        return mesh;
    };
    const Rect all{0, 0, 6, 1};
    list->SetView(all);
    list->Add(quad(all), Mat4(1), {.tint = white});
    list->PushMask(quad({0, 0, 5, 1}), Mat4(1), nullptr);
    // The last argument inverts the mask: it takes pixels 1 and 2 out of the 0 to 4 that the outer
    // mask allows and leaves 0, 3 and 4 for the red.
    list->PushMask(quad({1, 0, 2, 1}), Mat4(1), nullptr, 0.5f, true);
    list->Add(quad(all), Mat4(1), {.tint = red});
    // A plain mask inside the inverted one narrows the rest to 3 and 4; pixel 5 is still barred by
    // the outermost.
    list->PushMask(quad({3, 0, 3, 1}), Mat4(1), nullptr);
    list->Add(quad(all), Mat4(1), {.tint = blue});
    list->PopMask();
    list->PopMask();
    // Both inner masks are undone, so the green covers 0 to 4 again. A shape left behind by the
    // inverted one would show as plain white at 1 and 2.
    list->Add(quad(all), Mat4(1), {.tint = green.WithAlpha(0.5f)});
    list->PopMask();

    const Bitmap picture = Texture(6, 1, list).ReadPixels();
    const Color shown[] = {{0.5f, 0.5f, 0}, {0.5f, 1, 0.5f}, {0.5f, 1, 0.5f}, {0, 0.5f, 0.5f}, {0, 0.5f, 0.5f}, white};
    for (int x = 0; x < 6; ++x)
        EXPECT_THAT(picture.GetPixel(x, 0), Shows(shown[x])) << x;
}

TEST_F(Drawing, APhotographKeepsItsLayerAsItWasOnATransparentGround)
{
    const int layer = LayerByName("Screenshot");
    const auto subject = Square(red.WithAlpha(0.5f), {0.5f, 0.5f, 0});
    subject->Owner().SetLayer(layer);
    // Not on the photographed layer: it must be missing from the photograph, yet show through its
    // clear ground on the screen later.
    Square(green, {-0.5f, -0.5f, 0})->sortingOrder = -1;

    const auto captor = Add<Camera>();
    captor->CopyFrom(*camera);
    captor->cullingMask = 1u << layer;
    captor->targetTexture = std::make_shared<RenderTarget>(200, 200);
    captor->Render();
    const auto photograph = captor->targetTexture->Snapshot();
    // The subject must be gone before the next Render, which empties the target. The snapshot
    // taken earlier then shows it only if it has pixels of its own.
    DestroyImmediate(subject->OwnerRef());
    captor->Render();

    const Bitmap saved = Bitmap::Decode(photograph->ReadPixels().EncodeToPng());
    // World {0.5, 0.5} is pixel {150, 150}. The colour comes back as full red at half alpha, not
    // darkened by that alpha, even after a trip through PNG.
    EXPECT_THAT(saved.GetPixel(150, 150), Shows(red.WithAlpha(0.5f)));
    EXPECT_THAT(saved.GetPixel(50, 50), Shows(Color::Clear()));

    // 200 pixels make two units, so the photograph fills the screen exactly.
    Square(white)->sprite = Sprite::Create(photograph, {0, 0, 200, 200});
    EXPECT_THAT(At(0.5f, 0.5f), Shows(Color{0.5f, 0, 0}));
    EXPECT_THAT(At(-0.5f, -0.5f), Shows(green));

    // In a larger window its edges are as sharp as ever.
    Screen::SetSize(800, 800);
    // A unit now spans 400 pixels, so the subject's left edge at x = 0 falls between columns 399
    // and 400. One pixel of the photograph covers four by four here, and smoothing would blend the
    // two columns.
    EXPECT_THAT(Screen::Capture().GetPixel(400, 600), Shows(Color{0.5f, 0, 0}));
    EXPECT_THAT(Screen::Capture().GetPixel(399, 600), Shows(black));
}

TEST_F(Drawing, ACamerasPicturePassesThroughItsMaterials)
{
    Square(blue);
    // The materials run in this order, each on the picture left by the one before: the silhouette
    // turns the blue square white, the outline adds a red rim of 10 pixels, from 0.5 to 0.6, and
    // the blur works on both.
    camera->postMaterials = {Material::Create(Shader::Silhouette), Material::Create(Shader::Outline),
                             Material::Create(Shader::Blur)};
    camera->postMaterials[1]->color = red;
    camera->postMaterials[1]->SetFloat("_Radius", 10);
    EXPECT_THAT(At(0, 0), Shows(white));
    // The middle of the rim, 5 pixels from either edge, where the blur has mixed in no noticeable
    // white or black.
    EXPECT_THAT(At(0.55f, 0), Shows(red));
    EXPECT_THAT(At(0.7f, 0), Shows(black));
}

TEST_F(Drawing, ACaptureIntoAKeptPictureServesItsMemoryAgainAndReadsEveryPixel)
{
    Square(red, {-1, 0, 0});
    // A picture of another size and kind is made over; one of the screen's size keeps its memory.
    Bitmap picture(3, 2, 1);
    Screen::Capture(picture);
    EXPECT_EQ(picture.bytes, Screen::Capture().bytes);
    EXPECT_EQ(picture.channels, 4);
    const std::uint8_t* memory = picture.bytes.data();
    Square(green, {1, 0, 0});
    // A byte that the capture failed to write would stay 7 and differ from the fresh capture
    // below.
    std::ranges::fill(picture.bytes, std::uint8_t{7});
    Screen::Capture(picture);
    EXPECT_EQ(picture.bytes.data(), memory);
    EXPECT_EQ(picture.bytes, Screen::Capture().bytes);
}

TEST_F(Drawing, AMovedAndTurnedCameraShowsPointsWhereItSays)
{
    Screen::SetSize(400, 200);
    camera->Owner().SetPosition({10, 0, -10});
    camera->Owner().SetEuler({0, 0, 90});
    Square(red, {10, 1.5f, 0});
    // The window shows four units by two, 100 pixels to a unit. Pixel 350 is 150 right of the
    // middle, so 1.5 units along the camera's right, which the quarter turn makes the world's up.
    // The z of 10 is the distance from the camera at -10 to the plane z = 0.
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(Vec3(350, 100, 10)), Vec3(10, 1.5f, 0)), 0.001f);
    EXPECT_THAT(At(10, 1.5f), Shows(red));
    // A picture turned the other way from the camera's own calculation would have the square here.
    EXPECT_THAT(At(10, -1.5f), Shows(black));
}

TEST_F(Drawing, ARendererIsVisibleWhileAnyOfItLiesInTheMainCamerasViewAndLayers)
{
    const auto square = Square(red);
    // The view ends one unit from the middle and the square reaches half a unit from its own, so
    // it leaves at 1.5; the samples at 1.45 and 1.55 lie just either side. Being further off in
    // depth does not hide it.
    const std::pair<Vec3, bool> places[] = {
        {{0, 0, 0}, true}, {{1.45f, 0, 0}, true}, {{1.55f, 0, 0}, false}, {{0, -1.45f, 3}, true}, {{-3, 3, 0}, false}};
    for (const auto& [place, visible] : places)
    {
        square->Owner().SetPosition(place);
        EXPECT_EQ(square->isVisible(), visible) << place.x << ", " << place.y;
    }
    // Back in the middle, so that only the layer can hide it.
    square->Owner().SetPosition({});
    camera->cullingMask = ~(1u << LayerByName("Screenshot"));
    square->Owner().SetLayer(LayerByName("Screenshot"));
    EXPECT_FALSE(square->isVisible());
    // Back on a layer that the camera draws, so that only the disabled renderer can hide it.
    square->Owner().SetLayer(0);
    square->SetEnabled(false);
    EXPECT_FALSE(square->isVisible());
}

TEST_F(Drawing, APageIsReadOnlyForAPictureAndADamagedOneIsNamed)
{
    Bitmap page(8, 16, blue);
    // The corner sprite's rect starts at row 0 and yet shows this pixel of row 15, so sprite files
    // count rows from the opposite edge to Bitmap.
    page.SetPixel(0, 15, red);
    // The sizes given beside the pages let sprites load and be counted without any pixels, so the
    // damaged page goes unnoticed until a picture is taken. At one pixel per unit the corner's
    // single pixel fills a whole unit.
    const auto pack =
        support::OpenPack("art", {{"good.png", page.EncodeToPng()},
                                  {"good.texture.json", R"({"size": [8, 16]})"},
                                  {"bad.png", "no picture"},
                                  {"bad.texture.json", R"({"size": [8, 16]})"},
                                  {"corner.sprite.json", R"({"texture": "good", "rect": [0, 0, 1, 1], "pixelsPerUnit": 1})"},
                                  {"torn.sprite.json", R"({"texture": "bad", "rect": [0, 0, 8, 8]})"}});
    Square(white)->sprite = pack->Load<Sprite>("corner");
    Square(white)->sprite = pack->Load<Sprite>("torn");

    // The watch has to start before the step and the count, since its empty text is the proof that
    // neither of them read the damaged page.
    const support::LogWatch log;
    Loop::Step();
    EXPECT_EQ(Screen::CountDrawCalls(), 2);
    EXPECT_EQ(log.text, "");
    // At captures the screen and so needs the pixels at last; the empty log is therefore checked
    // before it and the file's name after it.
    EXPECT_THAT(At(0, 0), Shows(red));
    EXPECT_THAT(log.text, testing::HasSubstr("art/bad.png"));
}

}
