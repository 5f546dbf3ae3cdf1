/*
 * Puts a small save into the global game state, runs one save fix on it and checks what the fix
 * changed and what it left alone. The fixtures build that save before each test, and the tests add
 * the progress, crystals or files that their case needs. Fixes are mostly run directly; the last
 * test loads a list of them into a SavesFixesManager instead, to check their order and that a
 * second start does not repeat them.
 */
#include "state/fixes/SaveFixKinds.h"
#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/bundles/BundlesListSerializer.h"
#include "engine/platform/Files.h"
#include "events/GameEvent.h"
#include "objects/CharacterOrObject.h"
#include "shop/offers/SpecialOffer.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/fixes/SavesFixesManager.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "support/Support.h"

namespace game
{
namespace
{

// The test framework makes a new fixture for each test, so each starts from a new game that holds
// one location, the hall. The two clocks in it share a name and differ only in their ids, 3 and 4,
// which lets a test tell a match by id from a match by name.
class SaveFixes : public testing::Test
{
protected:
    SaveFixes()
    {
        GameState::NewGame("");
        LocationSaveData hall;
        hall.name = "02_Hall";
        hall.sceneObjectsList = {CharacterOrObject{"Clock", "02_Hall", 3}, CharacterOrObject{"Clock", "02_Hall", 4}};
        GameState::saveData().locationsSetSaveData().Add(hall);
    }

    // The checks read the save right after this call, so a fix has to have come to its end when it
    // returns.
    static void RunFix(const std::shared_ptr<SaveFix>& fix) { fix->Run().RunWithoutWaiting(); }

