/*
 * Checks tile maps from the packed files to the pixels on the screen. Tests on the fixture pack
 * the bundle first and then look up "manor/Hall", whose layers become child objects found by layer
 * name; the tests of plain arithmetic use a bare grid and need no packing. One test draws the hall
 * and reads single pixels back, another packs a set of broken files and matches the packer's
 * complaints, and the last tries points against a collider shaped by a cabinet's picture.
 */
#include "engine/tilemap/Tilemap.h"
#include "PackedArea.h"
#include "engine/base/Fault.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/TilemapRenderer.h"

namespace engine
{
namespace
{

using Area = PackedArea;

// An empty cell gives an empty string, so a test can compare names without first asking whether a
// tile is there.
std::string NameOnCell(const Tilemap& tilemap, Vec2i cell)
{
    const auto tile = tilemap.GetTile(cell);
    return tile ? tile->name : "";
}

// No map stands behind it, so what the conversions and depths give depends on the cell asked for
// and on the owner's position, which the tests set through Owner().
Ref<Tilemap> EmptyGrid()
{
    return SceneObject::Create("Grid")->AddComponent<Tilemap>();
}

}

TEST_F(Area, KeepsTheEditorsLayersTilesAndLook)
{
    ASSERT_EQ(Pack(), "");
    const auto map = Assets::Find<TiledMap>("manor/Hall");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->cellStep, Tilemap::isometricStep);
    ASSERT_EQ(map->layers.size(), 2u);
    const TiledLayer& furniture = map->layers[1];
    EXPECT_EQ(furniture.name, "Furniture");
    EXPECT_EQ(furniture.properties.at("height"), "1");
    EXPECT_EQ(furniture.tint, Color(0xe0 / 255.0f, 0xe0 / 255.0f, 0xe0 / 255.0f));

    // The editor's column 2, row 1 is the cell (-1, -2): the map keeps its look, so cells run negative.
    const auto hall = Tilemap::CreateLayers(map);
    const auto floor = hall->Find("Floor")->GetComponent<Tilemap>();
    const auto cabinets = hall->Find("Furniture")->GetComponent<Tilemap>();
    // Column c and row r of the editor become the cell (-r, -c), and the floor alternates: cells
    // with an even x + y are light, those with an odd one dark.
    EXPECT_EQ(NameOnCell(*floor, {0, 0}), "floor_light");
    EXPECT_EQ(NameOnCell(*floor, {-1, -2}), "floor_dark");
    EXPECT_EQ(NameOnCell(*floor, {-1, 0}), "floor_dark");
    EXPECT_EQ(NameOnCell(*cabinets, {-2, -2}), "cabinet_red");
    EXPECT_EQ(NameOnCell(*cabinets, {-1, -1}), "cabinet_blue");
    EXPECT_FALSE(cabinets->HasTile({0, 0}));
    // The second pair is a size, not a far corner: from (-3, -3), 4 x 4 cells reach up to and
    // including (0, 0).
    EXPECT_EQ(floor->cellBounds(), (Tilemap::Bounds{{-3, -3}, {4, 4}}));
    EXPECT_EQ(cabinets->cellBounds(), (Tilemap::Bounds{{-2, -2}, {2, 2}}));
    EXPECT_EQ(hall->Find("Furniture")->GetComponent<TilemapRenderer>()->color, furniture.tint);

    // A template may name a layer; one that the map lacks is a mistake of the template.
    const auto named =
        Instantiate(support::LoadTemplate(R"({"components": {"Tilemap": {"map": "manor/Hall", "layer": "Furniture"}}})"));
    EXPECT_EQ(NameOnCell(*named->GetComponent<Tilemap>(), {-1, -1}), "cabinet_blue");
    // Loading the template already throws; nothing has to be instantiated for the mistake to show.
    EXPECT_THROW(support::LoadTemplate(R"({"components": {"Tilemap": {"map": "manor/Hall", "layer": "Attic"}}})"), ContentError);
}

