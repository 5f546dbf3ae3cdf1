/*
 * Checks how the manor is built, opened, kept across a level and watched by the camera. Most tests
 * start a game by script and then read the areas from LocationMapController::partMaps; one builds
 * areas by hand from small map files written here, and one only maps folder names. State such as
 * partMaps and Controllers::Map is static and shared, so it can be read only once the start has
 * run. Where something changes over time, the tests step the loop until it has happened.
 */
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/SceneNames.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "events/GameEventController.h"
#include "level/scene/SceneController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "map/areas/MapPartsController.h"
#include "map/areas/PartMapController.h"
#include "map/areas/TileMapData.h"
#include "objects/effects/EffectController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/records/LocationsSetSaveData.h"
#include "support/Support.h"

using namespace game;

namespace
{

// Has to be a clear cell of the street that also lies inside the camera's zone; the first test
// checks both.
constexpr PointInArray newGameCell{-5, -23};

void PlayLines(playtest::Script& script, const std::string& lines)
{
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper:
    // the calling test goes on.
    ASSERT_TRUE(script.Run(lines)) << script.error();
}

/// An isometric map of one layer, with its tile set, in a bundle of the area's lower-cased name.
std::string AreaFile(const std::string& properties, const std::string& data, const std::string& layer = "Pass")
{
    // The map is two cells wide and one high, so data must hold two numbers: "1,0" puts tile 1 in
    // the first cell and leaves the second empty, as 0 means no tile. Numbers start at 1 with the
    // set named here. properties is pasted in as raw XML, and layer names the one layer, which a
    // test can change to leave "Pass" out.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="isometric" renderorder="right-down" width="2" height="1" tilewidth="256" tileheight="128" infinite="0">
 <properties>)" +
           properties + R"(</properties>
 <tileset firstgid="1" source="TileSets/Bare.tsx"/>
 <layer id="1" name=")" +
           layer + R"(" width="2" height="1"><data encoding="csv">)" + data + R"(</data></layer>
</map>)";
}

// A valid set that holds no tiles, so a map which uses tile 1 refers to something that can't be
// found, while "0,0" does no harm.
const std::string bareTileSet = R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="Bare" tilewidth="256" tileheight="128" tilecount="0" columns="0">
 <grid orientation="isometric" width="256" height="128"/>
</tileset>)";

void OpenArea(const std::string& name, const std::string& file)
{
    // "Holey" becomes the bundle "holey" with the file areas/Holey.tmx. The tile set lies in
    // TileSets beside the map, where the map's relative source path looks for it.
    support::OpenPack(ToLower(name), {{"areas/" + name + ".tmx", file}, {"areas/TileSets/Bare.tsx", bareTileSet}});
}

}

