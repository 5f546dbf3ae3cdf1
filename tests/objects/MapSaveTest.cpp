/*
 * Checks the way from live map objects to saved records and back, along with the lists of deleted
 * objects and effects that belong to the same save. A fixture builds a map root with a small
 * garden, GameState captures it by area, and the tests read the records or build new objects from
 * them. The map root, the loaded flag and the save data are static state shared with GameState, so
 * a test sets them up before it captures. The last tests cover the text form of a difference and a
 * reset of the story.
 */
#include "boot/loading/Controllers.h"
#include "engine/render/SpriteRenderer.h"
#include "map/areas/TileMapData.h"
#include "objects/base/ObjectBaseScriptController.h"
#include "objects/changing/ChangingObjectMaskScriptController.h"
#include "objects/changing/ChangingPrefabController.h"
#include "objects/prefab/PrefabObjectController.h"
#include "state/GameState.h"
#include "state/changes/ChangeRecords.h"
#include "state/records/DictionarySaveData.h"
#include "state/records/LocationsSetSaveData.h"
#include "state/records/LocationsToCapture.h"
#include "state/records/SaveData.h"
#include "support/Support.h"

namespace game
{
namespace
{

/// A map root with one area's worth of objects of every kind, and one object of another area.
struct GardenFixture
{
    // Puts its own root into the shared Controllers::Map, which the captures below rely on, so the
    // fixture has to exist before SaveLocation is called.
    GardenFixture()
    {
        Controllers::Map = SceneObject::Create(TileMapLoader::mapRootName);
        const auto garden = SceneObject::Create("01_Area", Controllers::Map);
        lamp = Place<SceneObjectScriptController>("Lamp", 3, garden);
        lamp->folderName = "01_area";
        lamp->textureName = "lantern_out";
        lamp->flipX = true;
        lamp->idle = "Glow";
        lamp->Owner().SetPosition(Vec3(1.5f, -2.0f, 97.0f));
        bench = Place<ChangingObjectScriptController>("Bench", 4, garden);
        // The bench's fields differ from one another on purpose: folder, textures folder and
        // texture name are saved separately, and the sprite's name is put together from the last
        // two as bench_gilded.
        bench->folderName = "01_area_New";
        bench->texturesFolder = "bench";
        bench->textureName = "gilded";
        bench->isActivated = true;
        bench->changeAnimationType = ChangeAnimationType::NoneWithLoadEffect;
        bench->links = "Bed";
        bench->animationName = "Standart";
        gate = Place<ChangingPrefabController>("Gate", 5, garden);
        mask = Place<ChangingObjectMaskScriptController>("BenchFront", 6, garden);
        // The parent is named by its id written as text: "4" is the bench placed above.
        mask->parentID = "4";
        mask->changeAnimationType = ChangeAnimationType::NoneWithLoadEffect;
        // Place has just given the cart the area 01_Area, and this overrides it. The cart still
        // hangs under the garden, so the capture shows that currentMapName and not the parent
        // decides which area an object is saved with.
        Place<SceneObjectScriptController>("Cart", 7, garden)->currentMapName = "05_pond";
    }

    // Gives the object the garden's area and a renderer with a sorting layer, so the constructor
    // sets just what differs from kind to kind.
    template <class Kind>
    Ref<Kind> Place(const std::string& name, int id, const Ref<SceneObject>& parent)
    {
        const auto object = SceneObject::Create(name, parent)->template AddComponent<Kind>();
        object->id = id;
        object->currentMapName = "01_Area";
        object->Owner().template AddComponent<SpriteRenderer>()->sortingLayer = "Default";
        return object;
    }

