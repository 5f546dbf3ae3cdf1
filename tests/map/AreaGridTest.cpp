/*
 * Builds small areas tile by tile and checks the grid made from them: which cells exist and are
 * open, where cells and sub-cells lie in the world, how a world point leads back to a cell, and
 * how paths, figures and exits use them. Tests lay tiles, heights and exits first and then call
 * Init, which makes the cells; blocking and releasing cells comes after that. The registry tests
 * add a second area and ask by area name through LocationMapController, whose static map they fill
 * and clear themselves.
 */
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/Tilemap.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/areas/TileHeightMap.h"
#include "map/areas/TileMapData.h"
#include "state/GameState.h"
#include "support/Support.h"

#include <gtest/gtest.h>

using namespace game;

namespace
{

// Half a diamond's width, as H is half its height: a step in x moves a cell by (+W, +H), a step in
// y by (-W, +H).
constexpr float W = LocationMapController::engineTileWidth;
constexpr float H = LocationMapController::engineTileHeight;

/// An area drawn in code: its passability, fine and fog layers, each a list of tiles, and its origin.
class AreaCells : public testing::Test
{
protected:
    // Leaves Init to the tests, which must lay their tiles first. The origin is away from zero on
    // all three axes, so a formula that forgets it gives a wrong position.
    void SetUp() override
    {
        root = SceneObject::Create("01_Street");
        root->SetPosition({10.0f, 5.0f, 2.0f});
        area = root->AddComponent<PartMapController>();
        area->passMap = Layer("Pass");
        area->passMapParts = Layer("Parts");
        area->fogMap = Layer("Fog");
    }

    Ref<Tilemap> Layer(const std::string& name) { return SceneObject::Create(name, root)->AddComponent<Tilemap>(); }
    // The tile's name decides passability: the default "pass_map_1" opens a cell of the pass
    // layer, "pass_map_0" keeps it closed. On the fine and fog layers the tests rely only on a
    // tile being there.
    static void Put(const Ref<Tilemap>& map, Vec2i cell, const std::string& tileName = "pass_map_1")
    {
        map->SetTile(cell, std::make_shared<const Tile>(Tile{tileName, {}, Vec2{0.0f}}));
    }
    /// Open cells from (0, 0) up to the size, excluded.
    void Floor(int width, int height)
    {
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                Put(area->passMap, {x, y});
    }