TEST(MapStart, TheManorOpensOnTheStreetAndTheGardenWithTheRestClosedBehindTheirZones)
{
    playtest::Script script;
    PlayLines(script, "start\nwait 10");
    auto& areas = LocationMapController::partMaps;
    // The count is exact, so an area that failed to build can't slip by unseen in the loop below,
    // which visits only those that are there.
    ASSERT_EQ(areas.size(), 7u);
    for (const auto& [name, area] : areas)
    {
        // Adds the area's name to a failure inside the loop, which would otherwise not tell which
        // of the seven it was.
        SCOPED_TRACE(name);
        const bool open = name == "01_Street" || name == "01_Area";
        EXPECT_EQ(area->isLoad, open);
        ASSERT_TRUE(area->disableMask);
        // A closed area catches the taps that fall on it, and lies under its fog.
        EXPECT_EQ(area->disableMask->Enabled(), !open);
        // One fogged cell is enough to count, so an open area must have none at all, while a
        // closed one needs at least one.
        const bool fogged = std::ranges::any_of(area->mapArray, [](const auto& cell) { return cell.second->isFog; });
        EXPECT_EQ(fogged, !open);
        // Without this an area with no cells would pass as unfogged, since any_of over nothing is
        // false.
        EXPECT_FALSE(area->mapArray.empty());
    }

    // The new game's cell is a clear cell of the street, and the camera's zone holds the whole manor.
    const auto street = LocationMapController::GetPartMapToMove("01_Street", false);
    // Asserted because street is dereferenced on the next line.
    ASSERT_TRUE(street);
    EXPECT_TRUE(street->GetPlace(newGameCell.x, newGameCell.y));
    const auto zone = Controllers::locationMap()->GetCameraZone();
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->Owner().Name(), "defaultCameraZone");
    for (const auto& [name, area] : areas)
        EXPECT_TRUE(zone->OverlapPoint(area->centerPosition)) << name;
    EXPECT_TRUE(zone->OverlapPoint(Vec2(LocationMapController::GetPosition("01_Street", newGameCell))));

    // The garden's doors come in the order its file lists them, which is not the order of their names.
    std::vector<std::string> doors;
    // ConnectorsInOrder is used because the sequence matters here; by name the hall, 02_hall,
    // would come before 05_pond.
    for (const auto& door : areas.at("01_Area")->ConnectorsInOrder())
        doors.push_back(door.first);
    EXPECT_EQ(doors, (std::vector<std::string>{"01_Street", "05_pond", "02_hall"}));

    // A walk between the two open areas crosses the street's exit into the garden.
    EXPECT_FALSE(LocationMapController::GetOutMapPosition("01_Street", "01_Area").isZero());
    // Asked in both directions, as each needs a way out of its own area; a zero position would
    // mean that none was found.
    EXPECT_FALSE(LocationMapController::GetOutMapPosition("01_Area", "01_Street").isZero());
}

TEST(MapStart, ADamagedMapAMissingTileAndAMissingZoneEachNameTheirFileAndTheOtherAreasOpen)
{
    // The tag is never closed, so this is not well-formed XML and fails in the parser, before the
    // contents of the map matter.
    OpenArea("Broken", "<map orientation=\"isometric\"");
    // Sound but for tile 1, which the empty set doesn't have; it has a zone and a "Pass" layer, so
    // the tile is its only fault.
    OpenArea("Holey", AreaFile(R"(<property name="zone" value="0,0 0,-1 -1,-1 -1,0"/>)", "1,0"));
    // Has a property, but no zone among them.
    OpenArea("Zoneless", AreaFile(R"(<property name="open" value="true"/>)", "0,0"));
    // Has a zone and no missing tiles, but its only layer is called "Ground", so there is no
    // "Pass" layer.
    OpenArea("Pathless", AreaFile(R"(<property name="zone" value="0,0 0,-1 -1,-1 -1,0"/>)", "0,0", "Ground"));

    const auto root = SceneObject::Create(TileMapLoader::mapRootName);
    // The sound area stands between the damaged ones, so it is built only if a failure before it
    // doesn't end the work, and it survives only if the failures after it leave it alone.
    for (const char* name : {"Broken", "01_Street", "Holey", "Zoneless", "Pathless"})
        SceneObject::Create(name, root);
    SceneObject::Create("Backdrop", root)->AddComponent<SpriteRenderer>();
    // Made just before the build, so that the text searched below holds what BuildAreas logs.
    support::LogWatch log;
    TileMapLoader::BuildAreas(root);

    for (const char* file : {"broken/Broken.tmx", "holey/Holey.tmx", "zoneless/Zoneless.tmx", "pathless/Pathless.tmx"})
        EXPECT_THAT(log.text, testing::HasSubstr(file));
    EXPECT_THAT(log.text, testing::HasSubstr("no tile set has the tile 1"));
    const auto parts = root->GetComponent<MapPartsController>();
    // Asserted before the first entry is read.
    ASSERT_EQ(parts->partMapControllers.size(), 1u);
    EXPECT_EQ(parts->partMapControllers[0]->Owner().Name(), "01_Street");
    EXPECT_TRUE(root->Find("Backdrop")) << "what has no map of its own is scenery, and stays";
    // The root began with six children, five areas and the backdrop; the four damaged areas are
    // gone, which leaves the street and the backdrop. No step is run in between, so they must go
    // during the build itself.
    EXPECT_EQ(root->ChildCount(), 2);
    // The areas are looked up by name only after InitMaps, so it has to come before the two checks
    // below.
    parts->InitMaps();
    EXPECT_TRUE(LocationMapController::CheckPartMap("01_Street"));
    EXPECT_FALSE(LocationMapController::CheckPartMap("Holey"));
}