    // Looks the hall up in the live save at each call, so records that a fix adds are seen. The
    // hall must be in the save, because the pointer is followed without a check.
    static std::vector<CharacterOrObject>& Hall() { return SaveFix::TryGetLocationData("02_Hall")->sceneObjectsList; }
};

TEST_F(SaveFixes, ProgressKeptInGlobalsMovesIntoTheMissions)
{
    // Four cases: a capital letter in the name still counts, so 12 becomes completed; a false
    // value starts nothing for 13; the ending "_x" keeps 14 out although it is true; and the
    // number under "_count" becomes the current stage, 2 for mission 7.
    GameState::SetGlobalVariable("Mission_12", true);
    GameState::SetGlobalVariable("mission_13", false);
    GameState::SetGlobalVariable("mission_14_x", true);
    GameState::SetIntGlobalVariable("mission_7_count", 2);
    const auto fix = std::make_shared<SaveFixMigrateToSeparateMissions>();
    RunFix(fix);
    const auto& missions = GameState::saveData().missionsSaveData();
    EXPECT_TRUE(missions.IsMissionCompleted(12));
    EXPECT_FALSE(missions.IsMissionStarted(13));
    EXPECT_FALSE(missions.IsMissionStarted(14));
    EXPECT_EQ(missions.GetCurrentStage(7), 2);
}

TEST_F(SaveFixes, AnIdleIsSetOnlyWhereTheOldOneMatchesAndAMissingObjectIsMade)
{
    const auto fix = std::make_shared<SaveFixChangeIdle>();
    // Neither object is in the hall, so a record is made for each after the two clocks, at places
    // 2 and 3. The Vase expects an empty old idle, which a new record has, and gets "Bloom"; the
    // Rug expects "Dusty" and so keeps its empty idle.
    fix->items = {{"02_Hall", "Vase", false, "", "Bloom"}, {"02_Hall", "Rug", false, "Dusty", "Clean"}};
    RunFix(fix);
    ASSERT_EQ(Hall().size(), 4U);
    EXPECT_EQ(Hall()[2].name, "Vase");
    EXPECT_EQ(Hall()[2].id, 0);
    EXPECT_EQ(Hall()[2].Get(CharacterOrObject::idle), "Bloom");
    EXPECT_EQ(Hall()[3].Get(CharacterOrObject::idle), "") << "a new record has no idle to match";
}

TEST_F(SaveFixes, ARenameByIdTouchesOnlyThatRecord)
{
    const auto fix = std::make_shared<SaveFixChangeName>();
    // Both clocks bear the name, but only the second has the id 4. That id stays after the rename,
    // although the item ends in a 0.
    fix->items = {{"02_Hall", "Clock", "Grandfather", true, 4, false, 0}};
    RunFix(fix);
    EXPECT_EQ(Hall()[0].name, "Clock");
    EXPECT_EQ(Hall()[1].name, "Grandfather");
    EXPECT_EQ(Hall()[1].id, 4);
}

TEST_F(SaveFixes, SpecificValuesRaiseOnlyWhenAskedTo)
{
    PlayingData::instance().SetCrystals(10);
    const auto fix = std::make_shared<SaveFixSetSpecificValues>();
    fix->newCrystalsCount = 5;
    fix->newCurrentLevel = 20;
    // With the flag, 10 crystals are not lowered to 5, while the level of the new game is below 20
    // and is raised. Without it, the second run sets 5 although that is less.
    fix->ignoreIfMoreOrEquals = true;
    RunFix(fix);
    EXPECT_EQ(PlayingData::instance().crystals(), 10);
    EXPECT_EQ(PlayingData::instance().currentLevel(), 20);
    fix->ignoreIfMoreOrEquals = false;
    RunFix(fix);
    EXPECT_EQ(PlayingData::instance().crystals(), 5);
}

TEST_F(SaveFixes, AResetOfTheStoryGivesBackTheCrystalsThatTheLevelsBrought)
{
    PlayingData::instance().SetCrystals(3);
    PlayingData::instance().SetCurrentLevel(10, false);
    PlayingData::instance().AddCoins(70, false);
    GameState::SetGlobalVariable("GateOpen", true);
    const auto fix = std::make_shared<SaveFixResetMissions>();
    RunFix(fix);
    // Level 10 means nine levels passed at one crystal each, so 3 + 9 = 12. The level and the
    // coins outlive the reset; the story's variables do not.
    EXPECT_EQ(PlayingData::instance().crystals(), 12);
    EXPECT_EQ(PlayingData::instance().currentLevel(), 10);
    EXPECT_EQ(PlayingData::instance().coins(), 70);
    EXPECT_FALSE(GameState::GetGlobalVariable("GateOpen"));
    EXPECT_TRUE(GameState::GetMissionsReset());
    EXPECT_EQ(GameState::saveData().locationsSetSaveData().player.mapName, "01_Street");
}

/// The saved bundle list of old versions: its XML in the binary stream that they wrote.
std::string LegacyBundleList(const AssetBundlesContainer& list)
{
    // The serializer writes to a path, so the XML takes a detour through a file; the folder goes
    // when the function returns.
    const engine::TemporaryDirectory folder;
    XmlBundlesListSerializer().Serialize(list, folder.path() / "list");
    const std::string xml = engine::Files::Read(folder.path() / "list").value();
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal. Taken as a plain C string it would end at its
    // first zero byte, and the stream would start out empty.
    std::string stream = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\x0f\1\0\0\0"s;
    // Appends the size of the XML as four bytes, the lowest first: 300, which is 0x012C, gives 2C
    // 01 00 00. The cast keeps just the low eight bits of each shifted value.
    for (int shift = 0; shift < 32; shift += 8)
        stream += static_cast<char>(xml.size() >> shift);
    return stream + '\2' + xml + '\x0b';
}

TEST_F(SaveFixes, TheOldBundleListBecomesTheJsonOneUnlessThatIsThereAndGoesEitherWay)
{
    const auto folder = AssetBundlesLoader::GetLocalBundlesListDirectoryFullPath();
    std::filesystem::create_directories(folder);
    const auto xml = folder / XmlBundlesListSerializer::fileName;
    const auto json = folder / JsonBundlesListSerializer::fileName;
    AssetBundlesContainer old;
    old.currentBundleVersion = 12;
    old.androidAssetBundles = {AssetBundleXmlInfo("gems", 3, "c0ffee", "match3/gems")};
    const auto fix = std::make_shared<SaveFixConvertBundlesXmlToJson>();

    RunFix(fix);
    EXPECT_FALSE(std::filesystem::exists(json)) << "without the old list there is nothing to do";

    engine::Files::WriteAtomically(xml, LegacyBundleList(old));
    RunFix(fix);
    EXPECT_FALSE(std::filesystem::exists(xml));
    const auto read = JsonBundlesListSerializer().DeserializeFile(json);
    // Stops the test when the list could not be read, as the lines below look into the result.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->currentBundleVersion, 12);
    EXPECT_EQ(read->androidAssetBundles, old.androidAssetBundles);

    // A JSON list already there is today's: the old one only goes.
    old.currentBundleVersion = 3;
    engine::Files::WriteAtomically(xml, LegacyBundleList(old));
    RunFix(fix);
    EXPECT_FALSE(std::filesystem::exists(xml));
    // The old list said 3 this time, so 12 shows that it was deleted without being converted over
    // the JSON one.
    EXPECT_EQ(JsonBundlesListSerializer().DeserializeFile(json)->currentBundleVersion, 12);
}

TEST_F(SaveFixes, TheFountainsHalloweenLookComesBackOnlyToWhoBoughtTheSecondPackAndLacksIt)
{
    const auto fix = std::make_shared<SaveFixRestoreHalloween>();
    auto& player = GameState::saveData().playerSaveData();
    const int halloween = static_cast<int>(GameEvent::Halloween);
    RunFix(fix);
    EXPECT_FALSE(player.IsVariantPurchased(532, halloween)) << "the pack was never bought";

    // The purchase of the pack is the one condition that was lacking in the run above; the look
    // itself is still missing from the save.
    SpecialOfferModule::SetIsBuySecondPack(GameEvent::Halloween, true);
    GameState::saveIsLoaded = true;
    RunFix(fix);
    EXPECT_TRUE(player.IsVariantPurchased(532, halloween));
    // Empties the save in memory, so that the look can only come back from what the fix itself had
    // written to disk.
    GameState::saveData() = SaveData();
    GameState::saveIsLoaded = false;
    ASSERT_TRUE(GameState::Load(LoadType::FromRecAndBackups));
    EXPECT_TRUE(GameState::saveData().playerSaveData().IsVariantPurchased(532, halloween)) << "and is saved";

    // The list is counted because IsVariantPurchased() would answer the same for one entry as for
    // two.
    const auto bought = GameState::saveData().playerSaveData().purchasedVariants.size();
    RunFix(fix);
    EXPECT_EQ(GameState::saveData().playerSaveData().purchasedVariants.size(), bought) << "a look bought is not added twice";
}

// Adds to the hall an office whose old missions are 301 to 303 and whose new ones are 401 and 402,
// with two characters: the Clerk, who is on the list of those to delete, and Wren, who is not. The
// tests differ in which old missions are completed, and that decides between leaving the office,
// resetting it and counting it finished.
class OfficeReset : public SaveFixes
{
protected:
    OfficeReset()
    {
        fix->oldOfficeFirstMissionId = 301;
        fix->oldOfficeLastMissionId = 303;
        fix->oldOfficeMissionIds = {301, 302, 303};
        fix->oldOfficeCharactersToDelete = {"Clerk"};
        fix->newOfficeDays = {MissionListGraphHolder{"Office", {401, 402}}};
        LocationSaveData office;
        office.name = SaveFixResetOffice::OfficeMapName;
        GameState::saveData().locationsSetSaveData().Add(office);
        GameState::saveData().locationsSetSaveData().characters = {CharacterOrObject{"Clerk", "02_Hall", 1},
                                                                   CharacterOrObject{"Wren", "02_Hall", 2}};
        // The map start rebuilds every area anyway.
        GameState::needToRewind = true;
    }
    // The flag is static and would otherwise stay set for the tests that run after this one.
    ~OfficeReset() override { GameState::needToRewind = false; }