TEST_F(Area, ATileChangesByNameAndACellKeepsItsColour)
{
    ASSERT_EQ(Pack(), "");
    const auto floor = Tilemap::CreateLayers(Assets::Find<TiledMap>("manor/Hall"))->Find("Floor")->GetComponent<Tilemap>();
    const Color dusk{0.4f, 0.4f, 0.6f};
    // The colour belongs to the cell and not to its tile, so it has to outlast the change of tile
    // on the next line, while the neighbour (-2, -3) stays white.
    floor->SetColor({-3, -3}, dusk);
    EXPECT_TRUE(floor->SetTile({-3, -3}, "cabinet_blue"));
    EXPECT_EQ(NameOnCell(*floor, {-3, -3}), "cabinet_blue");
    EXPECT_EQ(floor->GetColor({-3, -3}), dusk);
    EXPECT_EQ(floor->GetColor({-2, -3}), Color::White());
    // A name that no tile has gives false and leaves the cell as it was, instead of clearing it.
    EXPECT_FALSE(floor->SetTile({-3, -3}, "cabinet_green"));
    EXPECT_EQ(NameOnCell(*floor, {-3, -3}), "cabinet_blue");

    // One tile beyond the edge stretches the bounds over the gap: x from -3 to 4 is 8 cells, y
    // from -3 to 1 is 5. Clearing that tile has to shrink them again.
    floor->SetTile({4, 1}, floor->GetTile({0, 0}));
    EXPECT_EQ(floor->cellBounds(), (Tilemap::Bounds{{-3, -3}, {8, 5}}));
    // A null tile clears the cell. The pointer is typed to pick the form of SetTile that takes a
    // tile, not the one that takes a name.
    floor->SetTile({4, 1}, std::shared_ptr<const Tile>());
    EXPECT_EQ(floor->cellBounds(), (Tilemap::Bounds{{-3, -3}, {4, 4}}));
    // Goes back to the map's own tiles, dropping the cabinet set by name above.
    floor->Reload();
    EXPECT_EQ(NameOnCell(*floor, {-3, -3}), "floor_light");
}

TEST(Tilemap, CellsAndWorldPointsMeetOnTheDiamonds)
{
    const auto grid = EmptyGrid();
    // A position away from zero shows a conversion that forgets the owner. With it the middle of
    // cell (x, y) is (10 + 1.28 (x - y), 20 + 0.64 (x + y)): cell (-2, 3) gives 10 - 6.4 = 3.6 and
    // 20 + 0.64 = 20.64.
    grid->Owner().SetPosition({10, 20, 5});
    const struct
    {
        Vec2i cell;
        Vec2 middle;
    } cells[] = {{{0, 0}, {10, 20}},       {{1, 0}, {11.28f, 20.64f}}, {{0, 1}, {8.72f, 20.64f}},
                 {{-1, -1}, {10, 18.72f}}, {{-2, 3}, {3.6f, 20.64f}},  {{-7, -4}, {6.16f, 12.96f}}};
    for (const auto& [cell, middle] : cells)
    {
        EXPECT_TRUE(Approximately(Vec2(grid->CellToWorld(cell)), middle)) << cell.x << ", " << cell.y;
        EXPECT_EQ(grid->WorldToCell(Vec3(middle, 0)), cell);
        // Just inside the corners of the diamond, 2.56 wide and 1.28 high, the cell is still the same.
        for (const Vec2& corner : {Vec2(1.27f, 0), Vec2(-1.27f, 0), Vec2(0, 0.63f), Vec2(0, -0.63f)})
            EXPECT_EQ(grid->WorldToCell(Vec3(middle + corner, 0)), cell) << cell.x << ", " << cell.y;
        // Sub-cell (3x, 3y) is the middle of cell (x, y).
        EXPECT_TRUE(Approximately(Vec2(grid->SubCellToWorld(cell * 3)), middle));
        EXPECT_EQ(grid->WorldToSubCell(Vec3(middle, 0)), cell * 3);
    }
    // Past the lower right edge of cell (0, 0) lies cell (0, -1); past its lower left edge, cell (-1, 0).
    EXPECT_EQ(grid->WorldToCell({10.7f, 19.6f, 0}), Vec2i(0, -1));
    // The offset from the middle is (-0.7, -0.4), that is -0.547 and -0.625 half diamonds. Half
    // their sum is x = -0.586, half their difference y = -0.039, and the nearest whole cell is
    // (-1, 0).
    EXPECT_EQ(grid->WorldToCell({9.3f, 19.6f, 0}), Vec2i(-1, 0));
}

