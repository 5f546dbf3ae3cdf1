/*
 * Plays the game against a test server in the same process and follows the paths that hang on its
 * answers: letters, a save held by the account, the vault's purchase and the daily gift. Each test
 * starts from a saved game on the map, sets what the server will say, acts through script lines or
 * the game's own controllers, and steps the loop until the network has done its part. The results
 * are read on both sides, in the game's state and in the messages that the server received. The
 * managers are shared by the whole process, so the fixture resets them after each test.
 */
#include "core/settings/ExternalSettingsDefinition.h"
#include "debug/DebugMode.h"
#include "engine/ui/Text.h"
#include "events/SafeEventController.h"
#include "events/TransitEventManager.h"
#include "playtest/script/Script.h"
#include "server/CloudSaveManager.h"
#include "server/ServerDataManager.h"
#include "server/ServerManager.h"
#include "server/TestGameServer.h"
#include "services/social/FacebookAPIController.h"
#include "services/social/TestSocialNetwork.h"
#include "shop/IAPSettings.h"
#include "shop/rewards/DailyRewards.h"
#include "shop/store/IAPController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace game
{
namespace
{
using servertest::TestGameServer;

/// A saved game on the started map, whose next start reaches the test server.
class ServerPaths : public testing::Test
{
protected:
    // The map is started first, since the windows and the save that the next lines change belong
    // to the running game. The event queue is emptied last, so that what this start put into it is
    // not counted by a test.
    void SetUp() override
    {
        Play("start");
        WindowManager::instance()->CloseAll();
        GameState::saveData().SetNewGame(false);
        GameState::saveData().missionsSaveData().AddCompleted(101);
        TransitEventManager::instance().Clear();
    }
    // These objects outlive the test: a server time, a queued event or a store left behind would
    // change how the next test starts.
    void TearDown() override
    {
        TransitEventManager::instance().Clear();
        ServerDataManager::instance().Clear();
        ServerManager::LastServerTime.reset();
        DebugMode::enableStatus = false;
        IAPController::Reset();
    }
    // The wait after the lines lets windows and animations that they set off move on before the
    // test looks at them.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines + "\nwait 60")) << script.error(); }
    /// The server's part of a start, to its end.
    static void StartOnline()
    {
        // The flag is still set after an earlier start. Unless it is lowered first, the wait below
        // would end at once, before the server had answered.
        ServerManager::instance().Initialized = false;
        ServerManager::Start(ServerManager::instance().Initialize());
        ASSERT_TRUE(support::StepUntilNetwork([] { return ServerManager::instance().Initialized; }));
    }
    // Waits for at least this many messages of the kind, counted since the server was made and not
    // since the last call. A test that needs an exact number checks it afterwards.
    static bool Settled(const TestGameServer& server, OpCode opCode, std::size_t count)
    {
        return support::StepUntilNetwork([&] { return server.Received(opCode).size() >= count; });
    }

    playtest::Script script;
};

TEST_F(ServerPaths, TheServersLettersAreShownOnceAndAcknowledgedAtEveryStartWhileItSendsThem)
{
    TestGameServer server;
    // A letter's data is itself JSON inside a string, hence the escaped quotes. The first letter
    // has a number and 120 coins; the second has neither, and yet it is queued and shown.
    server.data = R"({"serverTime": "2026-05-01T09:30:00Z", "playerInfo": {"playerId": 77, "letters": [
        {"id": 42, "condition": 0, "data": "{\"label\": {\"en\": \"From the manor\"}, \"bonuses\": [{\"name\": \"Coins\", \"value\": 120}]}"},
        {"condition": 0, "data": "{\"label\": {\"en\": \"Without a number\"}}"}]}})";
    StartOnline();
    auto& queue = TransitEventManager::instance();
    queue.InitEvents();
    ASSERT_EQ(queue.CountQueued(TypesOfEvents::SystemEvent), 2);

    const int coins = PlayingData::instance().coins();
    WindowManager::instance()->StartCoroutine(queue.ExecuteEvents(false));
    // Each closes once the server has heard of it, which takes the network's own time.
    for (int letter = 0; letter < 2; ++letter)
    {
        // Each round waits for a letter to open and, at its end, for it to be gone. Without the
        // second wait the next round could take the closing letter for the new one.
        ASSERT_TRUE(support::StepUntilNetwork([] { return static_cast<bool>(WindowManager::instance()->letter); }));
        Play("wait 120\ntap Bottom/Button");
        ASSERT_TRUE(support::StepUntilNetwork([] { return !WindowManager::instance()->letter; }));
    }
    // Only the first letter carries a bonus, so two letters shown add 120 once.
    EXPECT_EQ(PlayingData::instance().coins(), coins + 120);
    ASSERT_TRUE(Settled(server, OpCode::SystemLetterReceived, 1));
    const auto acknowledged = server.Received(OpCode::SystemLetterReceived);
    ASSERT_EQ(acknowledged.size(), 1u) << "a letter without a number cannot be told";
    EXPECT_EQ(acknowledged[0].Int(), 42);

    // The next start: the server still sends both; neither is shown again, and 42 is acknowledged again.
    queue.Clear();
    StartOnline();
    queue.InitEvents();
    EXPECT_EQ(queue.CountQueued(TypesOfEvents::SystemEvent), 0);
    // The acknowledgement of the first start is still counted, so the second start's own makes
    // two.
    ASSERT_TRUE(Settled(server, OpCode::SystemLetterReceived, 2));
    EXPECT_EQ(server.Received(OpCode::SystemLetterReceived).back().Int(), 42);
}

