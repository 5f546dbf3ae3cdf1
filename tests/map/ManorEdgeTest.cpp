#include "boot/loading/Controllers.h"
#include "engine/tilemap/Tilemap.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "playtest/script/Script.h"
#include "support/Support.h"

using namespace game;

namespace
{

/// Whether some ground of the manor, an area's or the scenery's round them, lies under the point.
bool OnPaintedGround(const std::vector<Ref<Tilemap>>& grounds, Vec2 point)
{
    for (const auto& ground : grounds)
        if (ground->tiles().contains(ground->WorldToCell(Vec3(point, 0.0f))))
            return true;
    return false;
}

TEST(ManorEdge, ACameraOnTheSecretRoomSeesPaintedGroundToTheEdgesOfEveryScreen)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 10")) << script.error();
    std::vector<Ref<Tilemap>> grounds;
    for (const auto& tilemap : Controllers::Map->GetComponentsInChildren<Tilemap>())
        if (tilemap->layer == "Ground")
            grounds.push_back(tilemap);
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