TEST(Tilemap, SubCellsBelongToTheirCellOnBothSidesOfZero)
{
    const struct
    {
        int subCell;
        int cell;
    } cases[] = {{-5, -2}, {-4, -1}, {-3, -1}, {-2, -1}, {-1, 0}, {0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}};
    // A cell owns the sub-cells 3c - 1 to 3c + 1, so the result is the floor of (s + 1) / 3: -5
    // gives -4 / 3, hence -2, and -4 gives -3 / 3, hence -1. The negated y runs the same case on
    // the other side of zero.
    for (const auto& [subCell, cell] : cases)
        EXPECT_EQ(Tilemap::CellOfSubCell({subCell, -subCell}), Vec2i(cell, -cell)) << subCell;
    // The division of C++ rounds towards zero and would give 0 for -1 / 3, putting cells on both
    // sides of zero together. The last case divides without remainder by a negative number, where
    // nothing may be taken off.
    EXPECT_EQ(Tilemap::FloorDiv(-1, 3), -1);
    EXPECT_EQ(Tilemap::FloorDiv(-3, 3), -1);
    EXPECT_EQ(Tilemap::FloorDiv(-4, 3), -2);
    EXPECT_EQ(Tilemap::FloorDiv(2, 3), 0);
    EXPECT_EQ(Tilemap::FloorDiv(3, -3), -1);
}

TEST(Tilemap, DepthComesFromThePositionSoWhatStandsHigherIsFurtherBack)
{
    const auto grid = EmptyGrid();
    grid->Owner().SetPosition({0, 0, 7});
    // Depth is the owner's z plus 100 plus x + y, less the height given as the second argument: 7
    // + 100 + 2 + 3 - 2 = 110 for (2, 3) at height 2. A greater depth lies further back.
    EXPECT_EQ(grid->DepthOf({0, 0}), 107);
    EXPECT_EQ(grid->DepthOf({2, 3}), 112);
    EXPECT_EQ(grid->DepthOf({2, 3}, 2), 110);
    EXPECT_EQ(grid->DepthOf({-4, 1}), 104);
    EXPECT_EQ(grid->CellToWorld({2, 3}, 1).z, 111);
    // Sub-cell (7, 8) belongs to cell (2, 3) and takes that cell's depth, not one of its own.
    EXPECT_EQ(grid->SubCellToWorld({7, 8}).z, grid->DepthOf({2, 3}));
}