    Ref<SceneObject> root;
    Ref<PartMapController> area;
};

TEST_F(AreaCells, TheThreeMapsMakeCellsThatStayBlockedUnlessTheirPassabilityTileOpensThem)
{
    Floor(2, 2);
    Put(area->passMap, {2, 0}, "pass_map_0");
    // Three fine tiles make a cell along each axis, counted from its lowest corner: x -3 to -1
    // belong to cell -1, and 0 to 2 to cell 0. A fine tile blocks the one part it lies on.
    Put(area->passMapParts, {-1, 0}); // cell (-1, 0), only on the fine map
    Put(area->passMapParts, {-2, 1});
    Put(area->passMapParts, {-3, 2});
    Put(area->passMapParts, {2, 0}); // the corner of cell (0, 0) that the fine map's origin is not
    // A fog tile alone is enough to make a cell, which is then both fogged and blocked.
    Put(area->fogMap, {0, 3});
    area->Init();

    EXPECT_TRUE(area->GetPlace(1, 1));
    EXPECT_FALSE(area->GetPlace(2, 0));
    // A closed tile counts as two blocks, so the single release below leaves one and the cell
    // stays shut.
    EXPECT_EQ(area->GetTile({2, 0})->PathBlocksCount, 2);
    area->SetPath(2, 0, false);
    EXPECT_FALSE(area->GetPlace(2, 0)) << "a closed passability tile outlasts one release";

    PathNode* west = area->GetTile({-1, 0});
    ASSERT_NE(west, nullptr);
    EXPECT_FALSE(west->PathClear());
    EXPECT_FALSE(west->Part(DirPart::Right).pathClear) << "fine (-1, 0)";
    EXPECT_FALSE(west->Part(DirPart::Center).pathClear) << "fine (-2, 1)";
    EXPECT_FALSE(west->Part(DirPart::Left).pathClear) << "fine (-3, 2)";
    // The cell as a whole is blocked, yet a part with no fine tile of its own keeps its clear
    // flag; the two are kept apart.
    EXPECT_TRUE(west->Part(DirPart::Down).pathClear);
    EXPECT_FALSE(area->GetTile({0, 0})->Part(DirPart::Right).pathClear) << "fine (2, 0) stays in cell 0";

    PathNode* fogged = area->GetTile({0, 3});
    ASSERT_NE(fogged, nullptr);
    EXPECT_TRUE(fogged->isFog);
    EXPECT_FALSE(fogged->PathClear());
    EXPECT_FALSE(area->GetTile({1, 1})->isFog);
    EXPECT_EQ(area->mapArrayPart.size(), area->mapArray.size() * PathNode::partsCount);
}

TEST_F(AreaCells, CellsLieOnTheDiamondGridWithDepthFromXPlusYLessHeight)
{
    Floor(3, 3);
    auto heights = area->passMap->Owner().AddComponent<TileHeightMap>();
    // Cell (2, 1) is listed twice on purpose. The second entry is logged as a duplicate, but its
    // height of 4 is the one used. The component has to be there before Init.
    heights->_tiles = {{2, 1, 1}, {2, 1, 4}};
    support::LogWatch log;
    area->Init();
    EXPECT_NE(log.text.find("You already have tile in list of Tiles in TileHeightMap: (2, 1)!"), std::string::npos) << log.text;

    const Vec3 origin = root->Position();
    const Vec3 cell = area->GetPointInXY(2, 1);
    EXPECT_FLOAT_EQ(cell.x, origin.x + 2 * W - 1 * W);
    EXPECT_FLOAT_EQ(cell.y, origin.y + 2 * H + 1 * H);
    // Depth is 100 plus x + y less the height: 100 + 3 - 4 = 99 above the origin. Cell (1, 1) has
    // no height and gets 102.
    EXPECT_FLOAT_EQ(cell.z, origin.z + 100.0f + 3 - 4) << "the later height counts";
    EXPECT_FLOAT_EQ(area->GetPointInXY(1, 1).z, origin.z + 102.0f);

    // Sub-cell (7, 3) belongs to cell (2, 1), whose middle is (6, 3), so it lies a third of a step
    // further along x. Only x and y shift; the depth is the cell's.
    const Vec3 sub = area->GetPointInXY(7, 3, true);
    EXPECT_FLOAT_EQ(sub.x, origin.x + (7.0f / 3.0f) * W - 1.0f * W);
    EXPECT_FLOAT_EQ(sub.y, origin.y + (7.0f / 3.0f) * H + 1.0f * H);
    EXPECT_FLOAT_EQ(sub.z, cell.z) << "sub-cells stand at the depth of their cell";
    // A cell that doesn't exist gives the zero vector, not a position worked out from its indices.
    EXPECT_EQ(area->GetPointInXY(9, 9), Vec3(0.0f));

    const Vec2 middle = area->centerPosition;
    const Vec3 expected = area->GetPointInXY(1, 1);
    EXPECT_FLOAT_EQ(middle.x, expected.x);
    EXPECT_FLOAT_EQ(middle.y, expected.y);
}

TEST_F(AreaCells, TheEngineGridPutsEverySubCellInTheCellAndPlaceWhereTheAreaHasIt)
{
    // The sub-cells of cell x are 3x - 1 ... 3x + 1, so sub-cell -1 lies in cell 0, unlike fine-map tile -1 (above).
    const Vec2i cells[] = {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}, {2, -3}};
    // Negative cells matter here: cell -1 holds sub-cells -4 to -2, and plain integer division
    // would put -2 into cell 0.
    for (const Vec2i& cell : cells)
        Put(area->passMap, cell);
    area->Init();
    for (const Vec2i& cell : cells)
        for (const auto& part : area->GetTile({cell.x, cell.y})->parts)
        {
            const PointInArray fine = part->TilePosition();
            EXPECT_EQ(Tilemap::CellOfSubCell({fine.x, fine.y}), cell) << fine.x << ", " << fine.y;
            // The tilemap and the area work out the same place separately, and drawing and walking
            // agree only while both give one answer. Thirds of a cell aren't exact in floating
            // point, hence the small tolerance in x and y.
            const Vec3 engine = area->passMap->SubCellToWorld({fine.x, fine.y});
            const Vec3 own = part->Position();
            EXPECT_NEAR(engine.x, own.x, 1e-4f) << fine.x << ", " << fine.y;
            EXPECT_NEAR(engine.y, own.y, 1e-4f) << fine.x << ", " << fine.y;
            EXPECT_FLOAT_EQ(engine.z, own.z) << "the depth of its cell: " << fine.x << ", " << fine.y;
        }
}