TEST(MapStart, AMapWithoutItsPartsControllerStillBecomesReady)
{
    // A map root that the scene already holds is taken as it is.
    const auto bare = SceneObject::Create("Map");
    // Starting the game changes scenes, which would destroy the bare root before the map could
    // find it.
    KeepAcrossScenes(bare);
    playtest::Script script;
    PlayLines(script, "start");
    EXPECT_TRUE(Controllers::locationMap()->isReady);
    EXPECT_EQ(Controllers::Map, bare);
    // With no parts controller there is nothing to fill the areas from, and the start must get by
    // with an empty list.
    EXPECT_TRUE(LocationMapController::partMaps.empty());
}

TEST(MapStart, ASavedEffectsFolderMapsToItsChapterAndAChapterToItself)
{
    // The days map to chapters by number and without regard to case: "DAY3" gives "chapter2" and
    // "Day6" gives "chapter3". A chapter's name comes back in lower case, so "Chapter4" gives
    // "chapter4". An unlisted day, a misspelt word or a chapter with no number gives an empty
    // folder.
    const std::vector<std::pair<std::string, std::string>> folders{
        {"day1", "chapter1"},     {"DAY3", "chapter2"}, {"Day6", "chapter3"}, {"chapter2", "chapter2"}, {"Chapter4", "chapter4"},
        {"chapter7", "chapter7"}, {"day7", ""},         {"chaptr2", ""},      {"chapter", ""}};
    for (const auto& [saved, chapter] : folders)
    {
        Effect effect{.folder = saved};
        // Changes the effect in place, which is why a fresh one is made for each row.
        LocationMapController::ReplaceFolder(effect);
        EXPECT_EQ(effect.folder, chapter) << saved;
    }
}

TEST(MapStart, TheCameraTakesTheZoneThatTheStoryNamedAndDropsTheOthers)
{
    playtest::Script script;
    PlayLines(script, "start\nwait 10");
    const auto wide = SceneObject::Create("Wide");
    // The zone is given the tag before the story names it, so that it can be found as a camera
    // zone and not only as an object called "Wide".
    wide->SetTag("CameraZone");
    wide->AddComponent<BoxCollider2D>();
    LocationMapController::SetCameraZone("Wide");
    const auto& map = Controllers::locationMap();
    EXPECT_EQ(map->GetCameraZone(), wide->GetComponent<Collider2D>());
    // The new zone is in force at once, but the others are looked for only after a step, when
    // their removal has taken effect.
    Loop::Step();
    EXPECT_FALSE(FindObject("defaultCameraZone")) << "the zones not chosen go";

    LocationMapController::SetCameraZone("");
    EXPECT_FALSE(map->GetCameraZone()) << "the default zone is gone, and no other stands in";
}