TEST_F(Area, DrawsTheNearerCabinetInFrontAndCanBeSwitchedOff)
{
    ASSERT_EQ(Pack(), "");
    Screen::SetSize(256, 256);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 3.2f;
    camera->Owner().SetPosition({0, -1, 0});
    const auto hall = Tilemap::CreateLayers(Assets::Find<TiledMap>("manor/Hall"));
    // Takes a new picture at each call, so a probe sees the changes made just before it although
    // the loop does not step in between.
    const auto at = [&camera](Vec2 world) {
        const Vec2i pixel(camera->WorldToScreenPoint(Vec3(world, 0)));
        return Screen::Capture().GetPixel(pixel.x, pixel.y);
    };
    // The tolerance of 0.03 is about 7 of 255 colour steps, room enough for rounding but far less
    // than the distance between the colours compared here.
    const auto near = [](Color shown, Color wanted) {
        return std::abs(shown.r - wanted.r) < 0.03f && std::abs(shown.g - wanted.g) < 0.03f &&
               std::abs(shown.b - wanted.b) < 0.03f;
    };
    // The layer's tint 0xe0 / 255 = 0.878 multiplies the cabinets' pure red and blue.
    const Color red{0.878f, 0, 0};
    const Color blue{0, 0, 0.878f};

    // The red cabinet stands on (-2, -2), in front of the blue one on (-1, -1); both reach up past the blue one's foot.
    const Vec3 front = hall->Find("Furniture")->GetComponent<Tilemap>()->CellToWorld({-2, -2});
    EXPECT_TRUE(near(at(Vec2(front) + Vec2(0, 2.5f)), red));
    EXPECT_TRUE(near(at(Vec2(front) + Vec2(0, 4.0f)), blue));
    // The floor under them, light and dark by turns; the furniture layer is drawn over it.
    const auto floor = hall->Find("Floor")->GetComponent<Tilemap>();
    EXPECT_TRUE(near(at(Vec2(floor->CellToWorld({0, -2}))), {0xe0 / 255.0f, 0xc8 / 255.0f, 0x90 / 255.0f}));
    // The middle of (0, -1) lies 1.28 to the right of the blue cabinet, just where its 2.56 wide
    // picture ends; half a unit more keeps the probe on bare floor.
    EXPECT_TRUE(near(at(Vec2(floor->CellToWorld({0, -1})) + Vec2(0.5f, 0)), {0x7a / 255.0f, 0x50 / 255.0f, 0x30 / 255.0f}));
    EXPECT_TRUE(near(at(Vec2(front)), red));

    // A figure standing between the two cabinets: the layer as a whole lies behind it, as a floor would; sorting each
    // tile alone puts it behind the red one and before the blue one.
    const auto figure = SceneObject::Create("Figure")->AddComponent<SpriteRenderer>();
    figure->sprite = Sprite::Create(Texture::FromBitmap(Bitmap(100, 100, Color::White())), {0, 0, 100, 100});
    figure->color = {0, 1, 0};
    const auto furniture = hall->Find("Furniture")->GetComponent<TilemapRenderer>();
    // The two cabinets' depths differ by 2, so the mean puts the figure 1 behind the red one and 1
    // before the blue one. Its picture covers both probed points, 3.0 and 3.5 above the front
    // cell; the red cabinet reaches the first but not the second.
    figure->Owner().SetPosition({front.x, front.y + 3.4f, (front.z + furniture->GetComponent<Tilemap>()->DepthOf({-1, -1})) / 2});
    const Vec2 onAllThree(front.x, front.y + 3.0f);
    const Vec2 onTheBlueOne(front.x, front.y + 3.5f);
    EXPECT_TRUE(near(at(onAllThree), {0, 1, 0}));
    EXPECT_TRUE(near(at(onTheBlueOne), {0, 1, 0}));
    furniture->sortsEachTile = true;
    EXPECT_TRUE(near(at(onAllThree), red));
    EXPECT_TRUE(near(at(onTheBlueOne), {0, 1, 0}));
    figure->SetEnabled(false);

    furniture->SetEnabled(false);
    EXPECT_TRUE(near(at(Vec2(front)), {0xe0 / 255.0f, 0xc8 / 255.0f, 0x90 / 255.0f}));
    // The cell's colour multiplies the tile's: green keeps the 0xc8 of the light floor and takes
    // its red and blue away.
    floor->SetColor({-2, -2}, {0, 1, 0});
    EXPECT_TRUE(near(at(Vec2(front)), {0, 0xc8 / 255.0f, 0}));
    // What the layer keeps of its tiles between pictures follows a tile cleared, and the layer moved.
    floor->SetTile({-2, -2}, std::shared_ptr<const Tile>());
    EXPECT_TRUE(near(at(Vec2(front)), Color::Black()));
    floor->Owner().SetPosition(floor->Owner().Position() + Vec3(Tilemap::isometricStep, 0));
    // The layer has moved by (1.28, 0.64), so the point now shows the tile of (-3, -2), a dark
    // one, and the hole of (-2, -2) has moved off with the layer.
    EXPECT_TRUE(near(at(Vec2(front)), {0x7a / 255.0f, 0x50 / 255.0f, 0x30 / 255.0f}));
}

}