    Ref<SceneObjectScriptController> lamp;
    Ref<ChangingObjectScriptController> bench;
    Ref<ChangingPrefabController> gate;
    Ref<ChangingObjectMaskScriptController> mask;
};

// Returns the first record of that name, or null if there is none. The pointer leads into the
// location's own list, so it must be fetched again after anything that may change that list, such
// as another capture.
const CharacterOrObject* RecordOf(const LocationSaveData& location, const std::string& name)
{
    for (const CharacterOrObject& record : location.sceneObjectsList)
        if (record.name == name)
            return &record;
    return nullptr;
}

TEST(MapSave, AnAreasObjectsAreCapturedKindByKindAndRestoredFromTheirRecordsAlone)
{
    GameState::saveIsLoaded = true;
    const GardenFixture garden;
    GameState::SaveLocation("01_Area");
    const LocationSaveData& location = GameState::FindOrLoadLocation("01_Area");
    // A capture clears firstRUN; the test with the map switched off shows the other side, where it
    // stays true.
    EXPECT_FALSE(location.firstRUN);
    std::vector<std::string> order;
    for (const CharacterOrObject& record : location.sceneObjectsList)
        order.push_back(record.Get(CharacterOrObject::type) + " " + record.name.value_or(""));
    EXPECT_EQ(order, (std::vector<std::string>{"Object Lamp", "ChangingObject Bench", "ChangingObject Gate",
                                               "ChangingObjectMask BenchFront"}))
        << "the cart belongs to another area, and an animator-driven spot is saved as a changing object";

    const CharacterOrObject& lamp = *RecordOf(location, "Lamp");
    EXPECT_EQ(lamp.id, 3);
    EXPECT_EQ(lamp.Get(CharacterOrObject::textureName), "lantern_out");
    EXPECT_TRUE(lamp.Get(CharacterOrObject::flipX));
    EXPECT_EQ(lamp.Get(CharacterOrObject::idle), "Glow");
    EXPECT_EQ(lamp.Get(CharacterOrObject::parentName), "01_Area");
    EXPECT_EQ(lamp.Get(CharacterOrObject::xPos), 1.5f);
    // The depth is kept under sortingOrder: the lamp stands at z = 97, the record holds 97, and
    // the restore below puts it back as z.
    EXPECT_EQ(lamp.Get(CharacterOrObject::sortingOrder), 97.0f);
    EXPECT_EQ(RecordOf(location, "BenchFront")->Get(CharacterOrObject::parentID), "4");

    // A new start: nothing but the records, through the factory and each kind's own reading of them.
    std::vector<Ref<ObjectBaseScriptController>> restored;
    for (const CharacterOrObject& record : location.sceneObjectsList)
    {
        // The type written in the record picks the kind to create, so the gate, saved as
        // ChangingObject, does not have to come back as the class it was captured from.
        const auto object = ObjectScriptControllerCreator::CreateObject(
            record.Get(CharacterOrObject::type), record.name.value_or(""), record.Get(CharacterOrObject::folderName));
        object->Owner().SetPosition(Vec3(record.Get(CharacterOrObject::xPos), record.Get(CharacterOrObject::yPos),
                                         record.Get(CharacterOrObject::sortingOrder)));
        object->Init(record, 1.28f, 0.64f, true, false);
        restored.push_back(object);
        // Each restored object is written into an empty record and compared with the one it was
        // read from, so a field that is written but not read back shows up as a difference.
        CharacterOrObject again;
        // InitTo is chosen by the static type, so the cast decides which fields are written. The
        // mask is asked for first and is thus recorded as a mask whatever else it can be cast to.
        if (const auto mask = object.As<ChangingObjectMaskScriptController>())
            again.InitTo(*mask);
        else if (const auto spot = object.As<ChangingObjectScriptController>())
            again.InitTo(*spot);
        else
            again.InitTo(*object.As<SceneObjectScriptController>());
        // The parent's name is copied over rather than read from the object, as the restored
        // objects are not placed under the garden; the comparison therefore does not cover it.
        again.Set(CharacterOrObject::parentName, record.Get(CharacterOrObject::parentName));
        EXPECT_EQ(CharacterOrObjectChangesItem::CreateDiff(record, again, true), std::nullopt)
            << record.name.value_or("") << " reads back as it was written";
    }
    // Index 1 follows from the order checked above: the lamp comes first, then the bench.
    const auto bench = restored[1].As<ChangingObjectScriptController>();
    ASSERT_TRUE(bench);
    EXPECT_TRUE(bench->isActivated);
    EXPECT_EQ(bench->folderName, "01_area_New");
    EXPECT_EQ(bench->GetSpriteName(bench->textureName.value_or("")), "bench_gilded");
    EXPECT_EQ(bench->Owner().Tag(), "ChangingObject");
    EXPECT_EQ(restored[0]->Owner().Tag(), "SceneObject");
}

TEST(MapSave, NothingIsCapturedWhileTheMapIsAwayAndAnObjectIsRemovedOnce)
{
    GameState::saveIsLoaded = true;
    const GardenFixture garden;
    Controllers::Map->SetActive(false);
    GameState::SaveLocation("01_Area");
    EXPECT_TRUE(GameState::FindOrLoadLocation("01_Area").sceneObjectsList.empty());
    EXPECT_TRUE(GameState::FindOrLoadLocation("01_Area").firstRUN);

    GameState::DeleteObject(3, "01_Area", "Lamp");
    GameState::DeleteObject(3, "01_Area", "Lamp");
    // Only the id differs from the calls before, and that makes it another object: three calls
    // leave two entries.
    GameState::DeleteObject(4, "01_Area", "Lamp");
    EXPECT_EQ(GameState::saveData().locationsSetSaveData().deletedObjectsList.size(), 2u);
}

TEST(MapSave, EffectsAreRecordedOnceAndGoWithTheirParentsNumberedNames)
{
    GameState::saveIsLoaded = true;
    auto& effects = GameState::saveData().locationsSetSaveData().effectsList;
    GameState::AddOnLocation(1, "Lamp_3", "01_Area", "Sparkles", "other", "Idle", 0, false);
    // An exact repeat adds nothing, while the next call differs by its parent and does, which
    // gives two records from three calls.
    GameState::AddOnLocation(1, "Lamp_3", "01_Area", "Sparkles", "other", "Idle", 0, false);
    GameState::AddOnLocation(1, "Bench", "01_Area", "Sparkles", "other", "Idle", 0, false);
    ASSERT_EQ(effects.size(), 2u);
    GameState::ChangeOnLocation(1, "Lamp_3", "01_Area", "Sparkles", "Burst");
    EXPECT_EQ(effects[0].idleAnimation, "Burst");
    EXPECT_EQ(effects[1].idleAnimation, "Idle");
    // The parent is given without its number and still matches Lamp_3, while the bench's effect of
    // the same name stays.
    GameState::DeleteFromLocation(1, "Lamp", "01_Area", "Sparkles", 0);
    ASSERT_EQ(effects.size(), 1u) << "the parent Lamp takes Lamp_3's effect with it";
    EXPECT_EQ(effects[0].parent, "Bench");
}

TEST(MapSave, AnEffectTakenOffTheRecordsLeavesTheMapToo)
{
    GameState::saveIsLoaded = true;
    GardenFixture garden;
    garden.lamp->InitEventsSystem();
    garden.bench->InitEventsSystem();
    // These references turn false once their objects are destroyed, which is how the test sees an
    // effect leave the map.
    const auto glow = SceneObject::Create("Glow", garden.lamp->OwnerRef());
    const auto sparkles = SceneObject::Create("Sparkles", garden.bench->OwnerRef());
    auto& effects = GameState::saveData().locationsSetSaveData().effectsList;
    // Only the sparkles get a record; the glow has none, so its removal cannot depend on finding
    // one in the list.
    effects.push_back({.name = "Sparkles", .parent = "Bench", .folder = "other", .idleAnimation = "Idle", .id = 0, .type = 0});

    GameState::DeleteFromLocation(0, "Lamp", "01_Area", "Glow", 0);
    EXPECT_FALSE(glow) << "gone from the map though no record named it";
    EXPECT_TRUE(sparkles);
    GameState::ClearEffectsList();
    EXPECT_FALSE(sparkles);
    EXPECT_TRUE(effects.empty());
}

TEST(MapSave, AnAreaChangedAndSavedBeforeItsCaptureIsStillCapturedWithTheMap)
{
    GameState::saveIsLoaded = true;
    const GardenFixture garden;
    GameState::SaveLocation("01_Area");
    // A first choice marks the area; a save of the records in between writes the file and clears the area's own mark.
    garden.bench->textureName = "verdant";
    LocationsToCapture::Add("01_Area");
    // With the area's own mark gone, the entry in LocationsToCapture is all that still asks for a
    // capture. If SaveLocationData went by the area's mark alone, the record would keep "gilded".
    GameState::FindOrLoadLocation("01_Area").UndoChanged();
    GameState::SaveLocationData();
    // The record is looked up after the save, since a capture may rebuild the list it lives in.
    const CharacterOrObject* bench = RecordOf(GameState::FindOrLoadLocation("01_Area"), "Bench");
    ASSERT_TRUE(bench);
    EXPECT_EQ(bench->Get(CharacterOrObject::textureName), "verdant");
    // The save has to use up the entry as well, or the area would be captured again without a new
    // change.
    EXPECT_TRUE(LocationsToCapture::Take().empty());
}

TEST(MapRecordChanges, ADifferenceReadsAsKeyValueAndKind)
{
    const std::map<std::string, int> before{{"a", 1}, {"b", 2}};
    const std::map<std::string, int> after{{"b", 3}, {"c", 4}};
    const auto diff = DictionaryDiff::GetDiff(before, after, true);
    ASSERT_TRUE(diff);
    std::vector<std::string> lines;
    for (const auto& item : *diff)
        lines.push_back(item.ToString());
    // A deleted key is shown without a value and an updated one with its new value alone: b went
    // from 2 to 3 and reads as 3.
    EXPECT_EQ(lines, (std::vector<std::string>{"a (Deleted)", "b => 3 (Updated)", "c => 4 (Added)"}));
    const DictionaryDiffItem<std::string, bool> flag{DictionaryDiffType::Added, "Fountain_gold", true};
    EXPECT_EQ(flag.ToString(), "Fountain_gold => True (Added)");
}

}
}