TEST_F(ServerPaths, ASaveTheAccountHoldsIsOfferedBesideTheLocalOneAndKeptOrTaken)
{
    TestGameServer server;
    // The account's save: this game with more coins, as a cloud-save text.
    const int coins = PlayingData::instance().coins();
    // The coins are changed only while the save is written out, then put back. The text thus holds
    // 4321 while the running game keeps its own sum, and the two saves can be told apart.
    GameState::SetVariable(4321, TypesOfVariable::Coin);
    const std::string text = CloudSaveManager::playerCloudSave.Serialize();
    GameState::SetVariable(coins, TypesOfVariable::Coin);
    const nlohmann::json packet{{"saveDescription",
                                 {{"coins", 4321},
                                  {"crystals", 3},
                                  {"lastLevel", 9},
                                  {"completedStagesCount", 5},
                                  {"platform", 2},
                                  {"buildNumber", SaveDescriptionOfThisBuild().buildNumber}}},
                                {"saveData", text}};
    // The answer is given to every connect request, so the same save can be offered a second time
    // after it was turned down.
    server.On(OpCode::ConnectFacebook, [&](const Message&) { return Message::WithJson(OpCode::FindSaves, packet.dump()); });
    DebugMode::enableStatus = true;
    // Friends with no lives to give, so that nothing but the save waits on the map.
    auto network = TestSocialNetwork::WithFriends();
    network->requests.clear();
    // The controller takes over the network here; the local pointer is empty from now on.
    FacebookAPIController::UseNetwork(std::move(network));

    const auto offered = [] { return WindowManager::instance()->IsThereSuchEntity("WindowFoundSaves"); };
    const auto text_of = [&](const std::string& path) { return script.Find(path)->GetComponent<Text>()->text; };
    FacebookAPIController::instance().Login();
    ASSERT_TRUE(support::StepUntilNetwork(offered)) << "the account's answer holds a save";
    Play("wait 60");
    // Only the end is compared, as the words before the number are the label's. The space keeps a
    // level such as 19 from passing for 9.
    EXPECT_THAT(text_of("Cloud/Level"), testing::EndsWith(" 9"));
    EXPECT_EQ(text_of("Cloud/Coins/Text"), "4321");
    EXPECT_EQ(text_of("Local/Coins/Text"), std::to_string(coins));

    Play("tap Buttons/Keep");
    ASSERT_TRUE(Settled(server, OpCode::CancelSavesImport, 1)) << "the account is told the save was kept";
    EXPECT_FALSE(CloudSaveManager::hasSavesForConfirmation());
    EXPECT_EQ(PlayingData::instance().coins(), coins);
    EXPECT_FALSE(offered());

    // Asks again without a new login, to bring the same offer back for the other choice.
    FacebookAPIController::instance().SendConnectFacebookRequest(OpCode::ConnectFacebook);
    ASSERT_TRUE(support::StepUntilNetwork(offered));
    Play("wait 60\ntap Buttons/Take");
    ASSERT_TRUE(Settled(server, OpCode::ConfirmSavesImport, 1)) << "the account is told it was taken";
    // The coins are waited for apart from the confirmation, because the message can reach the
    // server before the save has taken the place of the local one.
    ASSERT_TRUE(support::StepUntil([] { return PlayingData::instance().coins() == 4321; }));
    EXPECT_TRUE(FacebookAPIController::instance().isConnected) << "its own account stays connected";
    // Takes the test network away again, which the fixture's teardown does not do.
    FacebookAPIController::UseNetwork(nullptr);
}