namespace engine
{

TEST_F(Area, EveryMistakeOfAnAreaFailsThePackNamingItsFile)
{
    // The map tag is left open, so a case can add an attribute such as infinite before closing it.
    const std::string header = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="isometric" renderorder="right-down" width="2" height="1" tilewidth="256" tileheight="128")";
    const struct
    {
        // The complaint is a regular expression, hence the escaped brackets. Cells in it are the
        // game's: the second place of the chunk at x = -2 is column -1, row 0, thus the cell (0,
        // 1).
        std::string file, text, complaint;
    } mistakes[] = {
        {"areas/Lost.tmx",
         header +
             R"( infinite="1"><tileset firstgid="1" source="TileSets/Rooms.tsx"/><layer id="1" name="Floor" width="2" height="1">
<data encoding="csv"><chunk x="-2" y="0" width="2" height="1">1,9</chunk></data></layer></map>)",
         R"(the layer "Floor" names a missing tile on the cell \(0, 1\))"},
        {"areas/Short.tmx",
         header + R"(><tileset firstgid="1" source="TileSets/Rooms.tsx"/><layer id="1" name="Floor" width="2" height="1">
<data encoding="csv">1</data></layer></map>)",
         R"(the layer "Floor" has 1 places in its data for a block of 2 x 1)"},
        {"areas/Unfurnished.tmx", header + R"(><tileset firstgid="1" source="TileSets/Gone.tsx"/></map>)",
         R"(the tile set "Gone" \(TileSets/Gone.tsx\) is missing)"},
        {"areas/Torn.tmx", header + "><layer>\n</map>", "line 3"},
        {"areas/Turned.tmx",
         header + R"(><tileset firstgid="1" source="TileSets/Rooms.tsx"/><layer id="1" name="Floor" width="2" height="1">
<data encoding="csv">2147483649,536870913</data></layer></map>)",
         R"(the layer "Floor" turns the tile on the cell \(0, -1\), which the game does not draw)"},
        {"areas/Flat.tmx", R"(<map orientation="orthogonal" tilewidth="256" tileheight="128"/>)", "not isometric"},
        {"areas/Packed.tmx",
         header + R"(><tileset firstgid="1" source="TileSets/Rooms.tsx"/><layer id="1" name="Floor" width="2" height="1">
<data encoding="base64">AQAAAAEAAAA=</data></layer></map>)",
         "save it as CSV"},
        {"areas/TileSets/Stools.tsx",
         R"(<tileset name="Stools"><tile id="0"><image source="../../tiles/stool.svg"/></tile></tileset>)",
         R"(the tile "stool" has no picture)"},
    };
    for (const auto& mistake : mistakes)
        Write(mistake.file, mistake.text);
    // One pack for the whole set shows that the packer goes on after the first mistake. The
    // pattern [^\n]* keeps file and complaint on the same line, so one file's complaint cannot
    // stand in for another's.
    const std::string errors = Pack();
    for (const auto& mistake : mistakes)
        EXPECT_THAT(errors, testing::ContainsRegex("content/manor/" + mistake.file + "[^\n]*" + mistake.complaint));

    // The game logs the same with the file's name, and goes on with the areas that are sound.
    const support::LogWatch log;
    EXPECT_FALSE(Assets::Find<TiledMap>("manor/Lost"));
    EXPECT_THAT(log.text, testing::HasSubstr("manor/Lost.tmx"));
    EXPECT_THAT(log.text, testing::HasSubstr("missing tile"));
    EXPECT_TRUE(Assets::Find<TiledMap>("manor/Hall"));
}

}

#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine
{

TEST_F(Area, ACabinetsColliderFollowsItsPictureNotItsBox)
{
    ASSERT_EQ(Pack(), "");
    const auto cabinet = Assets::Find<Sprite>("manor/cabinet_red");
    ASSERT_TRUE(cabinet);
    EXPECT_FALSE(cabinet->outline().empty());
    EXPECT_TRUE(Assets::Find<Sprite>("manor/floor_light")->outline().empty());

    const auto object = SceneObject::Create("Cabinet");
    object->SetPosition({3, 1, 0});
    object->AddComponent<SpriteRenderer>()->sprite = cabinet;
    // No points are given, so the shape has to come from the sprite set on the object just before.
    object->AddComponent<PolygonCollider2D>();
    // The picture is 2.56 x 3.84 units, its top a roof whose eaves are 0.64 below the ridge: the corners above them are bare.
    EXPECT_FALSE(Physics2D::OverlapPoint({3 - 1.2f, 1 + 1.85f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({3 + 1.2f, 1 - 1.85f}));
    // At 1.2 from the middle the roof has fallen 0.64 x 1.2 / 1.28 = 0.6 below the ridge at 1.92,
    // so the picture ends at 1.32: 1.2 is inside it, while 1.85 above was outside although the box
    // reaches that far.
    EXPECT_TRUE(Physics2D::OverlapPoint({3 - 1.2f, 1 + 1.2f}));
    EXPECT_TRUE(Physics2D::OverlapPoint({3, 1 + 1.85f}));
    EXPECT_TRUE(Physics2D::OverlapPoint({3, 1}));
}

}
