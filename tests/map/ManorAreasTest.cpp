#include "support/Support.h"

#include "engine/render/Sprite.h"
#include "engine/tilemap/TiledMap.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace
{

/// Every area that the manor ships, by the name that the map gives it; each lives in the bundle of its lower-cased name.
const std::vector<std::string> areaNames{"01_Street",           "01_Area",       "05_pond", "06_laboratory", "02_hall",
                                         "03_directors_office", "07_Secret_room"};
/// What the map reads of every area, besides the layers that only draw.
const std::vector<std::string> neededLayers{"Ground", "Objects", "Pass", "Fog"};
constexpr int leastSpots = 30;
constexpr const char* exitPrefix = "exit ";
constexpr const char* spotPrefix = "spot ";

std::string Lower(std::string text)
{
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

AssetRef<TiledMap> AreaMap(const std::string& name)
{
    return Assets::Find<TiledMap>(Lower(name) + "/" + name);
}

Vec2i ParseCell(const std::string& text)
{
    Vec2i cell{0};
    char comma = 0;
    std::istringstream in(text);
    in >> cell.x >> comma >> cell.y;
    return in && comma == ',' ? cell : Vec2i{0};
}

using Cells = std::set<std::pair<int, int>>;

std::pair<int, int> Key(Vec2i cell)
{
    return {cell.x, cell.y};
}

Cells CellsOf(const TiledLayer& layer)
{
    Cells cells;
    for (const TiledLayer::Cell& placed : layer.cells)
        cells.insert(Key(placed.cell));
    return cells;
}

}

TEST(ManorAreas, EveryAreaHasTheLayersZoneAndTitleThatTheMapReads)
{
    for (const std::string& name : areaNames)
    {
        SCOPED_TRACE(name);
        const auto map = AreaMap(name);
        ASSERT_TRUE(map);
        for (const std::string& layer : neededLayers)
            EXPECT_TRUE(map->FindLayer(layer)) << layer;
        EXPECT_FALSE(map->properties["title"].empty());
        EXPECT_TRUE(map->properties["open"] == "true" || map->properties["open"] == "false");

        // The zone's corners hold every cell that is drawn, so nothing of the area lies outside its fog and bounds.
        std::istringstream zone(map->properties["zone"]);
        std::vector<Vec2i> corners;
        for (std::string corner; zone >> corner;)
            corners.push_back(ParseCell(corner));
        ASSERT_EQ(corners.size(), 4u);
        Vec2i low = corners[0], high = corners[0];
        for (const Vec2i& corner : corners)
        {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        // The ground is the ground layer's cells and the paths', which lie over no ground of their own.
        Cells ground = CellsOf(*map->FindLayer("Ground"));
        if (const TiledLayer* paths = map->FindLayer("Paths"))
        {
            const Cells paved = CellsOf(*paths);
            for (const auto& cell : paved)
                EXPECT_FALSE(ground.contains(cell)) << "ground drawn under the path on " << cell.first << "," << cell.second;
            ground.insert(paved.begin(), paved.end());
        }
        for (const auto& [x, y] : ground)
            EXPECT_TRUE(x >= low.x && y >= low.y && x <= high.x && y <= high.y) << x << "," << y;
        // The fog lies inside the rim, on ground of the area only, and its clouds reach every ground cell: each lies
        // beside a fog cell or on one.
        const Cells fog = CellsOf(*map->FindLayer("Fog"));
        EXPECT_TRUE(std::ranges::includes(ground, fog));
        EXPECT_LT(fog.size(), ground.size());
        for (const auto& [x, y] : ground)
        {
            bool covered = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    covered = covered || fog.contains({x + dx, y + dy});
            EXPECT_TRUE(covered) << x << "," << y;
        }
    }
    // Only the street and the garden are open when the story starts.
    EXPECT_EQ(AreaMap("01_Street")->properties["open"], "true");
    EXPECT_EQ(AreaMap("01_Area")->properties["open"], "true");
    EXPECT_EQ(AreaMap("02_hall")->properties["open"], "false");
}

TEST(ManorAreas, ExitsLieOnWalkableCellsAndLeadBack)
{
    for (const std::string& name : areaNames)
    {
        SCOPED_TRACE(name);
        const auto map = AreaMap(name);
        ASSERT_TRUE(map);
        const auto walkable = CellsOf(*map->FindLayer("Pass"));
        EXPECT_FALSE(walkable.contains({0, 0})) << "one can walk to the mark for no cell";
        int exits = 0;
        for (const auto& [key, value] : map->properties)
        {
            if (!key.starts_with(exitPrefix))
                continue;
            ++exits;
            const std::string target = key.substr(std::string_view(exitPrefix).size());
            const Vec2i cell = ParseCell(value);
            EXPECT_NE(Key(cell), Key(Vec2i(0))) << key << " is no cell: " << value;
            EXPECT_TRUE(walkable.contains(Key(cell))) << key << " at " << value << " is not walkable";
            const auto other = AreaMap(target);
            ASSERT_TRUE(other) << key << " leads to no area";
            EXPECT_TRUE(other->properties.contains(exitPrefix + name)) << target << " has no way back";
        }
        EXPECT_GT(exits, 0);
    }
    // A new game puts the player on this cell of the street.
    EXPECT_TRUE(CellsOf(*AreaMap("01_Street")->FindLayer("Pass")).contains({-5, -23}));
}

TEST(ManorAreas, SpotsHaveNamesOfTheirOwnAndStandOnTheirRuinedDrawing)
{
    std::map<std::string, std::string> areaOfSpot;
    for (const std::string& name : areaNames)
    {
        SCOPED_TRACE(name);
        const auto map = AreaMap(name);
        ASSERT_TRUE(map);
        for (const auto& [key, value] : map->properties)
        {
            if (!key.starts_with(spotPrefix))
                continue;
            const std::string spot = key.substr(std::string_view(spotPrefix).size());
            const auto [earlier, isNew] = areaOfSpot.emplace(spot, name);
            EXPECT_TRUE(isNew) << spot << " is also a spot of " << earlier->second;

            std::istringstream in(value);
            std::string cellText, layerName;
            in >> cellText >> layerName;
            if (layerName == "Court")
            {
                // A spot beside the area (a lamp on the secret room's terrace) stands on the court, off the area's own
                // ground, and draws its ruin itself.
                EXPECT_FALSE(CellsOf(*map->FindLayer("Ground")).contains(Key(ParseCell(cellText))))
                    << spot << " stands beside the area, yet on its ground: " << value;
                continue;
            }
            const TiledLayer* layer = map->FindLayer(layerName);
            ASSERT_TRUE(layer) << spot << " names no layer of the area: " << value;
            const Vec2i cell = ParseCell(cellText);
            // Cell (0, 0) is the map's mark for none, though the editor draws a tile there.
            EXPECT_NE(Key(cell), Key(Vec2i(0))) << spot << " is on no cell: " << value;
            EXPECT_TRUE(CellsOf(*layer).contains(Key(cell))) << spot << " has no drawing at " << value;
        }
    }
    EXPECT_GE(areaOfSpot.size(), static_cast<std::size_t>(leastSpots));
}

TEST(ManorAreas, NoPieceOfARoomsFurnitureStandsHiddenBehindAnother)
{
    // A piece stands on its cell's bottom corner and rises its picture's height; its body is some one and a half units
    // wide. One nearer to the viewer may overlap a little of one further back, as a lamp beside an armchair does, but
    // never hide most of it, as a shelf standing before the hearth did.
    constexpr float bodyWidth = 1.5f;
    constexpr float mostHidden = 0.35f;
    const auto screenX = [](Vec2i cell) { return 1.28f * static_cast<float>(cell.x - cell.y); };
    const auto footY = [](Vec2i cell) { return 0.64f * static_cast<float>(cell.x + cell.y) - 0.64f; };
    for (const std::string& name : {"06_laboratory", "02_hall", "03_directors_office", "07_Secret_room"})
    {
        SCOPED_TRACE(name);
        const auto map = AreaMap(name);
        ASSERT_TRUE(map);
        const TiledLayer* things = map->FindLayer("Objects");
        ASSERT_TRUE(things);
        for (const TiledLayer::Cell& back : things->cells)
            for (const TiledLayer::Cell& front : things->cells)
            {
                // Nearer the viewer is lower in x + y.
                if (front.cell.x + front.cell.y >= back.cell.x + back.cell.y || !back.tile->sprite || !front.tile->sprite)
                    continue;
                const float backHeight = back.tile->sprite->size().y;
                const float frontHeight = front.tile->sprite->size().y;
                const float across = std::max(0.0f, bodyWidth - std::abs(screenX(front.cell) - screenX(back.cell))) / bodyWidth;
                const float up = std::max(0.0f, std::min(footY(back.cell) + backHeight, footY(front.cell) + frontHeight) -
                                                    std::max(footY(back.cell), footY(front.cell))) /
                                 backHeight;
                EXPECT_LE(across * up, mostHidden)
                    << back.tile->name << " on " << back.cell.x << "," << back.cell.y << " hidden behind " << front.tile->name
                    << " on " << front.cell.x << "," << front.cell.y;
            }
    }
}

TEST(ManorAreas, TheLibrarysRugLiesOutRoundItsCellInEveryLook)
{
    // Rolled up it fills its cell; laid out, it reaches well into the cells beside it, as a rug of the room does, and never
    // shrinks to a mat beside the room's carpet.
    constexpr float cellWidth = 2.56f;
    const auto rolled = Assets::Find<Sprite>("03_directors_office/rug_rolled");
    ASSERT_TRUE(rolled);
    for (const std::string look : {"v1", "v2", "v3"})
    {
        const auto rug = Assets::Find<Sprite>("03_directors_office/library_rug_" + look);
        ASSERT_TRUE(rug) << look;
        EXPECT_GT(rug->size().x, 1.4f * cellWidth) << look;
        EXPECT_GT(rug->size().x, 1.4f * rolled->size().x) << look;
    }
}
