/*
 * Tests the tests that a tester can start inside the game: their page, their start and stop, and
 * the cloud-save checks. The fixture brings up a new game with the debug panel open. A cloud-save
 * test replaces the player's save while it runs and holds CloudSaveManager::forceDisabled
 * meanwhile, so several tests check that the flag is given back. The two largest tests gather
 * reference states by playing missions, then load them again and compare the map's objects.
 */
#include "core/frame/CoroutineManager.h"
#include "debug/tests/BaseTest.h"
#include "debug/tests/CloudSaveTests.h"
#include "debug/tests/TestComponents.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "playtest/script/Script.h"
#include "server/CloudSaveManager.h"
#include "shop/rewards/WindowDailyRewards.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "support/Support.h"

#include <nlohmann/json.hpp>

using namespace game;
using namespace game::Remote::SavesUploading::Tests;

namespace
{

/// A test that waits until it is told to end.
class WaitingTest final : public BaseTest
{
public:
    int starts = 0;
    bool finish = false;

protected:
    Routine TestRoutine() override
    {
        ++starts;
        // The flag is read while the routine waits, so a test may set it after Start().
        co_await Until([this] { return finish; });
    }
};

class InBuildTests : public testing::Test
{
protected:
    void SetUp() override { Play("start\nwait 30\ndebug on\nwait 5\ntap Panel/Open\nwait 2"); }
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    // Gives null when the named asset is of another type, which is why most callers assert the
    // result.
    template <class T>
    static AssetRef<T> Asset(const std::string& name)
    {
        return std::dynamic_pointer_cast<T>(Assets::Find<SettingsAsset>(name));
    }

    playtest::Script script;
};

TEST_F(InBuildTests, TheTestsPageListsEachTestOnceHoweverOftenItOpens)
{
    // Opened, left and opened again: rows built at the second opening must replace those of the
    // first, not join them.
    Play("tap TestsTab\nwait 2\ntap LogTab\nwait 2\ntap TestsTab\nwait 2");
    const auto screen = FindComponent<DebugComponents::TestsScreen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->rows().size(), screen->tests().size());
    EXPECT_EQ(screen->rows().size(), 2u);
    EXPECT_EQ(FindComponents<TestElement>().size(), 2u) << "the rows of the earlier opening went";
}

TEST_F(InBuildTests, TheTestsPageOpensTheDailyGiftsAndATestCanvasTakesTheMainCamera)
{
    Play("tap View/TestsTab\nwait 2\ntap TestsScreen/DailyGifts\nwait 60");
    EXPECT_TRUE(FindComponent<WindowDailyRewards>());

    const auto object = SceneObject::Create("TestScene");
    // Kept inactive while it is put together, so that TestCanvas already has its canvas when
    // activation makes it assign the camera.
    object->SetActive(false);
    const auto canvas = object->AddComponent<Canvas>();
    object->AddComponent<TestCanvas>()->canvas = canvas;
    ASSERT_FALSE(canvas->worldCamera);
    object->SetActive(true);
    EXPECT_EQ(canvas->worldCamera, Camera::main());
    // Without this the comparison above would also hold if both cameras were null.
    EXPECT_TRUE(canvas->worldCamera);
}

TEST_F(InBuildTests, StartRestartsATestAndStopOnAnIdleOneDoesNothing)
{
    const auto test = std::make_shared<WaitingTest>();
    test->Stop();
    EXPECT_FALSE(test->IsRunning());
    test->Start();
    Play("wait 2");
    // Start on a running test begins it anew, so the routine's body is entered a second time and
    // the counter reaches 2.
    test->Start();
    Play("wait 2");
    EXPECT_EQ(test->starts, 2);
    EXPECT_TRUE(test->IsRunning());
    test->Stop();
    EXPECT_FALSE(test->IsRunning());
    test->Start();
    test->finish = true;
    Play("wait 2");
    EXPECT_FALSE(test->IsRunning()) << "a test that ends is no longer running";
}

