/*
 * Follows the social connection through login, the reading of life requests, the sending of lives
 * and the tie to the server account. SignIn turns on the debug mode, hands a TestSocialNetwork to
 * FacebookAPIController and returns the journal of what that network was asked. Without a server
 * the login is over when the call returns; with one it stays pending until ConnectFacebook is
 * answered. Network, debug flag, time scale and event queue are shared, so the destructor resets
 * them.
 */
#include "debug/DebugMode.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Time.h"
#include "events/TransitEventManager.h"
#include "server/TestGameServer.h"
#include "services/social/FacebookAPIController.h"
#include "services/social/TestSocialNetwork.h"
#include "state/GameState.h"
#include "support/Support.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace game
{
namespace
{
/// The social connection of a player, or of a tester on the test network.
class Social : public testing::Test
{
protected:
    Social()
    {
        GameState::NewGame("");
        TransitEventManager::instance().Clear();
    }
    ~Social() override
    {
        FacebookAPIController::UseNetwork(nullptr);
        DebugMode::enableStatus = false;
        engine::Time::SetScale(1.0f);
        TransitEventManager::instance().Clear();
    }

    /// Signs in on a test network and gives what it was asked.
    std::shared_ptr<TestSocialNetwork::Journal> SignIn(std::unique_ptr<TestSocialNetwork> network)
    {
        DebugMode::enableStatus = true;
        // Taken before the network is moved away. The journal is shared, so it stays readable
        // whatever becomes of the network.
        auto journal = network->journal;
        FacebookAPIController::UseNetwork(std::move(network));
        social().Login();
        return journal;
    }
    static FacebookAPIController& social() { return FacebookAPIController::instance(); }
    static std::vector<std::string> Ids(const std::vector<FriendRef>& friends)
    {
        std::vector<std::string> ids;
        for (const FriendRef& entry : friends)
            ids.push_back(entry->id);
        return ids;
    }
};

TEST_F(Social, APlayerIsNeverConnectedAndALoginFailsAtOnce)
{
    EXPECT_FALSE(FacebookAPIController::CanConnect());
    EXPECT_FALSE(social().authenticating) << "the start-up is over with no login";
    // Set to 1 first, so that the 0 found below is the work of the failed login.
    engine::Preferences::SetInt("FBAutoLogin", 1);
    social().Login();
    EXPECT_FALSE(social().isConnected);
    EXPECT_FALSE(social().authenticating);
    EXPECT_EQ(engine::Preferences::GetInt("FBAutoLogin"), 0) << "the next start opens no login";
    EXPECT_FALSE(social().SendConnectFacebookRequest(OpCode::ConnectFacebook)) << "no token, no request";

    FacebookAPIController::UseNetwork(TestSocialNetwork::WithFriends());
    EXPECT_FALSE(FacebookAPIController::CanConnect()) << "the test network stands in only in the debug mode";
}

TEST_F(Social, ATesterSignsInAndReadsWhoSentAndWhoAskedALife)
{
    const auto journal = SignIn(TestSocialNetwork::WithFriends());
    EXPECT_TRUE(social().isConnected);
    EXPECT_FALSE(social().authenticating);
    EXPECT_EQ(social().GetAllFriends().size(), 4u);
    // sendPeople holds the friends whose pleas the player can answer, receivePeople those who sent
    // the player a life. Friend 102 did both and is in each list.
    EXPECT_EQ(Ids(social().sendPeople), (std::vector<std::string>{"102", "103"}));
    EXPECT_EQ(Ids(social().receivePeople), (std::vector<std::string>{"101", "102"})) << "a friend may be in both";
    EXPECT_EQ(TransitEventManager::instance().CountQueued(TypesOfEvents::HeartEvent), 1);
    EXPECT_EQ(social().GetFriendName(social().GetFirstFriendID(true, 1)), "Cora");
    // Each list holds two friends, so position 5 finds no one and gives an empty id instead of
    // failing.
    EXPECT_EQ(social().GetFirstFriendID(false, 5), "");

    social().CheckSystemEvent();
    EXPECT_EQ(social().sendPeople.size(), 2u) << "a second read adds no one twice";

    // Starting up again with the network already started keeps nothing waiting.
    social().authenticating = false;
    // Both flags go back to how they are before a login while the network stays started.
    // Authenticate must then not leave authenticating set, as no start-up answer would come to
    // clear it.
    social().isConnected = false;
    social().Authenticate();
    EXPECT_FALSE(social().authenticating);
}

TEST_F(Social, OnlyASendThatWentOutDeletesThePleas)
{
    auto network = TestSocialNetwork::WithFriends();
    // The controller owns the network after the move. This pointer stays valid as long as no other
    // network is installed, and it lets the test change the outcome between sends.
    TestSocialNetwork* raw = network.get();
    const auto journal = SignIn(std::move(network));
    for (const TestSocialOutcome outcome : {TestSocialOutcome::Failure, TestSocialOutcome::Cancel})
    {
        raw->requestOutcome = outcome;
        // Declared anew in each round, so a callback that did not run would leave it empty and
        // fail the check.
        std::optional<bool> sent;
        social().SendLives({"102", "103"}, [&](bool went) { sent = went; });
        EXPECT_EQ(sent, false);
        EXPECT_EQ(social().sendHeart(), 2) << "the pleas wait for a send that goes out";
    }
    raw->requestOutcome = TestSocialOutcome::Success;
    std::optional<bool> sent;
    social().SendLives({"102", "103"}, [&](bool went) { sent = went; });
    EXPECT_EQ(sent, true);
    EXPECT_EQ(social().sendHeart(), 0);
    // Pleas are deleted by their request numbers, 9003 and 9004, and not by the friends' ids 102
    // and 103. The exact list also shows that the failed and the cancelled send deleted nothing.
    EXPECT_THAT(journal->deletions,
                testing::ElementsAre(testing::StartsWith("/9003?access_token="), testing::StartsWith("/9004?access_token=")));
    EXPECT_THAT(journal->deletions[0], testing::Not(testing::HasSubstr("test-token"))) << "the player's token stays";
    EXPECT_EQ(social().receiveHeart(), 2) << "the lives sent to the player are another matter";
}

TEST_F(Social, TheGameComesBackFromTheNetworksScreenAsFastAsItWas)
{
    auto network = TestSocialNetwork::WithFriends();
    TestSocialNetwork* raw = network.get();
    SignIn(std::move(network));
    // The value 0 stands for a game that was already paused. Coming back must restore the
    // remembered scale, since a fixed 1 would end that pause and slow down the game running at 2.
    for (const float scale : {1.0f, 0.0f, 2.0f})
    {
        engine::Time::SetScale(scale);
        raw->HideGame(true);
        EXPECT_EQ(engine::Time::Scale(), 0.0f);
        raw->HideGame(false);
        EXPECT_EQ(engine::Time::Scale(), scale) << "a pause from before stays a pause";
    }
}
TEST_F(Social, TheConnectionTiesTheAccountOnTheServerAndAFailedOneEndsIt)
{
    servertest::TestGameServer server;
    server.On(OpCode::ConnectFacebook, [](const Message&) { return Message{OpCode::Response}; });
    SignIn(TestSocialNetwork::WithFriends());
    EXPECT_TRUE(social().authenticating) << "the connection waits for the server";
    ASSERT_TRUE(support::StepUntilNetwork([] { return !social().authenticating; }));
    EXPECT_TRUE(social().isConnected);
    const auto sent = server.Received(OpCode::ConnectFacebook);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent[0].payload)["userToken"], "test-token");

    // Registering the same code again changes the answer for the next request.
    server.On(OpCode::ConnectFacebook, [](const Message&) { return Message{OpCode::Response, ResponseStatus::Error}; });
    // Sent without a new login. The account is still connected from above, so losing the
    // connection here comes from the error reply.
    social().SendConnectFacebookRequest(OpCode::ConnectFacebook);
    ASSERT_TRUE(support::StepUntilNetwork([] { return !social().authenticating; }));
    EXPECT_FALSE(social().isConnected) << "the server refused the account";
}
}
}