TEST_F(AreaCells, APointFindsTheFirstCellWhoseBoxHoldsItAndOnlyClearOnesWhenAsked)
{
    Floor(3, 3);
    area->Init();
    const Vec3 cell = area->GetPointInXY(1, 2);
    EXPECT_EQ(area->GetPointInArray(cell + Vec3{0.1f, 0.05f, 0.0f}, false), (PointInArray{1, 2}));
    // The last argument asks for the sub-cell: the middle of cell (1, 2) is (3 * 1, 3 * 2).
    EXPECT_EQ(area->GetPointInArray(cell, false, true), (PointInArray{3, 6}));
    // A miss answers zero, which reads the same as cell (0, 0). FindPointInArray is the call that
    // tells the two apart.
    EXPECT_EQ(area->GetPointInArray(cell + Vec3{100.0f, 0.0f, 0.0f}, false), PointInArray::zero);
    EXPECT_FLOAT_EQ(area->calculator->GetZ(cell.x + 100.0f, cell.y), area->GetPointInXY(0, 0).z)
        << "a point off the area takes the depth of cell (0, 0)";

    // On the seam of (1, 2) and (2, 2) the half boxes miss; of the whole boxes the earlier made cell wins.
    const Vec3 seam = (cell + area->GetPointInXY(2, 2)) / 2.0f;
    EXPECT_EQ(area->GetPointInArray(seam, false), (PointInArray{1, 2}));
    // Once (1, 2) is blocked, a search for clear cells only passes over it and takes the other
    // cell on the seam.
    area->SetNotPath(1, 2, false);
    EXPECT_EQ(area->GetPointInArray(seam, true), (PointInArray{2, 2}));
}

TEST_F(AreaCells, TheNearestClearCellIsSoughtAroundThePointsOwnCell)
{
    // A row of three cells whose middle one gets blocked, and a lone cell far from them at (0, 1).
    for (int x = 10; x < 13; ++x)
        Put(area->passMap, {x, 10});
    Put(area->passMap, {0, 1});
    area->Init();
    area->SetNotPath(11, 10, false);
    const Vec3 blocked = area->GetPointInXY(11, 10);
    // (10, 10) and (12, 10) are equally near to the blocked cell; the expected answer fixes which
    // one wins. Without the demand for a clear cell, the point's own cell is returned.
    EXPECT_EQ(area->GetPointInArrayAround(blocked, true), (PointInArray{10, 10}));
    EXPECT_EQ(area->GetPointInArrayAround(blocked, false), (PointInArray{11, 10}));
    const Vec3 farAway = area->GetPointInXY(0, 1) + 40.0f * PositionCalculator::directionX();
    // Zero can only mean "none" here, as no tile was laid at (0, 0).
    EXPECT_EQ(area->GetPointInArrayAround(farAway, true), PointInArray::zero);
}

TEST_F(AreaCells, CellZeroIsFoundAsACellAndAPointOnNoCellFindsNone)
{
    Floor(3, 3);
    area->Init();
    const Vec3 origin = area->GetPointInXY(0, 0);
    // An optional result keeps a real cell (0, 0) apart from no cell at all, which is nullopt.
    EXPECT_EQ(area->FindPointInArray(origin, true), (PointInArray{0, 0}));
    EXPECT_EQ(area->GetPointInArrayAround(origin, true), (PointInArray{0, 0})) << "not the first clear neighbour";
    EXPECT_EQ(area->FindPointInArray(origin + Vec3{100.0f, 0.0f, 0.0f}, true), std::nullopt);
    area->SetNotPath(0, 0, false);
    EXPECT_NE(area->FindPointInArray(origin, true), (PointInArray{0, 0})) << "a blocked cell is no clear cell";
    EXPECT_NE(area->GetPointInArrayAround(origin, true), (PointInArray{0, 0}));
}