TEST_F(InBuildTests, TheTesterListKnowsThisDeviceAndThisPlayer)
{
    const auto list = TestingIdsList::FromJson(R"({"devices": ["1234"]})");
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->ContainsCurrentDevice()) << "no player id is stored yet";
    // The id is stored as a number and the list holds text; 1234 must match "1234". The same list
    // also accepts device ids, as the next check shows.
    PlayingData::instance().SetPlayerId(1234);
    EXPECT_TRUE(list->ContainsCurrentDevice());
    EXPECT_TRUE(
        TestingIdsList::FromJson(R"({"devices": [")" + PlayingData::instance().deviceId() + R"("]})")->ContainsCurrentDevice());
    // An object without the list is a valid list that holds nobody, while text that is no JSON
    // gives no list at all.
    EXPECT_FALSE(TestingIdsList::FromJson("{}")->ContainsCurrentDevice());
    EXPECT_FALSE(TestingIdsList::FromJson("not a list"));
}

TEST_F(InBuildTests, ACloudSaveOfEitherFormatComesBackWithItsValues)
{
    for (const auto format : {CloudSaveFormat::V0, CloudSaveFormat::V1})
    {
        DictionarySaveData::coins.Set(321);
        const std::string text = PlayerCloudSave::Write(GameState::saveData(), format);
        // Overwrites the live value after writing, so that 321 can only come from the text and not
        // from the current game.
        DictionarySaveData::coins.Set(5);
        auto read = PlayerCloudSave::Read(text, format);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->dictionarySaveData().globalIntVaribles.at("Coin"), 321);
        EXPECT_FALSE(PlayerCloudSave::Read(text, format == CloudSaveFormat::V0 ? CloudSaveFormat::V1 : CloudSaveFormat::V0))
            << "each format reads only its own layout";
    }
    EXPECT_FALSE(PlayerCloudSave::Read("{]", CloudSaveFormat::V1));
    // The format is chosen by platform and build number. V1 begins at 184 on Android and at 241 on
    // iOS; the pairs stand on both sides of each limit.
    EXPECT_EQ(PlayerCloudSave::FormatOf(RemotePlatform::Android, 183), CloudSaveFormat::V0);
    EXPECT_EQ(PlayerCloudSave::FormatOf(RemotePlatform::Android, 184), CloudSaveFormat::V1);
    EXPECT_EQ(PlayerCloudSave::FormatOf(RemotePlatform::iOS, 240), CloudSaveFormat::V0);
    EXPECT_EQ(PlayerCloudSave::FormatOf(RemotePlatform::iOS, 241), CloudSaveFormat::V1);
}

TEST_F(InBuildTests, TheOlderFormatLoadsWithItsValuesAndAMismatchIsReported)
{
    const auto test = Asset<CloudSaveV0Tests>("firstrun_ui/CloudSaveV0Tests");
    ASSERT_TRUE(test && test->sample);
    // Runs the test to its end and returns what was logged meanwhile. The watch lives inside the
    // lambda, so the second run's text holds nothing of the first.
    const auto run = [&] {
        support::LogWatch log;
        test->Start();
        EXPECT_TRUE(support::StepUntil([&] { return !test->IsRunning(); }, 300));
        return log.text;
    };
    EXPECT_EQ(run(), "") << "the sample meets every check";
    EXPECT_EQ(DictionarySaveData::coins(), 400);
    EXPECT_FALSE(CloudSaveManager::forceDisabled) << "the uploads come back after the test";

    // Changes the expected values and leaves the sample alone. The message puts the required value
    // first: 399 is asked for, 400 was read. Crystals are changed as well, yet must go unmentioned
    // because coins are checked earlier.
    test->coins = 399;
    test->crystals = 14;
    const auto log = run();
    EXPECT_NE(log.find("coins: required != received (399 != 400)"), std::string::npos) << log;
    EXPECT_EQ(log.find("crystals:"), std::string::npos) << "the checks stop at the first that fails";
    EXPECT_NE(log.find("saveData1 is not valid"), std::string::npos);
}