namespace game
{
namespace
{

TEST(MapSave, AResetOfTheStoryKeepsThePlayersGoodsAndStartsTheMapAgain)
{
    GameState::NewGame("Ada");
    GameState::saveIsLoaded = true;
    GameState::SetPlayerName("Ada", false);
    DictionarySaveData::crystals.Set(3);
    DictionarySaveData::currentLevel.Set(10);
    DictionarySaveData::coins.Set(250);
    GameState::SetGlobalVariable("Fountain_gold", true);
    // One empty record is enough to give the save a location, so that the empty list after the
    // reset proves something.
    GameState::FindOrLoadLocation("01_Area").sceneObjectsList.emplace_back();
    GameState::ResetMissions(true);
    // Level 10 means nine levels won, at one crystal each: 3 + 9 = 12. The coins and the level
    // itself are carried over unchanged.
    EXPECT_EQ(DictionarySaveData::crystals(), 12) << "with the crystals that nine won levels brought";
    EXPECT_EQ(DictionarySaveData::coins(), 250);
    EXPECT_EQ(DictionarySaveData::currentLevel(), 10);
    EXPECT_EQ(DictionarySaveData::playerName(), "Ada");
    EXPECT_FALSE(GameState::saveIsLoaded) << "the reset leaves the save to be loaded again";
    EXPECT_FALSE(GameState::GetGlobalVariable("Fountain_gold")) << "the story's flags go";
    EXPECT_TRUE(GameState::GetMissionsReset());
    EXPECT_TRUE(GameState::saveData().locationsSetSaveData().locationSaveDataList.empty());
    // The player's record is filled anew and not left empty: it names the starting map and the
    // cell there.
    const CharacterOrObject& player = GameState::saveData().locationsSetSaveData().player;
    EXPECT_EQ(player.mapName, "01_Street");
    EXPECT_EQ(player.Get(CharacterOrObject::x), -5);
    EXPECT_EQ(player.Get(CharacterOrObject::y), -25);
}

}
}
