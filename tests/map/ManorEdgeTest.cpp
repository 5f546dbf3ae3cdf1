#include "boot/loading/Controllers.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/Tilemap.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "playtest/script/Script.h"
#include "support/Support.h"

#include <cmath>
#include <set>

using namespace game;

namespace
{

using Cell = std::pair<int, int>;

/// Some ground of the manor (an area's ground or paths, or the scenery's round them) and the cells that it paints: a tile its own
/// cell, and a piece of ground baked whole the square of cells behind the one that it stands on.
struct Ground
{
    Ref<Tilemap> tilemap;
    std::set<Cell> cells;
};

Ground PaintedBy(const Ref<Tilemap>& tilemap)
{
    Ground ground{tilemap, {}};
    for (const auto& [cell, placed] : tilemap->tiles())
    {
        const float width = placed.tile->sprite ? placed.tile->sprite->size().x : 0.0f;
        const int side = std::max(1, static_cast<int>(std::lround(width / (2 * tilemap->cellStep.x))));
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j)
                ground.cells.insert({cell.x + i, cell.y + j});
    }
    return ground;
}

/// A room's walls, and the cells behind them that they hide whole, where no ground is drawn: one behind each piece of the
/// back wall (on a cell's top-right edge) and of the side wall (on its top-left edge).
Ground HiddenBy(const Ref<Tilemap>& walls)
{
    const Vec2i behind = walls->layer == "BackWalls" ? Vec2i(1, 0) : Vec2i(0, 1);
    Ground ground{walls, {}};
    for (const auto& [cell, placed] : walls->tiles())
        ground.cells.insert({cell.x + behind.x, cell.y + behind.y});
    return ground;
}

bool OnPaintedGround(const std::vector<Ground>& grounds, Vec2 point)
{
    for (const auto& ground : grounds)
    {
        const Vec2i cell = ground.tilemap->WorldToCell(Vec3(point, 0.0f));
        if (ground.cells.contains({cell.x, cell.y}))
            return true;
    }
    return false;
}

TEST(ManorEdge, ACameraOnTheSecretRoomSeesPaintedGroundToTheEdgesOfEveryScreen)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 10")) << script.error();
    std::vector<Ground> grounds;
    for (const auto& tilemap : Controllers::Map->GetComponentsInChildren<Tilemap>())
        if (tilemap->layer == "Ground" || tilemap->layer == "Paths")
            grounds.push_back(PaintedBy(tilemap));
        else if (tilemap->layer == "BackWalls" || tilemap->layer == "SideWalls")
            grounds.push_back(HiddenBy(tilemap));
    const auto& room = LocationMapController::partMaps.at("07_Secret_room");
    ASSERT_FALSE(room->mapArray.empty());
    // The story's closest and widest framings of the room, on screens from 4:3 to 21:9, centred on any of its cells: below
    // and beside the room there is ground to the screen's edge (above it stand the rooms, and past them the hills).
    for (const float size : {3.8f, 6.2f})
        for (const float aspect : {4.0f / 3.0f, 16.0f / 9.0f, 21.0f / 9.0f})
            for (const auto& [cell, node] : room->mapArray)
            {
                const Vec2 centre(node->Position);
                const Vec2 half(size * aspect, size);
                for (int step = 0; step <= 8; ++step)
                {
                    const float share = static_cast<float>(step) / 8.0f * 2.0f - 1.0f;
                    for (const Vec2& point : {centre + Vec2(share * half.x, -half.y), centre + Vec2(-half.x, share * half.y),
                                              centre + Vec2(half.x, share * half.y)})
                        EXPECT_TRUE(OnPaintedGround(grounds, point))
                            << "size " << size << ", aspect " << aspect << ", over " << cell.x << "," << cell.y << ": " << point.x
                            << "," << point.y;
                }
            }
}

}