    static bool HasOffice() { return SaveFix::TryGetLocationData(SaveFixResetOffice::OfficeMapName) != nullptr; }

    // Set up before the constructor's body runs, which is why the body can already fill it in.
    std::shared_ptr<SaveFixResetOffice> fix = std::make_shared<SaveFixResetOffice>();
};

TEST_F(OfficeReset, AnOfficeNeverStartedIsLeftAsItWas)
{
    // The second mission alone does not make a started office: 301, the first, is neither
    // completed nor at any stage, so the fix touches nothing.
    GameState::saveData().missionsSaveData().AddCompleted(302);
    RunFix(fix);
    EXPECT_TRUE(HasOffice());
    EXPECT_TRUE(GameState::saveData().missionsSaveData().IsMissionCompleted(302));
    EXPECT_EQ(GameState::saveData().locationsSetSaveData().characters.size(), 2u);
    EXPECT_FALSE(GameState::GetGlobalVariable("OfficeResetHotFix"));
}

TEST_F(OfficeReset, APartlyPlayedOfficeGoesAndCostsWhatReachingTheNewOneTakes)
{
    auto& missions = GameState::saveData().missionsSaveData();
    missions.AddCompleted(301);
    // 302 is only under way and 303 untouched, so the office counts as begun but not finished.
    missions.SetCurrentStage(302, 1);
    PlayingData::instance().SetCurrentLevel(100, false);
    PlayingData::instance().SetCrystals(5);
    RunFix(fix);
    EXPECT_FALSE(missions.IsMissionStarted(301));
    EXPECT_FALSE(missions.IsMissionStarted(302));
    EXPECT_FALSE(HasOffice());
    // Wren goes too, though not on the list to delete; a finished office loses just the listed
    // people.
    EXPECT_TRUE(GameState::saveData().locationsSetSaveData().characters.empty());
    // The 5 crystals held before do not enter the sum: level 100 means 99 levels passed, and 99 -
    // 63 = 36.
    EXPECT_EQ(PlayingData::instance().crystals(), 36) << "99 earned by the levels, 63 of them for the way to the office";
    EXPECT_TRUE(GameState::GetGlobalVariable("OfficeResetHotFix"));
    EXPECT_FALSE(missions.IsMissionCompleted(401));
}

TEST_F(OfficeReset, AFinishedOfficeCountsTheNewOneFinishedAndLosesItsOldPeople)
{
    // Has to exist before the fix runs, to catch what it logs.
    const support::LogWatch log;
    auto& missions = GameState::saveData().missionsSaveData();
    missions.AddCompleted(301);
    // The last mission makes the office finished even though 302 was never completed. The gap is
    // only logged, and the new missions 401 and 402 are completed all the same.
    missions.AddCompleted(303);
    PlayingData::instance().SetCrystals(5);
    RunFix(fix);
    EXPECT_FALSE(missions.IsMissionStarted(301));
    EXPECT_FALSE(HasOffice());
    EXPECT_TRUE(missions.IsMissionCompleted(401));
    EXPECT_TRUE(missions.IsMissionCompleted(402));
    ASSERT_EQ(GameState::saveData().locationsSetSaveData().characters.size(), 1u);
    EXPECT_EQ(GameState::saveData().locationsSetSaveData().characters[0].name, "Wren");
    EXPECT_EQ(PlayingData::instance().crystals(), 5);
    EXPECT_FALSE(GameState::GetGlobalVariable("OfficeResetHotFix"));
    EXPECT_NE(log.text.find("missionId 302"), std::string::npos) << "the old mission that a finished office should have had";
    EXPECT_EQ(log.text.find("missionId 301"), std::string::npos);
}

/// Notes, as it runs, which fixes of its list had run before it.
class OrderProbe final : public SaveFix
{
public:
    // Asks each fix in the list, itself included. It is still running at that moment, so its own
    // answer, the last one, is false.
    Routine Run() override
    {
        for (const auto& fix : list->fixes)
            ranBefore.push_back(fix->AlreadyFixed());
        co_return;
    }