TEST_F(InBuildTests, AStoppedCloudTestGivesTheUploadsBack)
{
    const auto test = Asset<CloudSaveV0Tests>("firstrun_ui/CloudSaveV0Tests");
    test->Start();
    // Read straight after Start with no frame in between: uploads must be held off before the save
    // is touched.
    EXPECT_TRUE(CloudSaveManager::forceDisabled) << "nothing is uploaded while a test replaces the save";
    test->Stop();
    Play("wait 1");
    EXPECT_FALSE(CloudSaveManager::forceDisabled);
}

TEST_F(InBuildTests, TheCloudSaveTestFindsAMapObjectWhoseRecordWasBroken)
{
    auto test = Asset<CloudSaveTests>("firstrun_ui/CloudSaveTests");
    ASSERT_TRUE(test);
    // One stage is enough for a reference and keeps the playing short.
    test->limitStagesToTest = true;
    test->maxStagesToTest = 1;
    // Gathering and comparing are started as separate routines here instead of through Start(),
    // which leaves room to spoil a reference between them.
    const auto fill = CoroutineManager::StartRoutine(test->FillReferenceIdles());
    ASSERT_TRUE(support::StepUntil([&] { return !fill.keepWaiting(); }, 600));
    ASSERT_FALSE(test->referenceIdles.empty()) << "the first cycle plays a mission";
    // Must be a copy: the list is cleared below, and the entry is rebuilt from these values.
    const CloudSaveTestReference kept = test->referenceIdles.front();
    ASSERT_EQ(kept.locationsSave.at("01_Area").count("garden_gate"), 1u);

    // The gate's record in the cloud text now shows a look that the map did not have.
    auto text = nlohmann::json::parse(kept.saveData);
    bool broken = false;
    for (auto& map : text.at("maps"))
        for (auto& object : map.at("_sceneObjectsList"))
            if (object.value("name", "") == "garden_gate")
            {
                object["globalStringVaribles"]["textureOrAnimationName"] = "garden_gate_v2";
                broken = true;
            }
    ASSERT_TRUE(broken);
    // The new entry pairs the untouched map state with the altered save text, so the two disagree
    // about one object.
    test->referenceIdles.clear();
    test->referenceIdles.emplace_back(kept.locationsSave, text.dump(), *MissionList::FindMissionById(kept.missionId));

    support::LogWatch log;
    const auto compare = CoroutineManager::StartRoutine(test->ImportAndCompare());
    ASSERT_TRUE(support::StepUntil([&] { return !compare.keepWaiting(); }, 600));
    // The message gives the entry's index, the object and its location, then the look that came
    // from the save before the one the map had.
    EXPECT_NE(log.text.find("(0) У объекта garden_gate на локации 01_Area отличается idle (garden_gate_v2 != gate_broken)"),
              std::string::npos)
        << log.text;
    EXPECT_NE(log.text.find("Валидация сохранения с индексом 0 (" + kept.missionName + " (" + std::to_string(kept.missionId) +
                            ") прошла с ошибками"),
              std::string::npos);
    // The first and the last occurrence coincide when the word appears once. The check on the full
    // message above already showed that it appears.
    EXPECT_EQ(log.text.find("отличается"), log.text.rfind("отличается")) << "only the broken object differs";
}

TEST_F(InBuildTests, TheCloudSaveTestPassesOnTheStoryAsItIs)
{
    auto test = Asset<CloudSaveTests>("firstrun_ui/CloudSaveTests");
    support::LogWatch log;
    test->Start();
    ASSERT_TRUE(support::StepUntil([&] { return !test->IsRunning(); }, 1200));
    EXPECT_FALSE(test->referenceIdles.empty());
    // Leaves out the first letter to catch both "Error" and "error".
    EXPECT_EQ(log.text.find("rror"), std::string::npos) << log.text;
    EXPECT_FALSE(CloudSaveManager::forceDisabled);
}

}
