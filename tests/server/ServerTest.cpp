/*
 * Runs the game's server side against a loopback TestGameServer, or with no network at all, and
 * checks what is left in ServerManager, ServerDataManager and ConnectionManager. A typical test
 * fills `server.data`, runs a start, steps the loop until `Initialized` rises, and then reads the
 * clock and the data. That state belongs to the whole process, so the Server fixture clears it on
 * both sides of a test. The ServerRestart tests go without the fixture, since they are about what
 * passes through the saved file.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "playtest/script/Script.h"
#include "server/CloudSaveManager.h"
#include "server/ServerDataManager.h"
#include "server/ServerManager.h"
#include "server/TestGameServer.h"
#include "shop/rewards/DailyRewards.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "support/Support.h"

#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game
{
namespace
{
using servertest::TestGameServer;

// Counts the process's open sockets by the link targets under /proc/self/fd, where Linux shows a
// socket as "socket:[number]". It works only where that directory exists.
int OpenSockets()
{
    int sockets = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    {
        // With an error code, a descriptor that closed in the meantime gives an empty path, which
        // counts as no socket, where the other overload would throw.
        std::error_code error;
        sockets += std::filesystem::read_symlink(entry.path(), error).string().starts_with("socket:");
    }
    return sockets;
}

// Lets a test see when the check has ended: the flag rises only once the awaited routine is
// through. The shared pointer comes by value, so the coroutine holds its own share and can still
// write the flag after a test has stopped waiting.
Routine CheckForSavesInto(std::shared_ptr<bool> finished)
{
    co_await CloudSaveManager::CheckForSaves();
    *finished = true;
}

/// A fresh start of the server's side: nothing received yet, nothing initialized.
class Server : public testing::Test
{
protected:
    // Clearing before the test as well guards against what a test outside this fixture left in the
    // same singletons.
    Server() { Reset(); }
    ~Server() override { Reset(); }

    static void Reset()
    {
        ServerManager::instance().Initialized = false;
        ServerManager::LastServerTime.reset();
        ServerDataManager::instance().Clear();
    }
    /// Runs the server's part of a start to its end.
    static void StartOnline()
    {
        // Lowered first, or the wait below would end at once on the flag of an earlier start.
        ServerManager::instance().Initialized = false;
        ServerManager::Start(ServerManager::instance().Initialize());
        // A failed ASSERT returns from this helper only. The calling test goes on, so its own
        // checks must still hold the result to account.
        ASSERT_TRUE(support::StepUntilNetwork([] { return ServerManager::instance().Initialized; }));
    }
};

TEST_F(Server, APlayersStartAsksNothingOfTheNetwork)
{
    // Taken before the start, because the process may already hold sockets. Only the difference at
    // the end matters.
    const int socketsBefore = OpenSockets();
    // The installed backend is replaced by one that notes what is asked of it, and answers as the silent one.
    class Noting final : public engine::HttpBackend
    {
    public:
        void Start(std::shared_ptr<engine::HttpTransfer> transfer) override
        {
            // Files are served and leave no note, so `asked` holds nothing but addresses that
            // would have gone out to the network.
            if (transfer->url.starts_with("file://"))
                return ReadFile(*transfer);
            asked.push_back(transfer->url);
            // The transfer is finished inside Start itself, so whoever waits on it sees the
            // failure without any time passing.
            transfer->networkError = "No network";
            transfer->done = true;
        }
        std::vector<std::string> asked;

    private:
        // The game's own files, read on the spot as the player's game does.
        static void ReadFile(engine::HttpTransfer& transfer)
        {
            // Turns percent codes back into bytes: for "%20" the two digits are read as
            // hexadecimal 32, a space, and `i += 2` with the loop's own step passes all three
            // characters. A '%' with fewer than two characters after it is copied as it stands.
            std::string path;
            const std::string_view encoded = std::string_view(transfer.url).substr(std::string_view("file://").size());
            for (std::size_t i = 0; i < encoded.size(); ++i)
                if (encoded[i] == '%' && i + 2 < encoded.size())
                {
                    path.push_back(static_cast<char>(std::stoi(std::string(encoded.substr(i + 1, 2)), nullptr, 16)));
                    i += 2;
                }
                else
                    path.push_back(encoded[i]);
            if (auto bytes = engine::Files::Read(path))
                transfer.body = std::move(*bytes);
            else
                transfer.networkError = "Couldn't open file " + path;
            transfer.receivedBytes = std::ssize(transfer.body);
            transfer.done = true;
        }
    };
    auto noting = std::make_unique<Noting>();
    // Moving the unique_ptr leaves the object where it is, so this pointer stays good while the
    // backend is installed. It is last read before the backend is replaced at the end.
    const Noting* watch = noting.get();
    engine::HttpBackend::Install(std::move(noting));

    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 120")) << script.error();
    EXPECT_TRUE(ServerManager::instance().Initialized);
    EXPECT_FALSE(ServerManager::LastServerTime) << "offline there is no server time";
    EXPECT_FALSE(ConnectionManager::instance().ConnectionAvailable());

    // No loop step stands between the request and the check of this flag, so it can be true only
    // if the callback ran within the call. It also asks that the failure carry the op code of the
    // request.
    bool answered = false;
    ServerManager::Start(ServerManager::instance().SendRequest(
        Message::WithInt(OpCode::SystemLetterReceived, 42), [&](ResponseStatus status, const Message& answer) {
            answered = status == ResponseStatus::Error && answer.opCode == OpCode::SystemLetterReceived;
        }));
    EXPECT_TRUE(answered) << "a request fails on the spot, without a wait";
    EXPECT_EQ(watch->asked, std::vector<std::string>());
    EXPECT_EQ(OpenSockets(), socketsBefore);
    engine::HttpBackend::Install(nullptr);
}

// Three starts on one server: one answered in full, one refused, and one whose server data is no
// JSON. The clock belongs to the latest start alone, while the player's data outlives both
// failures.
TEST_F(Server, TheServersClockAndDataComeWithTheStartAndAFailedStartForgetsTheClock)
{
    GameState::NewGame("");
    TestGameServer server;
    server.data = R"({"serverTime": "2026-05-01T09:30:00Z", "config": {"makeSavesBackup": false},
                      "playerInfo": {"playerId": 5120, "letters": [{"id": 42, "data": "{}", "condition": 0}]}})";
    StartOnline();
    ASSERT_TRUE(ServerManager::LastServerTime);
    EXPECT_EQ(ServerManager::LastServerTime->ToIsoString(), "2026-05-01T09:30:00Z");
    EXPECT_TRUE(ConnectionManager::instance().ConnectionAvailable());
    EXPECT_EQ(PlayingData::instance().GetPlayerId(), 5120);
    const SavedServerData& data = ServerDataManager::instance().GetData();
    EXPECT_FALSE(data.config.makeSavesBackup);
    ASSERT_TRUE(data.playerInfo);
    ASSERT_EQ(data.playerInfo->letters.size(), 1u);
    EXPECT_EQ(data.playerInfo->letters[0].id, 42);
    // The whole list is compared, so both the order (connection check, then server data) and the
    // absence of further messages are tested.
    std::vector<OpCode> asked;
    for (const Message& message : server.Received())
        asked.push_back(message.opCode);
    EXPECT_EQ(asked, (std::vector<OpCode>{OpCode::Connection, OpCode::ServerData}));

    server.SetDown(true);
    StartOnline();
    EXPECT_FALSE(ServerManager::LastServerTime) << "a clock that did not come is none";
    EXPECT_FALSE(ConnectionManager::instance().ConnectionAvailable());

    server.SetDown(false);
    // The connection check still succeeds here and only the server data is unreadable. The one
    // letter checked below dates from the first start.
    server.data = "not the server's data";
    StartOnline();
    EXPECT_FALSE(ServerManager::LastServerTime);
    EXPECT_EQ(ServerDataManager::instance().GetData().playerInfo->letters.size(), 1u) << "what was known stays";
}

/// The first run: a start that reaches the server, and then the end of the process, as when the player closes the game.
bool FirstRunHearsTheServer()
{
    // This runs in a process of its own, so nothing it sets in memory reaches the test. Only the
    // saved file and the returned verdict do.
    GameState::NewGame("");
    TestGameServer server;
    server.data = R"({"serverTime": "2026-05-01T09:30:00Z", "config": {"useOneStreamIndex": true},
                      "playerInfo": {"playerId": 77, "letters": [{"id": 42, "data": "{}", "condition": 0}]}})";
    ServerManager::Start(ServerManager::instance().Initialize());
    // The file is looked for only after the start has ended, since && stops at a failed wait.
    return support::StepUntilNetwork([] { return ServerManager::instance().Initialized; }) &&
           std::filesystem::exists(ServerDataManager::SavedFile());
}

TEST(ServerRestart, WhatTheServerSaidIsKeptForTheNextStartAndItsClockGoesWhenThatOneCannotReachIt)
{
    // The server's values below never came to this process over the network, so finding them shows
    // that they were read from the file.
    ASSERT_TRUE(support::LivesInAProcessOfItsOwn(FirstRunHearsTheServer)) << "the first run failed";

    // This start has heard nothing yet: what the last one was told stands, its clock with it.
    GameState::NewGame("");
    const auto& kept = ServerDataManager::instance().GetData();
    ASSERT_TRUE(ServerManager::LastServerTime);
    EXPECT_EQ(ServerManager::LastServerTime->ToIsoString(), "2026-05-01T09:30:00Z");
    ASSERT_TRUE(kept.playerInfo);
    EXPECT_EQ(kept.playerInfo->playerId, 77);
    ASSERT_EQ(kept.playerInfo->letters.size(), 1u);
    EXPECT_EQ(kept.playerInfo->letters[0].id, 42);
    EXPECT_TRUE(kept.config.useOneStreamIndex);

    {
        // The block ends the server's life before the last checks, which then have only the file
        // to draw on.
        TestGameServer server;
        server.SetDown(true);
        ServerManager::Start(ServerManager::instance().Initialize());
        ASSERT_TRUE(support::StepUntilNetwork([] { return ServerManager::instance().Initialized; }));
        EXPECT_FALSE(ServerManager::LastServerTime) << "a clock that did not come again is none";
        EXPECT_EQ(ServerDataManager::instance().GetData().playerInfo->letters.size(), 1u) << "the rest stays";

        // A start that reaches it takes its new word, and keeps that for the next.
        server.SetDown(false);
        // This answer leaves out "config" on purpose. `useOneStreamIndex` was true after the first
        // run and must read false at the end, so a new answer replaces the old data as a whole and
        // is not merged into it. The letters likewise go from one to none.
        server.data = R"({"serverTime": "2026-05-03T08:00:00Z", "playerInfo": {"playerId": 77, "letters": []}})";
        // Done by hand because these tests have no StartOnline; the flag is still up from the
        // refused start.
        ServerManager::instance().Initialized = false;
        ServerManager::Start(ServerManager::instance().Initialize());
        ASSERT_TRUE(support::StepUntilNetwork([] { return ServerManager::instance().Initialized; }));
    }
    // Memory is emptied first, clock and data each, so what Restore brings back can come from the
    // file alone.
    ServerManager::LastServerTime.reset();
    ServerDataManager::instance().Clear();
    ASSERT_TRUE(ServerDataManager::instance().Restore());
    EXPECT_EQ(ServerManager::LastServerTime->ToIsoString(), "2026-05-03T08:00:00Z");
    EXPECT_TRUE(ServerDataManager::instance().GetData().playerInfo->letters.empty());
    EXPECT_FALSE(ServerDataManager::instance().GetData().config.useOneStreamIndex);
}

TEST(ServerRestart, AKeptFileThatCannotBeReadLeavesTheLocalDefaults)
{
    // The array is never closed, so the file is there but does not parse. Restore has to report
    // that and leave neither player data nor clock behind.
    engine::Files::WriteAtomically(ServerDataManager::SavedFile(), "{\"playerInfo\": [broken");
    EXPECT_FALSE(ServerDataManager::instance().Restore());
    EXPECT_FALSE(ServerDataManager::instance().GetData().playerInfo);
    EXPECT_FALSE(ServerManager::LastServerTime);
}

TEST_F(Server, ASaveMadeElsewhereIsKeptForThePlayerOnlyWhenItHasComeFurther)
{
    GameState::NewGame("");
    TestGameServer server;
    int stages = 0;
    // The answer is built anew for each request and reads `stages` by reference, so changing the
    // variable between two checks changes the save the server offers.
    server.On(OpCode::FindSaves, [&stages](const Message&) {
        const nlohmann::json packet{{"saveDescription", {{"lastLevel", 0}, {"completedStagesCount", stages}}},
                                    {"saveData", "{}"}};
        return Message::WithJson(OpCode::FindSaves, packet.dump());
    });
    const auto check = [] {
        // Each check gets a fresh flag, so the second cannot end on the first one's result.
        const auto done = std::make_shared<bool>(false);
        ServerManager::Start(CheckForSavesInto(done));
        return support::StepUntilNetwork([done] { return *done; });
    };
    ASSERT_TRUE(check());
    EXPECT_FALSE(CloudSaveManager::hasSavesForConfirmation()) << "this device's game has come further";
    // With 0 stages the found save is not ahead and nothing is offered; with 5 it is, and it waits
    // for the player's confirmation.
    stages = 5;
    ASSERT_TRUE(check());
    ASSERT_TRUE(CloudSaveManager::hasSavesForConfirmation());
    EXPECT_EQ(CloudSaveManager::foundSavesSource, ImportSource::CurrentDevice);
    EXPECT_EQ(CloudSaveManager::FoundSaves()->saveDescription.completedStagesCount, 5);
}

TEST_F(Server, WhatWaitsForTheServerRunsOnceItAnswers)
{
    TestGameServer server;
    server.SetDown(true);
    int ran = 0;
    auto& connection = ConnectionManager::instance();
    connection.AddNotifyWhenConnectionIsReady([&] { ++ran; });
    // It adds 100 so that the final count tells the cases apart: 1 is right, 2 would mean the kept
    // callback ran twice, and 101 that the one taken back ran too.
    const int takenBack = connection.AddNotifyWhenConnectionIsReady([&] { ran += 100; });
    connection.RemoveNotifyWhenConnectionIsReady(takenBack);
    support::StepSeconds(2.5f);
    EXPECT_EQ(ran, 0);
    server.SetDown(false);
    ASSERT_TRUE(support::StepUntilNetwork([&] { return ran > 0; }));
    // More time passes after the first run to show that the callback is not called again while the
    // connection lasts.
    support::StepSeconds(1.5f);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(connection.ConnectionAvailable());
}

TEST_F(Server, SevenDaysOfTheServersClockGiveSevenDailyGiftsAndTheEighthStartsAgain)
{
    GameState::NewGame("");
    TestGameServer server;
    std::vector<int> days;
    for (int day = 0; day < 8; ++day)
    {
        // Doubled braces are fmt's way of writing one. Day 0 gives 2026-05-01T08:15 and day 7
        // gives 2026-05-08T15:15, so neighbouring starts lie 25 hours apart, on successive dates
        // and always more than a full day.
        server.data = fmt::format(R"({{"serverTime": "2026-05-{:02}T{:02}:15:00Z"}})", day + 1, 8 + day);
        StartOnline();
        // The first call takes the day's gift, so the same question a moment later, on the same
        // clock, must answer no.
        ASSERT_TRUE(DailyRewards::CheckDailyRewards(false)) << "day " << day;
        days.push_back(DailyRewards::GetDailyRewardsID());
        EXPECT_FALSE(DailyRewards::CheckDailyRewards(false)) << "once a day";
    }
    // The gift's number runs from 0 to 6 and the eighth day wraps to 0.
    EXPECT_EQ(days, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));

    server.SetDown(true);
    StartOnline();
    EXPECT_FALSE(DailyRewards::CheckDailyRewards(false)) << "without the server's clock nothing is due";
}
}
}
