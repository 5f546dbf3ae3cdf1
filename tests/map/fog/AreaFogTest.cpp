/*
 * Follows the fog over an area from the moment it lies there until it is dispelled, saved and
 * formed again, together with the darkness that greys an area. The running map gets small areas
 * made of a pass map and a fog map; Init turns these into a fog layer with a point for each fog
 * cell, from which the clouds rise, and the calls under test then work on that layer. What must
 * outlast an area is kept in GameState variables that begin with the area's name, so a second area
 * of that name finds them.
 */
#include "boot/loading/Controllers.h"
#include "characters/TestManor.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "engine/assets/Assets.h"
#include "engine/figure/Figure.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/Tilemap.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/fog/FogLocationController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "support/Support.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace game;

namespace
{

constexpr const char* areaName = "90_fog_test";

/// The running map with one more area of three by three cells, all of them under fog.
class AreaFog : public testing::Test
{
protected:
    void SetUp() override { Play("start\nwait 10"); }

    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    void Wait(int frames) { Play("wait " + std::to_string(frames)); }

    // Leaves Init to the caller, who can first change flags, tiles or children that Init is to
    // find. With the middle alone fogged, side / 2 rounds down: for a side of 3 that is cell (1,
    // 1).
    static Ref<PartMapController> MakeArea(const std::string& name = areaName, bool onlyTheMiddleFogged = false, int side = 3)
    {
        const auto root = SceneObject::Create(name);
        const auto area = root->AddComponent<PartMapController>();
        area->passMap = SceneObject::Create("Pass", root)->AddComponent<Tilemap>();
        area->fogMap = SceneObject::Create("Fog", root)->AddComponent<Tilemap>();
        const auto tile = std::make_shared<const Tile>(Tile{"pass_map_1", {}, Vec2{0.0f}});
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
            {
                area->passMap->SetTile({x, y}, tile);
                if (!onlyTheMiddleFogged || (x == side / 2 && y == side / 2))
                    area->fogMap->SetTile({x, y}, tile);
            }
        return area;
    }

    // Needs an area that already has its fog layer, so Init must have run with the fog not
    // recorded as gone.
    static std::size_t Clouds(const PartMapController& area) { return area.fogLayer->fogParticle->particles.size(); }
    static bool FogDisabled() { return GameState::GetGlobalVariable(std::string(areaName) + "_fog_disable"); }

