#include "PackedArea.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/TiledMap.h"

namespace engine
{
namespace
{

/// A bundle "garden" beside the fixture's, whose one tile set the fixture's maps may name.
class TwoBundles : public PackedArea
{
protected:
    TwoBundles()
    {
        const auto garden = folder.path() / "content/garden";
        Files::WriteAtomically(garden / "tiles/lawn.svg",
                               R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128">)"
                               R"(<polygon points="0,64 128,0 256,64 128,128" fill="#3ca46c"/></svg>)");
        Files::WriteAtomically(garden / "areas/TileSets/Lawns.tsx", R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="Lawns" tilewidth="256" tileheight="128" tilecount="1" columns="0">
 <tile id="0"><image width="256" height="128" source="../../tiles/lawn.svg"/></tile>
</tileset>)");
    }

    /// A map of two cells of the fixture's bundle: its own floor, then the tile set that `lawns` names.
    void WriteCourt(const std::string& file, const std::string& lawns) const
    {
        Write(file, R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="isometric" renderorder="right-down" width="2" height="1" tilewidth="256" tileheight="128">
 <tileset firstgid="1" source="TileSets/Rooms.tsx"/>
 <tileset firstgid="5" source=")" +
                        lawns + R"("/>
 <layer id="1" name="Ground" width="2" height="1"><data encoding="csv">1,5</data></layer>
</map>)");
    }
};

}

TEST_F(TwoBundles, AMapSharesATileSetOfAnotherBundleAndNamesItWhenItIsMissing)
{
    WriteCourt("areas/Court.tmx", "../../garden/areas/TileSets/Lawns.tsx");
    ASSERT_EQ(Pack(), "");
    const auto court = Assets::Find<TiledMap>("manor/Court");
    ASSERT_TRUE(court);
    const auto& cells = court->FindLayer("Ground")->cells;
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].tile->name, "floor_light");
    EXPECT_EQ(cells[1].tile->name, "lawn");
    // One tile, one picture: the court draws the garden's own, from the garden's atlas.
    EXPECT_EQ(cells[1].tile, Assets::Find<TiledTileSet>("garden/Lawns")->tiles.at(0));
    EXPECT_EQ(cells[1].tile->sprite, Assets::Find<Sprite>("garden/lawn"));

    WriteCourt("areas/Court.tmx", "../../garden/areas/TileSets/Hedges.tsx");
    EXPECT_THAT(Pack(), testing::ContainsRegex("content/manor/areas/Court.tmx[^\n]*the tile set \"Hedges\"[^\n]*garden"));
}

}