TEST_F(AreaCells, FiguresOnOneCellTakeNineSpotsInTurnAndNoTwoCoincide)
{
    Floor(1, 1);
    area->Init();
    std::vector<Vec3> spots;
    // Runs up to mostPlaces inclusive, so nine figures are placed. The count before each one
    // equals its index, and the ninth brings it back to 0.
    for (int place = 0; place <= PathNode::mostPlaces; ++place)
    {
        EXPECT_EQ(area->GetPlaceCount(0, 0), place);
        // Read before the place is taken, because the spot depends on how many places are taken
        // already.
        spots.push_back(area->calculator->GetForCharacter(0, 0));
        area->TakePlace(0, 0);
    }
    EXPECT_EQ(area->GetPlaceCount(0, 0), 0) << "the ninth figure starts the round again";
    // Compares each pair once, 36 for nine spots.
    for (std::size_t a = 0; a < spots.size(); ++a)
        for (std::size_t b = a + 1; b < spots.size(); ++b)
            EXPECT_NE(spots[a], spots[b]) << a << " and " << b;
    EXPECT_FLOAT_EQ(spots[2].y - spots[0].y, -W / 2.0f);
    EXPECT_EQ(area->GetPlaceCount(5, 5), 0);
    // Has no check after it: taking a place on a cell that doesn't exist must simply do no harm.
    area->TakePlace(5, 5);
}

TEST_F(AreaCells, ExitsKeepTheFirstMarkerOfANameAndFallBackToThePlainExit)
{
    Floor(4, 4);
    // The second "02_Garden" is a duplicate and is ignored, so (0, 0) must not turn up as an exit.
    // The "|1" suffix makes a further exit to the same area. Init reads this list, so it is filled
    // beforehand.
    area->changeMapInEditor = {{"02_Garden", {3, 1}}, {"02_Garden", {0, 0}}, {"02_Garden|1", {3, 2}}};
    area->Init();
    EXPECT_TRUE(area->CheckTargetMap("02_Garden"));
    EXPECT_EQ(area->connectorList.at("02_Garden"), (PointInArray{3, 1}));
    // Either exit is a right answer, so the call is repeated rather than checked once.
    for (int i = 0; i < 20; ++i)
    {
        const PointInArray exit = area->GetOutMapPosition("02_Garden");
        EXPECT_TRUE(exit == (PointInArray{3, 1}) || exit == (PointInArray{3, 2})) << exit.ToString();
    }
    EXPECT_EQ(area->GetOutMapPosition("05_Hall"), PointInArray::zero);
}

TEST_F(AreaCells, AMissingMapIsAnErrorThatNamesTheArea)
{
    // Drops the layer that SetUp made. The range then falls back to {0, 0} and an error names the
    // area, while Init still builds cells from the pass layer.
    area->fogMap = {};
    Floor(2, 2);
    support::LogWatch log;
    EXPECT_EQ(area->GetXRange(), (std::pair<int, int>{0, 0}));
    EXPECT_NE(log.text.find("Map 01_Street has null fogMap!"), std::string::npos) << log.text;
    area->Init();
    EXPECT_TRUE(area->GetPlace(1, 1)) << "the cells are still made";
}

}

namespace
{

TEST(TileLayer, ALayerHiddenByTheStoryStaysHiddenWhenTheMapIsBuiltAgain)
{
    // The variable is the object's name with "_Unload" added. It has to be set before the
    // component is added, since the object is expected to be hidden straight after.
    GameState::SetGlobalVariable("BoardedWindows_Unload", true);
    const auto hidden = SceneObject::Create("BoardedWindows");
    hidden->AddComponent<TileLayerController>();
    EXPECT_FALSE(hidden->ActiveSelf());
    const auto kept = SceneObject::Create("DryFountain");
    kept->AddComponent<TileLayerController>();
    EXPECT_TRUE(kept->ActiveSelf());
}

}