    playtest::Script script;
};

/// Two plays, one after the other, each starting the game from its files.
class AreaFogOverTwoPlays : public AreaFog
{
protected:
    // Starts nothing, so that the process splits before a game is running; with the inherited
    // start the second play would carry on from a live first one.
    void SetUp() override {}
};

TEST_F(AreaFogOverTwoPlays, LiesOverItsCellsOpensInACircleAndTheNextStartRemembersItOpen)
{
    // The first play ends with its own process, as the game does when the player closes it.
    if (const pid_t child = fork(); child == 0)
    {
        // The child has its own copy of memory, so what it does to the game reaches the parent
        // through the saved files alone.
        Play("start\nwait 10");
        const auto area = MakeArea();
        area->Init();
        EXPECT_TRUE(area->isFog);
        EXPECT_TRUE(area->isFogInitialized);
        ASSERT_TRUE(area->fogLayer) << "the fog's template is in the bundles";
        EXPECT_EQ(area->fogLayer->positions.size(), 9u);
        Wait(2);
        EXPECT_EQ(Clouds(*area), 9u) << "a cloud over each fog cell as soon as the map is up";
        Wait(300);
        EXPECT_GE(Clouds(*area), 18u) << "and more before the first have gone";

        const Vec3 middle = area->GetPointInXY(1, 1);
        area->DeleteFog(1.0f, 2.0f, middle, false);
        EXPECT_TRUE(FogDisabled());
        EXPECT_FALSE(area->isFogInitialized);
        const auto& clouds = *area->fogLayer->fogParticle;
        for (const Particle& cloud : clouds.particles)
        {
            const Vec3 at =
                clouds.space == ParticleSystem::Space::World ? cloud.position : clouds.Owner().TransformPoint(cloud.position);
            // A dot product of zero or more means the cloud is not heading back towards the point;
            // one right on it gives 0 and passes.
            EXPECT_GE(glm::dot(Vec2(cloud.velocity), Vec2(at - middle)), 0.0f) << "the clouds part from the point";
        }
        Wait(70);
        EXPECT_EQ(Clouds(*area), 0u) << "gone within the dispel's second";
        Wait(400);
        EXPECT_EQ(Clouds(*area), 0u) << "and none come after";
        // Without the save the second play would find the fog still in place.
        GameState::SaveSync(true);
        // The child must not return to the test runner, or it would run the remaining tests a
        // second time; _Exit ends it without running destructors or exit handlers. Its failures
        // are unknown to the parent, so they travel as the exit status.
        std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    else
    {
        int status = 0;
        // Waiting puts the plays in order: the saved files are complete before the second starts.
        // A child ended by a signal fails the WIFEXITED check.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the first play failed";
    }

    Play("start\nwait 10");
    const auto area = MakeArea();
    area->Init();
    EXPECT_FALSE(area->isFog);
    EXPECT_FALSE(area->fogLayer) << "an area opened in an earlier play has no fog";
}

TEST_F(AreaFog, FormedAgainItComesBackOnceAndStaysForTheNextStart)
{
    const auto area = MakeArea();
    area->Init();
    area->DeleteFog(true);
    Wait(2);
    // This has to undo what DeleteFog recorded, and to refill the nine points without adding a
    // second set, which would give 18.
    area->FormEffects(false, true, true);
    EXPECT_FALSE(FogDisabled()) << "formed again, the fog is no longer recorded as gone";
    EXPECT_EQ(area->fogLayer->positions.size(), 9u) << "each cell once";
    Wait(330);
    EXPECT_GT(Clouds(*area), 9u);

    // The new area takes the same name, so it reads the variables left by the one destroyed here.
    DestroyImmediate(area->OwnerRef());
    const auto again = MakeArea();
    again->Init();
    EXPECT_TRUE(again->isFog);
}

TEST_F(AreaFog, ItsCloudsShowOverTheWholeAreaAndNowhereElse)
{
    // Of three by three cells only the middle one emits clouds; they show over all nine.
    const auto area = MakeArea(areaName, true);
    area->Init();
    // Collected anew at each call and counting active masks alone, so that masks switched off but
    // kept as children drop out.
    const auto masks = [&] {
        std::vector<Ref<SpriteMask>> found;
        for (const auto& child : area->fogLayer->Owner().ChildList())
            if (const auto mask = child->GetComponent<SpriteMask>(); mask && child->ActiveInHierarchy())
                found.push_back(mask);
        return found;
    };
    EXPECT_EQ(area->fogLayer->positions.size(), 1u);
    ASSERT_EQ(masks().size(), 9u);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(std::ranges::count_if(masks(),
                                            [&](const Ref<SpriteMask>& mask) {
                                                return Vec2(mask->Owner().Position()) == Vec2(area->GetPointInXY(x, y));
                                            }),
                      1)
                << x << "," << y;
    for (const auto& system : {area->fogLayer->fogParticle, area->fogLayer->StarsParticle})
    {
        EXPECT_EQ(system->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
        // A mask works on a range of layers and orders: the clouds and stars must lie within it,
        // the map's effects outside.
        EXPECT_TRUE(masks()[0]->Reaches(system->sortingLayer, system->sortingOrder));
    }
    EXPECT_FALSE(masks()[0]->Reaches(SortingLayer("Effects"), 2)) << "what else the map draws is not masked";

    area->DeleteFog(true);
    EXPECT_EQ(masks().size(), 9u) << "the clouds left live out their time inside the area";
    // The clouds already out die off within these frames, and the masks can go once none is left.
    Wait(660);
    ASSERT_EQ(Clouds(*area), 0u);
    EXPECT_TRUE(masks().empty()) << "cleared, the fog masks nothing of the map";
    area->FormEffects(false, true, true);
    EXPECT_EQ(masks().size(), 9u) << "formed again, each cell has one mask still";
}

TEST_F(AreaFog, AnAreaOpenFromTheStartLetsNoCloudsOfTheFogNextDoorOverItsGround)
{
    // Open from the start, as the garden is, the area has no fog cells; a mask over its ground would let the clouds that
    // drift from a closed area beside it show there.
    const auto open = MakeArea(areaName);
    // An empty tile pointer takes away the fog tiles that MakeArea laid, before Init looks for
    // them.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            open->fogMap->SetTile({x, y}, std::shared_ptr<const Tile>());
    open->Init();
    Wait(10);
    ASSERT_TRUE(open->fogLayer);
    EXPECT_TRUE(open->fogLayer->positions.empty());
    EXPECT_FALSE(open->fogLayer->isEnable);
    for (const auto& child : open->fogLayer->Owner().ChildList())
        EXPECT_FALSE(child->GetComponent<SpriteMask>() && child->ActiveInHierarchy()) << child->Name();
}

TEST_F(AreaFog, ItsCloudsLieOverTheAreaAndUnderWhatStandsNearerNextDoorThinningTowardTheEdge)
{
    constexpr int side = 5;
    const auto area = MakeArea(areaName, false, side);
    area->Init();
    Wait(2);
    const FogLocationController& fog = *area->fogLayer;
    ASSERT_EQ(fog.positions.size(), static_cast<std::size_t>(side * side));
    // A smaller z is nearer the viewer, so a cloud must have less than its own cell and more than
    // the cells in front next door. Of those, the ones at most two columns away on the screen
    // count: for (0, 2), cell (-1, 2) is 1 off and is checked, while (-5, 2) is 5 off and is not.
    const auto depth = [&](int x, int y) { return area->GetPointInXY(x, y).z; };
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
        {
            const Vec2 at(area->GetPointInXY(x, y));
            const auto found = std::ranges::find_if(fog.positions, [&](const Vec3& point) { return Vec2(point) == at; });
            ASSERT_NE(found, fog.positions.end());
            const float cloud = found->z;
            EXPECT_LT(cloud, depth(x, y)) << x << "," << y << ": over what stands on its own cell";
            // The cells beside the area toward the viewer that a cloud two cells wide can reach on the screen.
            for (int ox = x - side; ox <= x; ++ox)
                for (int oy = y - side; oy <= y; ++oy)
                    if ((ox < 0 || oy < 0) && std::abs((ox - oy) - (x - y)) <= 2)
                        EXPECT_GT(cloud, depth(ox, oy)) << x << "," << y << " under what stands on " << ox << "," << oy;
        }
    const auto share = [&](int x, int y) {
        const Vec2 at(area->GetPointInXY(x, y));
        const auto found = std::ranges::find_if(fog.positions, [&](const Vec3& point) { return Vec2(point) == at; });
        // The shares run parallel to the positions, so the place of a cell's point in one is its
        // index in the other.
        return fog.shares[static_cast<std::size_t>(found - fog.positions.begin())];
    };
    EXPECT_LT(share(0, 2), share(1, 2));
    EXPECT_LT(share(1, 2), share(2, 2));
    EXPECT_EQ(share(4, 2), share(0, 2)) << "the far edge thins as the near one";

    // Started at the extremes, so that with no clouds at all the size check below fails instead of
    // passing.
    float smallest = 1e9f, largest = 0.0f;
    for (const Particle& cloud : fog.fogParticle->particles)
    {
        smallest = std::min(smallest, cloud.size);
        largest = std::max(largest, cloud.size);
        EXPECT_TRUE(std::ranges::any_of(fog.positions, [&](const Vec3& point) { return point.z == cloud.position.z; }))
            << "a cloud keeps the depth of its cell";
    }
    EXPECT_LT(smallest * 2.0f, largest) << "the clouds on the edge are smaller";
    EXPECT_TRUE(fog.fogParticle->sortsEachDepth);
}

TEST_F(AreaFog, ARadiusClearsItsCircleAndStopsTheWholeAreasClouds)
{
    const auto area = MakeArea();
    area->Init();
    Wait(30);
    const Vec3 corner = area->GetPointInXY(0, 0);
    // The circle of 0.5 about the corner takes in that cell's point alone, so nine points become
    // eight; yet the area as a whole counts as free of fog and its layer stops.
    area->DispelFogOnRadius(corner.x, corner.y, 0.5f, false, 0.5f);
    EXPECT_FALSE(area->isFog);
    EXPECT_FALSE(FogDisabled()) << "a figure's clearing is not the story's";
    EXPECT_EQ(area->fogLayer->positions.size(), 8u);
    EXPECT_FALSE(area->fogLayer->isEnable);
    for (const Particle& cloud : area->fogLayer->fogParticle->particles)
        if (glm::distance(Vec2(cloud.position), Vec2(corner)) <= 0.5f)
            EXPECT_EQ(cloud.color.a, 0.0f);

    area->FormEffects(false, true, false);
    Wait(700);
    EXPECT_EQ(Clouds(*area), 0u) << "formed right after a clearing, nothing new comes";
}

TEST_F(AreaFog, DarknessGreysWhatTheAreaShowsAndIsSaved)
{
    const auto area = MakeArea();
    const auto lamp = SceneObject::Create("Lamp", area->OwnerRef())->AddComponent<SpriteRenderer>();
    area->Init();
    area->EnableDark(true, false);
    // Without the second flag the darkness comes on gradually and needs these frames; with it, as
    // below, two are enough.
    Wait(130);
    EXPECT_EQ(lamp->color, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(area->passMap->color, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(GameState::GetFloatGlobalVariable(std::string(areaName) + "_color"), 0.5f);

    area->EnableDark(false, true);
    Wait(2);
    EXPECT_EQ(lamp->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));

    const auto closed = MakeArea("92_closed_test");
    const auto candle = SceneObject::Create("Candle", closed->OwnerRef())->AddComponent<SpriteRenderer>();
    // Set before Init and SetColor, since a closed area with nothing saved gets 0.65 and has it
    // written to its variable.
    closed->isLoad = false;
    closed->Init();
    closed->SetColor();
    Wait(2);
    EXPECT_EQ(candle->color, (Color{0.65f, 0.65f, 0.65f, 1.0f})) << "a closed area without a saved brightness is dim";
    EXPECT_EQ(GameState::GetFloatGlobalVariable("92_closed_test_color"), 0.65f);
}

TEST_F(AreaFog, ARoomAnOlderGameOpenedAtTheClosedDimnessLoadsLit)
{
    struct Case
    {
        const char* name;
        bool open;
        bool fogGone;
        float saved;
        float loads;
    };
    // The dimness is lifted when three things meet: the area is open, its fog is gone and the
    // saved value is the 0.65 of a closed one. The first case has all three and loads at 1; the
    // second and third lack one each, and the last was saved at 0.5, a darkness to be kept.
    for (const Case& c : {Case{"93_opened_test", true, true, 0.65f, 1.0f}, Case{"94_fogged_test", true, false, 0.65f, 0.65f},
                          Case{"95_shut_test", false, true, 0.65f, 0.65f}, Case{"96_dark_test", true, true, 0.5f, 0.5f}})
    {
        GameState::SetFloatGlobalVariable(std::string(c.name) + "_color", c.saved);
        GameState::SetGlobalVariable(std::string(c.name) + "_fog_disable", c.fogGone);
        const auto room = MakeArea(c.name);
        const auto wall = SceneObject::Create("Wall", room->OwnerRef())->AddComponent<SpriteRenderer>();
        room->isLoad = c.open;
        room->Init();
        room->SetColor();
        Wait(2);
        EXPECT_EQ(wall->color, (Color{c.loads, c.loads, c.loads, 1.0f})) << c.name;
        EXPECT_EQ(GameState::GetFloatGlobalVariable(std::string(c.name) + "_color"), c.loads) << c.name;
    }
}

}

namespace
{

TEST_F(AreaFog, ADarkAreaDarkensTheFiguresStandingInItAndNoOthers)
{
    TestManor manor;
    const auto dark = manor.Area("93_dark_test", {0.0f, 0.0f, 0.0f}, 4, 4);
    manor.Area("94_lit_test", {20.0f, 0.0f, 0.0f}, 4, 4);
    // Both figures are put on cell (2, 2) of their areas, so it is the area and not the cell that
    // tells them apart.
    const auto inside = manor.Put("wren/Wren", "Wren", "93_dark_test", {2, 2});
    const auto outside = manor.Put("tilly/Tilly", "Tilly", "94_lit_test", {2, 2});
    // A director already there is kept. Both figures are entered with it, so the one outside keeps
    // its light for its area's sake and not for being unknown.
    if (!Controllers::stageDirector)
        SceneObject::Create("StageDirector")->AddComponent<StageDirector>();
    for (const auto& figure : {inside, outside})
        Controllers::stageDirector->AddCharacter(Ref<CharacterBaseScriptController>(figure));

    dark->EnableDark(true, false);
    Wait(150);
    EXPECT_NEAR(inside->GetComponent<Figure>()->color.r, 0.5f, 0.01f);
    EXPECT_NEAR(inside->GetComponent<Figure>()->color.b, 0.5f, 0.01f);
    EXPECT_NEAR(outside->GetComponent<Figure>()->color.r, 1.0f, 0.01f) << "a figure of another area keeps its light";
}

}

namespace
{

TEST_F(AreaFog, ASpriteCloudSwellsInWhenSeenAndACrushEndsItForGood)
{
    const auto source = Assets::Find<SceneObject>("all/FogCloud");
    ASSERT_TRUE(source);
    const auto cloud = Instantiate(source)->GetComponent<FogMapController>();
    // The middle of the view, as the cloud swells in when it is seen; its z is replaced by 0 in
    // the call below.
    const Vec3 seen = Controllers::mainCamera->ViewportToWorldPoint({0.5f, 0.5f, 0.0f});
    cloud->Init({seen.x, seen.y, 0.0f}, 1.0f, 0.0f, 0.0f);
    Wait(60);
    EXPECT_NEAR(cloud->sprite->color.a, 0.5f, 0.05f) << "in view, it swells in to half seen";

    cloud->Crush(true);
    Wait(2);
    EXPECT_TRUE(cloud->isDestroyed);
    EXPECT_FALSE(cloud->sprite->Enabled()) << "crushed at once, it is gone from sight";
    cloud->Enable();
    EXPECT_FALSE(cloud->sprite->Enabled()) << "and does not come back";
    // The object outlives its sprite by ten seconds, and the reference held here then reads as
    // empty.
    Wait(610);
    EXPECT_FALSE(cloud) << "and gone ten seconds later";
}

}