    /// The list that holds the probe, which it does not keep.
    const SavesFixes* list = nullptr;
    // Grows with each run and is not cleared, so a second run would leave eight entries instead of
    // four.
    std::vector<bool> ranBefore;
};

TEST_F(SaveFixes, TheKindsWithNothingOfOursToActOnRunInTheirOrderOnceEachAndLeaveTheSaveAlone)
{
    GameState::saveData().missionsSaveData().AddCompleted(101);
    PlayingData::instance().SetCrystals(7);
    // A save of an older build.
    GameState::saveData().SetVersion({"0.0.9", 299, 299, RemotePlatform::Android});
    const auto list = std::make_shared<SavesFixes>();
    // Gives each fix the same settings and the same moment, so that their place in the list is all
    // that orders them.
    const auto add = [&list](std::shared_ptr<SaveFix> fix, const char* name) {
        fix->name = name;
        fix->CheckForAlreadyFixed = true;
        fix->RunIfEmptyCompare = true;
        fix->Moment = RemoteCommandMoment::BeforeLocation;
        list->fixes.push_back(fix);
    };
    add(std::make_shared<SaveFixConvertBundlesXmlToJson>(), "BundlesToJson");
    auto office = std::make_shared<SaveFixResetOffice>();
    // No old mission is completed or under way in this save, so the reset finds an office never
    // started.
    office->oldOfficeFirstMissionId = 301;
    add(office, "OfficeReset");
    add(std::make_shared<SaveFixRestoreHalloween>(), "HalloweenRestore");
    const auto probe = std::make_shared<OrderProbe>();
    probe->list = list.get();
    add(probe, "Probe");

    // Two starts of the game on one save. Each gets a new manager, so what keeps the fixes from
    // running again has to be kept outside it.
    for (int start = 0; start < 2; ++start)
    {
        auto manager = std::make_shared<SavesFixesManager>();
        // This value is static and would carry over from an earlier start or test, so it is
        // cleared before the commands are loaded.
        SavesFixes::initialSaveVersionBeforeFix.reset();
        manager->LoadCommands(list);
        manager->RunCommandsForMoment(RemoteCommandMoment::BeforeLocation).RunWithoutWaiting();
    }
    EXPECT_EQ(probe->ranBefore, (std::vector<bool>{true, true, true, false})) << "the probe ran once, after the three";
    auto& save = GameState::saveData();
    EXPECT_TRUE(save.missionsSaveData().IsMissionCompleted(101));
    EXPECT_EQ(PlayingData::instance().crystals(), 7);
    // The one location is the hall that the fixture added.
    EXPECT_EQ(save.locationsSetSaveData().locationSaveDataList.size(), 1u);
    EXPECT_TRUE(save.playerSaveData().purchasedVariants.empty());
    EXPECT_FALSE(std::filesystem::exists(AssetBundlesLoader::GetLocalBundlesListDirectoryFullPath() /
                                         JsonBundlesListSerializer::fileName));
}

}
}