namespace
{

/// Two areas in the registry, the street and the garden beside it, as the map's start registers them.
class AreaRegistry : public AreaCells
{
protected:
    // Both areas are initialised before they are registered. The garden gets no fine map, and its
    // origin lies 20 units to the right of the street's.
    void SetUp() override
    {
        AreaCells::SetUp();
        Floor(4, 4);
        area->Init();
        garden = SceneObject::Create("02_Garden")->AddComponent<PartMapController>();
        garden->Owner().SetPosition({30.0f, 5.0f, 0.0f});
        garden->passMap = SceneObject::Create("Pass", Ref<SceneObject>(&garden->Owner()))->AddComponent<Tilemap>();
        garden->fogMap = SceneObject::Create("Fog", Ref<SceneObject>(&garden->Owner()))->AddComponent<Tilemap>();
        for (int x = 0; x < 3; ++x)
            Put(garden->passMap, {x, 0});
        garden->Init();
        LocationMapController::partMaps = {{"01_Street", area}, {"02_Garden", garden}};
    }
    // The registry is static and outlives the fixture; left filled, it would hand this test's
    // areas to the next one.
    void TearDown() override { LocationMapController::partMaps.clear(); }

    Ref<PartMapController> garden;
};

TEST_F(AreaRegistry, QueriesGoToTheNamedAreaAndUnknownNamesAnswerNeutrally)
{
    // Walls off column 1 for y 0 to 2. The street is 4 by 4, so the way from (0, 0) to (2, 0) has
    // to go round through (1, 3).
    LocationMapController::SetNotPath("01_Street", 1, 0, false);
    LocationMapController::SetNotPath("01_Street", 1, 1, false);
    LocationMapController::SetNotPath("01_Street", 1, 2, false);
    const auto path = LocationMapController::PathWaveFinder("01_Street", {0, 0}, {2, 0}, false, true);
    ASSERT_FALSE(path.empty());
    for (PathNodePart* step : path)
        EXPECT_TRUE(step->Parent().PathClear()) << step->ToString() << " is on a blocked cell";
    // The path is made of sub-cells and ends on the middle one of cell (2, 0), which is (6, 0).
    EXPECT_EQ(path.back()->TilePosition(), (PointInArray{6, 0}));
    EXPECT_FALSE(LocationMapController::CheckPlace("01_Street", 1, 1));
    EXPECT_TRUE(LocationMapController::CheckPlace("02_Garden", 1, 0));

    // An unknown area and a goal outside the area both give an empty path.
    EXPECT_TRUE(LocationMapController::PathWaveFinder("05_Hall", {0, 0}, {1, 0}, false, true).empty());
    EXPECT_TRUE(LocationMapController::PathWaveFinder("01_Street", {0, 0}, {9, 9}, false, true).empty());
    EXPECT_FALSE(LocationMapController::CheckPlace("05_Hall", 0, 0));
    EXPECT_FALSE(LocationMapController::CheckPartMap(""));
    EXPECT_EQ(LocationMapController::GetPosition("05_Hall", {1, 1}), Vec3(0.0f));
    EXPECT_EQ(LocationMapController::GetPointInArray("05_Hall", Vec3(0.0f), false), PointInArray::zero);
    EXPECT_FALSE(LocationMapController::GetDefaultPartMap()) << "no area is named 01_Area here";
    EXPECT_EQ(LocationMapController::GetPartMapOrDefault("02_Garden"), garden);
}

TEST_F(AreaRegistry, APointBelongsToTheOpenAreaWhoseCellsHoldIt)
{
    std::string name;
    const Vec3 inGarden = garden->GetPointInXY(2, 0);
    EXPECT_TRUE(LocationMapController::TryFindMap({inGarden.x, inGarden.y}, name, false));
    EXPECT_EQ(name, "02_Garden");
    // The point still lies on the garden's cells; closing the area alone makes the search fail.
    garden->isLoad = false;
    EXPECT_FALSE(LocationMapController::TryFindMap({inGarden.x, inGarden.y}, name, false)) << "a closed area takes no one";
    EXPECT_FALSE(LocationMapController::TryFindMap({-500.0f, 0.0f}, name, false));

    // The garden is still closed at this point, yet the expected bounds include it.
    const Vec3 most = LocationMapController::getMaxXY();
    EXPECT_FLOAT_EQ(most.x, std::max(area->getMaxXY().x, garden->getMaxXY().x));
    EXPECT_FLOAT_EQ(LocationMapController::getMinXY().y, std::min(area->getMinXY().y, garden->getMinXY().y));
}

}
