/*
 * Checks how recorded cutscene changes are applied to a save, so that a stage's outcome can be
 * rebuilt without playing it. The tests build change sets by hand, read them from JSON or let
 * CutscenesChangesRecorder take the difference of two save states, then pass them to
 * CutscenesChangesManager. The manager writes into GameState's save, and there the tests read the
 * result. Each test therefore starts from a fresh save and fills in the records its changes should
 * meet.
 */
#include "engine/describe/Data.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/rewind/CutscenesChangesManager.h"
#include "story/rewind/CutscenesChangesRecorder.h"
#include "support/Support.h"

namespace game
{
namespace
{

using Text = DictionaryDiffItem<std::string, std::string>;

CharacterOrObjectChangesItem Change(const std::string& name, int id, const std::string& map, std::vector<Text> strings = {})
{
    CharacterOrObjectChangesItem item;
    item.name = name;
    item.mapName = map;
    item.id = id;
    item.globalStringVariables = std::move(strings);
    return item;
}

CharacterOrObject Record(const std::string& name, int id)
{
    CharacterOrObject record;
    record.name = name;
    record.id = id;
    return record;
}

class BakedChanges : public testing::Test
{
protected:
    void SetUp() override { GameState::saveData() = SaveData(); }

    LocationsSetSaveData& locations() { return GameState::saveData().locationsSetSaveData(); }
};

TEST_F(BakedChanges, ADeletedFigureGoesUnderEveryIdAndAChangedOneIsFoundByNameAndId)
{
    // Two figures share a name and differ by id. The deletion below carries only the name, so both
    // Wrens must go, while Tilly is matched by name and id 3.
    locations().characters = {Record("Wren", 1), Record("Wren", 2), Record("Tilly", 3)};
    CutsceneChangesInfo stage;
    stage.characters.emplace();
    stage.characters->push_back({DictionaryDiffType::Deleted, "Wren", {}});
    stage.AddCharacter("Tilly", Change("Tilly", 3, "02_Hall", {{DictionaryDiffType::Added, "idle", "Wave"}}));
    stage.AddCharacter("Orrin", Change("Orrin", 4, "01_Area"));
    CutscenesChangesManager::ApplyCutsceneChanges(stage);

    const auto& characters = locations().characters;
    // Three records less two Wrens plus the added Orrin make 2. Tilly moves up to the first place
    // and the new figure goes to the end.
    ASSERT_EQ(characters.size(), 2U);
    EXPECT_EQ(characters[0].name, "Tilly");
    EXPECT_EQ(characters[0].Get(CharacterOrObject::idle), "Wave");
    EXPECT_EQ(characters[0].mapName, "02_Hall");
    EXPECT_EQ(characters[1].name, "Orrin") << "a figure that the save lacks is added with its name and id";
    EXPECT_EQ(characters[1].id, 4);
}

TEST_F(BakedChanges, AnAreaThatTheSaveLacksIsMadeWithItsObjectAndAnObjectKeepsItsLook)
{
    LocationSaveData hall;
    hall.name = "02_Hall";
    auto painted = Record("Portrait", 5);
    painted.SetString(CharacterOrObject::textureName.text, "Portrait_Old");
    hall.sceneObjectsList.push_back(painted);
    // Clears any mark left by the setup, so that isChanged below can only come from applying the
    // changes.
    hall.UndoChanged();
    locations().Add(hall);

    LocationSaveDataChangesItem hallChange;
    hallChange.name = "02_Hall";
    hallChange.AddItem(
        Change("Portrait", 5, "02_Hall", {{DictionaryDiffType::Updated, "textureOrAnimationName", "Portrait_New"}}));
    LocationSaveDataChangesItem pond;
    pond.name = "05_Pond";
    pond.firstRUN = true;
    pond.AddItem(Change("Bench", 8, "05_Pond", {{DictionaryDiffType::Added, "textureOrAnimationName", "Bench_New"}}));
    // Portrait is already in the save with a look of its own, so the update to Portrait_New must
    // not replace it. Bench is not, nor is its area, so both are made and Bench takes the look
    // from the change.
    CutscenesChangesManager::ApplyLocationsChanges({hallChange, pond});

    const LocationSaveData* keptHall = locations().Find("02_Hall");
    ASSERT_TRUE(keptHall);
    EXPECT_TRUE(keptHall->isChanged);
    EXPECT_EQ(keptHall->sceneObjectsList.front().Get(CharacterOrObject::textureName), "Portrait_Old");
    const LocationSaveData* madePond = locations().Find("05_Pond");
    ASSERT_TRUE(madePond);
    EXPECT_TRUE(madePond->firstRUN);
    ASSERT_EQ(madePond->sceneObjectsList.size(), 1U);
    EXPECT_EQ(madePond->sceneObjectsList.front().Get(CharacterOrObject::textureName), "Bench_New");

    // A deletion of the look goes through all the same.
    hallChange.sceneObjectsList->front().globalStringVariables =
        std::vector<Text>{{DictionaryDiffType::Deleted, "textureOrAnimationName", ""}};
    CutscenesChangesManager::ApplyLocationsChanges({hallChange});
    EXPECT_EQ(locations().Find("02_Hall")->sceneObjectsList.front().Get(CharacterOrObject::textureName), "");
}

TEST_F(BakedChanges, AnOpeningCutscenesChangesComeOnceBothItsMissionsAreDone)
{
    std::vector<OpeningCutsceneChangesInfo> openings(1);
    // Both ids have to be completed: with mission 4 alone the change is held back.
    openings[0].requiredMissions = {4, 5};
    openings[0].changes.dictionaryChanges.emplace();
    openings[0].changes.dictionaryChanges->globalIntVariables =
        std::vector<DictionaryDiffItem<std::string, int>>{{DictionaryDiffType::Added, "LanternsLit", 3}};
    CutsceneChangesInfo stage;
    stage.AddOpeningCutscenesChangesIndex(0);
    // Index 7 points past the single entry of openings; it has to be passed over without
    // disturbing index 0.
    stage.AddOpeningCutscenesChangesIndex(7);

    auto& missions = GameState::saveData().missionsSaveData();
    missions.AddCompleted(4);
    CutscenesChangesManager::ApplyOpeningCutsceneChanges(stage, openings);
    // A variable that was never set reads as -1, so nothing has been written yet.
    EXPECT_EQ(GameState::GetIntGlobalVariable("LanternsLit"), -1);

    missions.AddCompleted(5);
    CutscenesChangesManager::ApplyOpeningCutsceneChanges(stage, openings);
    EXPECT_EQ(GameState::GetIntGlobalVariable("LanternsLit"), 3);
    EXPECT_TRUE(openings[0].processed);

    // Set back to 0 so that a second application would show as 3. The processed flag on the entry
    // holds it back.
    GameState::SetIntGlobalVariable("LanternsLit", 0);
    CutscenesChangesManager::ApplyOpeningCutsceneChanges(stage, openings);
    EXPECT_EQ(GameState::GetIntGlobalVariable("LanternsLit"), 0) << "not a second time in one rewind";
}

CharacterOrObject Object(const std::string& name, int id, const std::string& look, const std::string& idle = "")
{
    CharacterOrObject record = Record(name, id);
    record.mapName = "01_Street";
    record.globalStringVaribles[CharacterOrObject::textureName.text] = look;
    // With no idle given, the key stays out of the map altogether instead of holding an empty
    // text.
    if (!idle.empty())
        record.globalStringVaribles[CharacterOrObject::idle.text] = idle;
    return record;
}

/// A stage's recorded difference, written to the file and read back, turns the save before it into the save after it,
/// and gives the changed records whole to a save that has never held them.
TEST_F(BakedChanges, ARecordedStageReadBackRebuildsWhatItChanged)
{
    using State = CutscenesChangesRecorder::SaveState;
    State before;
    before.locations = {{"01_Street", {Object("lantern", 1, "lantern_v1", "Off"), Object("crate", 2, "crate_v1")}}};
    before.characters = {Record("Owl", 1), Record("Tilly", 2)};
    before.dictionary.globalVaribles["GateOpen"] = false;
    before.dictionary.globalIntVaribles["currentLevel"] = 4;
    // The copy then gets the changes the test looks for: the lantern loses its idle and takes a
    // new look, the rug comes with a new area, Owl leaves, Tilly gains an idle, and a flag flips.
    // The crate is left as it was.
    State after = before;
    after.locations[0].second[0].globalStringVaribles.erase(CharacterOrObject::idle.text);
    after.locations[0].second[0].globalStringVaribles[CharacterOrObject::textureName.text] = "lantern_v2";
    after.locations.push_back({"02_Hall", {Object("rug", 3, "rug_v2")}});
    after.characters = {Record("Tilly", 2)};
    after.characters[0].globalStringVaribles["idle"] = "Wave";
    after.dictionary.globalVaribles["GateOpen"] = true;
    // The level goes from 4 to 9, yet it must be left out of the difference, which then has no int
    // variables at all.
    after.dictionary.globalIntVaribles["currentLevel"] = 9;

    MissionsChangesInfo file;
    file.AddMission(101,
                    MissionChangesInfo{.cutscenesChanges = std::vector{CutscenesChangesRecorder::Difference(before, after)}});
    file.fingerprints[101] = {"0123456789abcdef"};
    // Goes through the written text and back, so what is applied below is what the file can hold,
    // and not the object in memory.
    const auto read = MissionsChangesInfo::Read(Data::Parse(file.Write(), "baked"));
    EXPECT_EQ(read.fingerprints.at(101), file.fingerprints.at(101));
    const auto& stage = read.Get(101)->cutscenesChanges->at(0);

    ASSERT_TRUE(stage.locationsChanges);
    EXPECT_EQ(stage.locationsChanges->size(), 2U) << "the crate did not change and is not told";
    ASSERT_TRUE(stage.dictionaryChanges);
    EXPECT_FALSE(stage.dictionaryChanges->globalIntVariables) << "the level under way is the game's own";

    // Over a save that knows the street but none of its records: the lantern comes whole, in its new look.
    auto& set = locations();
    // The street is there but empty, so the lantern has no record to update and must be made out
    // of the change alone.
    set.Add(LocationSaveData{.name = "01_Street", .firstRUN = false, .sceneObjectsList = {}});
    set.characters = before.characters;
    CutscenesChangesManager::ApplyCutsceneChanges(stage);
    const auto& street = set.Find("01_Street")->sceneObjectsList;
    // The one record is the lantern. The crate, unchanged by the stage, is not brought in although
    // the save lacks it.
    ASSERT_EQ(street.size(), 1U);
    EXPECT_EQ(street[0].Get(CharacterOrObject::textureName), "lantern_v2");
    // The idle was "Off" before the stage and erased by it; a missing idle reads as empty text.
    EXPECT_EQ(street[0].Get(CharacterOrObject::idle), "");
    ASSERT_TRUE(set.Find("02_Hall"));
    EXPECT_EQ(set.Find("02_Hall")->sceneObjectsList.at(0).Get(CharacterOrObject::textureName), "rug_v2");
    ASSERT_EQ(set.characters.size(), 1U) << "the owl that left is gone";
    EXPECT_EQ(set.characters[0].Get(CharacterOrObject::idle), "Wave");
    EXPECT_TRUE(GameState::GetGlobalVariable("GateOpen"));
}

TEST_F(BakedChanges, TheFileReadsMissionsStagesAndTheMissingParts)
{
    const auto info = MissionsChangesInfo::Read(Data::Parse(R"({
        "dict": {
            "101": { "cutscenesChanges": [
                { "dictionaryChanges": { "globalVariables": [ { "diffType": 1, "key": "GateOpen", "value": true } ] } },
                { "characters": [ { "diffType": 3, "key": "Owl", "value": null },
                                  { "diffType": 1, "key": "Glimmer", "value": null } ],
                  "openingCutscenesChangesIndexes": [0] } ] },
            "102": { "cutscenesChanges": null } },
        "openingCutscenesChanges": [ { "nodeHashCode": 77, "processed": false, "requiredMissions": [101], "changes": {} } ]
    })",
                                                            "baked"));

    ASSERT_TRUE(info.ContainsMission(101));
    const auto& stages = *info.Get(101)->cutscenesChanges;
    ASSERT_EQ(stages.size(), 2U);
    EXPECT_TRUE(stages[0].dictionaryChanges);
    EXPECT_FALSE(stages[0].characters);
    EXPECT_FALSE(info.Get(102)->cutscenesChanges) << "a missing list is told apart from an empty one";
    // Looked up by node hash: the answer is the entry's position in the list, or -1 when no entry
    // has that hash.
    EXPECT_EQ(info.FindOpeningCutscene(77), 0);
    EXPECT_EQ(info.FindOpeningCutscene(78), -1);

    CutscenesChangesManager::ApplyCutsceneChanges(stages[0]);
    EXPECT_TRUE(GameState::GetGlobalVariable("GateOpen"));
    // Owl is put in just before the second stage, so there is a record for the entry of diffType 3
    // to remove. Glimmer has diffType 1 but a null value, so no figure is made from it and the
    // list ends empty.
    locations().characters = {Record("Owl", 1)};
    CutscenesChangesManager::ApplyCutsceneChanges(stages[1]);
    EXPECT_TRUE(locations().characters.empty()) << "the deletion applies; the change without a value is passed over";
}

}
}
