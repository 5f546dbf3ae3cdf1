/*
 * Checks on a running map that placers block fine points of an area and give them back, and that
 * the lock label plays through its fades. The placer tests share a fixture that starts the game,
 * registers a small area under a name and builds placers that carry this name. Their checks read
 * the area's own point array, so they see what a path search would see rather than what a placer
 * believes it holds. The label test needs just the map's canvas and the passing of frames.
 */
#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/ResourceFolders.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/CanvasGroup.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/placers/LockLocationLabelController.h"
#include "map/placers/LockTilesMapPlacer.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "support/Support.h"

using namespace game;

namespace
{

constexpr const char* areaName = "91_placers_test";

/// The running map with a registered area of four by four open cells.
class Placers : public testing::Test
{
protected:
    // The tiles and the fog flag are in place before Init, and the area enters partMaps last,
    // under the name that the placers carry. A script line that fails here is a fatal failure
    // within SetUp, for which gtest skips the test's body.
    void SetUp() override
    {
        Play("start\nwait 10");
        const auto root = SceneObject::Create(areaName);
        area = root->AddComponent<PartMapController>();
        area->passMap = SceneObject::Create("Pass", root)->AddComponent<Tilemap>();
        area->fogMap = SceneObject::Create("Fog", root)->AddComponent<Tilemap>();
        const auto tile = std::make_shared<const Tile>(Tile{"pass_map_1", {}, Vec2{0.0f}});
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                area->passMap->SetTile({x, y}, tile);
        GameState::SetGlobalVariable(std::string(areaName) + "_fog_disable", true);
        area->Init();
        LocationMapController::partMaps[areaName] = area;
    }

    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }

    /// A placer of the named area on an object of its own, listing the fine points.
    Ref<SimpleEffectMapPlacer> Placer(std::vector<Vec2i> points, bool enabled = true)
    {
        const auto object = SceneObject::Create("Crates");
        // The object stays inactive while the placer is added and its fields are filled, so that
        // its activation at the end finds the map name and the points already set. A placer made
        // with enabled false comes through that activation without locking anything.
        object->SetActive(false);
        const auto placer = object->AddComponent<SimpleEffectMapPlacer>();
        placer->currentMapName = areaName;
        placer->objectPoints.emplace();
        placer->lockedPoints = std::move(points);
        placer->SetEnabled(enabled);
        object->SetActive(true);
        return placer;
    }

    bool Free(Vec2i fine) const { return area->mapArrayPart.at({fine.x, fine.y})->pathClear; }

    Ref<PartMapController> area;
    playtest::Script script;
};

TEST_F(Placers, APlacerLocksItsSubCellsOnceTheMapIsReadyAndWhileItIsEnabled)
{
    auto& map = *Controllers::locationMap();
    // The flag is lowered before the placer exists, so its activation meets a map that is not
    // ready. The lock has to come later, from Initialized, which is called once the flag is up
    // again.
    map.isReady = false;
    const auto placer = Placer({{3, 4}, {4, 4}});
    EXPECT_TRUE(Free({3, 4})) << "nothing is locked before the map is ready";

    map.isReady = true;
    map.Initialized();
    EXPECT_FALSE(Free({3, 4}));
    EXPECT_FALSE(Free({4, 4}));
    EXPECT_TRUE(Free({5, 4}));
    EXPECT_TRUE(area->GetPlace(1, 1)) << "only sub-cells are locked, never the whole cell";

    placer->SetEnabled(false);
    EXPECT_TRUE(Free({3, 4}));
    placer->SetEnabled(true);
    EXPECT_FALSE(Free({3, 4}));

    DestroyImmediate(placer->OwnerRef());
    EXPECT_TRUE(Free({3, 4})) << "a placer that goes frees what it held";
    EXPECT_TRUE(Free({4, 4}));
}

TEST_F(Placers, ADisabledPlacerWaitsAndTryRemoveTileTakesOnlyTheLaterOfTwoEntries)
{
    const auto idle = Placer({{6, 6}}, false);
    EXPECT_TRUE(Free({6, 6}));

    // The point 3,3 is listed twice on purpose. Removing it once has to drop the entry at the end
    // and keep the order of the rest, giving 3,3 then 6,3; a point that is not in the list gives
    // false.
    const auto placer = Placer({{3, 3}, {6, 3}, {3, 3}});
    ASSERT_FALSE(Free({3, 3}));
    EXPECT_TRUE(placer->TryRemoveTile({3, 3}));
    EXPECT_EQ(*placer->lockedPoints, (std::vector<Vec2i>{{3, 3}, {6, 3}}));
    EXPECT_FALSE(placer->TryRemoveTile({9, 9}));
    placer->AddTile({7, 7});
    EXPECT_FALSE(Free({7, 7}));
}

TEST_F(Placers, AnEffectLocksTheSubCellUnderItAndFreesTheOneItLeftWhenItMoves)
{
    const Vec3 first = area->GetPointInXY(4, 4, true);
    const auto object = SceneObject::Create("Bonfire");
    object->SetPosition(first);
    object->SetActive(false);
    const auto placer = object->AddComponent<EffectMapPlacer>();
    placer->currentMapName = areaName;
    object->SetActive(true);
    EXPECT_EQ(placer->currentPointInArray, (Vec2i{4, 4}));
    EXPECT_FALSE(Free({4, 4}));
    EXPECT_TRUE(area->GetPlace(1, 1)) << "the effect takes its sub-cell, not the whole cell";

    object->SetPosition(area->GetPointInXY(7, 5, true));
    // The placer is told to take its tile again after the object has moved. It works out the point
    // from the new position, so the old 4,4 has to be given back in the same call.
    placer->TakeTile((*placer->lockedPoints)[0]);
    EXPECT_TRUE(Free({4, 4})) << "the sub-cell left behind is free again";
    EXPECT_FALSE(Free({7, 5}));
    EXPECT_EQ(placer->currentPointInArray, (Vec2i{7, 5}));
}

}

namespace
{

TEST_F(Placers, ALockLabelFadesInRisesFadesOutAndGoes)
{
    const auto source = LoadManager::instance()->LoadResource<LockLocationLabelController>(
        ResourceFolders::GetPath(ResourceFolders::UI::elements(), "LockLocationLabel"));
    ASSERT_TRUE(source) << "the label's template lies among the interface's elements";
    const auto label = Instantiate(source, Controllers::locationMap()->canvas->OwnerRef());
    label->SetPosition(Vec3{640.0f, 360.0f, 0.0f});
    const Vec3 tapped = label->position;
    const auto group = label->group;

    // Waits count frames. At sixty a second, 45 frames are 0.75 s and the label has risen 0.25 *
    // 0.75 = 0.1875; at 1.5 s it is half faded, and the last 50 frames carry it past 2.25 s, when
    // the Ref to the destroyed label turns false.
    Play("wait 45");
    EXPECT_NEAR(group->alpha, 1.0f, 0.05f) << "fully shown after half its time";
    EXPECT_NEAR(label->position.y - tapped.y, 0.25f * 0.75f, 0.02f);
    Play("wait 45");
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    Play("wait 50");
    EXPECT_FALSE(label) << "gone after 2.25 s";
}

}