TEST(MapStart, ALevelAndBackFindsTheKeptManorAsItLeftIt)
{
    playtest::Script script;
    PlayLines(script, "start");
    const auto root = Controllers::Map;
    ASSERT_TRUE(LocationMapController::CheckPartMap("01_Street"));
    // Held over the level, so that the street found afterwards can be compared with this very
    // object and not just by its name.
    const auto street = LocationMapController::partMaps.at("01_Street");
    EXPECT_TRUE(GameEventController::IsChecking()) << "the events are checked once the map has started";
    Controllers::locationMap()->LoadLevel(1);
    // The level loads over several steps; its scene controller coming into being is the sign that
    // it has taken over.
    ASSERT_TRUE(support::StepUntil([] { return static_cast<bool>(SceneController::instance()); }));
    EXPECT_FALSE(root->ActiveSelf()) << "the manor rests while the level plays";
    EXPECT_FALSE(GameEventController::IsChecking()) << "and not while a level plays";

    FindComponent<LoadingController>()->Loading(LevelType::None, -1, SceneNames::map, "", false, true);
    // The map's controller can be null while scenes change, so it is tested before isReady is
    // read.
    ASSERT_TRUE(support::StepUntil([] { return Controllers::locationMap() && Controllers::locationMap()->isReady; }));
    // The same root object must come back; one rebuilt with equal contents would fail here.
    EXPECT_EQ(Controllers::Map, root);
    EXPECT_TRUE(root->ActiveInHierarchy());
    ASSERT_TRUE(LocationMapController::CheckPartMap("01_Street"));
    EXPECT_EQ(LocationMapController::partMaps.at("01_Street"), street);
    EXPECT_EQ(FindComponents<MapPartsController>(true).size(), 1u) << "no second manor is built";
    // Waited for and not checked at once, as the events may begin some steps after the map is
    // ready.
    ASSERT_TRUE(support::StepUntil([] { return GameEventController::IsChecking(); }));
}

TEST(MapStart, OnceReadyEachAreaKnowsWhetherTheCameraSeesIt)
{
    playtest::Script script;
    PlayLines(script, "start\nwait 10");
    const auto& areas = LocationMapController::partMaps;
    // The new game frames the hero on the street; the greenhouse lies far off at the manor's other end.
    EXPECT_TRUE(areas.at("01_Street")->inCameraVisible);
    // Paired with the street above, so that a flag simply left at one value for all areas would
    // fail one of the two.
    EXPECT_FALSE(areas.at("06_laboratory")->inCameraVisible);

    // Framing the greenhouse and nudging the view there wakes it, and the library on the far side of the house rests.
    Controllers::cameraController->MoveTo(LocationMapController::GetPosition("06_laboratory", {-3, -3}), 0.5f);
    // Visibility is read only after the wait, when the camera has moved and the areas have been
    // looked at again.
    PlayLines(script, "wait 60");
    EXPECT_TRUE(areas.at("06_laboratory")->inCameraVisible);
    EXPECT_FALSE(areas.at("03_directors_office")->inCameraVisible);
}

TEST(MapStart, TheCourtyardsWispKeepsTheFiguresOffTheMiddleOfItsCell)
{
    playtest::Script script;
    PlayLines(script, "start\nwait 10");
    // The path names the wisp as a child of the courtyard, so an object called Wisp elsewhere
    // would not do.
    const auto wisp = FindObject("05_pond/Wisp");
    ASSERT_TRUE(wisp);
    EXPECT_TRUE(wisp->GetComponent<EffectController>());
    // The courtyard is closed in a new game, so it is asked for with true, where the open street
    // above was asked for with false.
    const auto courtyard = LocationMapController::GetPartMapToMove("05_pond", true);
    ASSERT_TRUE(courtyard);
    // mapArrayPart is keyed by sub-cells, a finer grid than the cells of mapArray, so one cell can
    // be partly blocked: (-18, -12) is taken while its neighbour (-17, -12) stays clear.
    const auto middle = courtyard->mapArrayPart.find({-18, -12});
    // find gives the end iterator when the sub-cell is missing, and that must not be dereferenced
    // below.
    ASSERT_NE(middle, courtyard->mapArrayPart.end());
    EXPECT_FALSE(middle->second->pathClear) << "its placer took the sub-cell under it once the map was ready";
    EXPECT_TRUE(courtyard->mapArrayPart.at({-17, -12})->pathClear) << "the rest of the cell stays free";
}