TEST_F(ServerPaths, TheVaultIsBoughtOnlyOnceTheServerAnswersItsCheck)
{
    TestGameServer server;
    std::dynamic_pointer_cast<IAPSettings>(ExternalSettingsDefinition::instance()->iapSettings)
        ->checkServerConnectionAfterVaultOpen = true;
    DebugMode::enableStatus = true;
    Play("store success");
    auto& vault = SafeEventController::instance();
    // Fills the vault, opens its window and waits until the check has reached the server. The
    // server notes the check even while it is down, so this serves for that case too.
    const auto open = [&](int capital) {
        vault.lastCapital = capital;
        SafeEventController::SetCapital(capital, true, false);
        WindowManager::instance()->LaunchVaultWindow();
        ASSERT_TRUE(support::StepUntilNetwork([&] { return server.Received(OpCode::Connection).size() > 0; }));
        Play("wait 120");
    };

    // The server goes down before the window opens, so that the check sent on opening finds no
    // answer.
    server.SetDown(true);
    open(3000);
    const int coins = PlayingData::instance().coins();
    Play("tap Window/Button");
    const auto vaultGone = [] { return !WindowManager::instance()->IsThereSuchEntity("WindowVault"); };
    ASSERT_TRUE(support::StepUntilNetwork(vaultGone)) << "the window gives way to the no-connection dialog";
    EXPECT_EQ(vault.capital(), 3000) << "nothing is bought while the server does not answer";
    EXPECT_EQ(PlayingData::instance().coins(), coins);
    // Clears the no-connection dialog away, so that the next tap meets the vault's window alone.
    WindowManager::instance()->CloseAll();
    Play("wait 120");

    server.SetDown(false);
    // The earlier check stays in the server's list, so the second opening waits for the count to
    // grow; a test for more than none would pass at once.
    const std::size_t checks = server.Received(OpCode::Connection).size();
    vault.lastCapital = 3000;
    // The vault is not filled again: it still holds the 3000 that the failed attempt left in it.
    WindowManager::instance()->LaunchVaultWindow();
    ASSERT_TRUE(support::StepUntilNetwork([&] { return server.Received(OpCode::Connection).size() > checks; }));
    Play("wait 120\ntap Window/Button");
    // Waits for any change of the coins and then compares the exact sum, so a wrong or double
    // payment shows as a wrong number and not as a wait that ran out.
    ASSERT_TRUE(support::StepUntilNetwork([&] { return PlayingData::instance().coins() != coins; }));
    EXPECT_EQ(PlayingData::instance().coins(), coins + 3000) << "paid once, and saved before it is shown";
    EXPECT_EQ(vault.capital(), 0);
}

TEST_F(ServerPaths, TheDailyGiftIsDueOnTheServersNewDayAndItsWindowGrantsItThere)
{
    PlayingData::instance().SetCurrentLevel(20, false);
    TestGameServer server;
    auto& queue = TransitEventManager::instance();
    StartOnline();
    queue.InitEvents();
    EXPECT_EQ(queue.CountQueued(TypesOfEvents::DailyRewards), 1);
    // Running the queue opens the gift's window, and the window itself grants the gift: no button
    // is tapped here.
    WindowManager::instance()->StartCoroutine(queue.ExecuteEvents(false));
    Play("wait 180");
    EXPECT_EQ(DailyRewards::GetDailyRewards(), 1) << "the first day is granted as its window is built";
    // The same day asks for no second gift. This also gives the check below its meaning, as the
    // answer must turn from false to true.
    EXPECT_FALSE(DailyRewards::CheckDailyRewards(false));

    // Only the server's time moves on; the test leaves the device's clock alone, so the new day
    // can come from nowhere else.
    server.data = R"({"serverTime": "2026-05-02T07:00:00Z"})";
    StartOnline();
    EXPECT_TRUE(DailyRewards::CheckDailyRewards(false)) << "the server's next day";
}
}
}
