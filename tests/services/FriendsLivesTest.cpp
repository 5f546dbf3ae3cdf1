/*
 * Plays the exchange of lives with friends on a test social network: sending, asking, taking
 * gifts, the friends' pictures and the letter on the map. The fixture starts the game through a
 * script, and SignIn installs a network with friends and requests and logs in. The tests then work
 * the windows and cards as a player would and compare the hearts, the counters of
 * FacebookAPIController and the network's journal of what was sent to it. Network and debug mode
 * are global, so TearDown takes both back.
 */
#include "boot/loading/Controllers.h"
#include "debug/DebugMode.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Template.h"
#include "engine/platform/Http.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/MessageQuereController.h"
#include "events/TransitEventManager.h"
#include "locale/LocaleController.h"
#include "maphud/book/ViewMenuMessageController.h"
#include "playtest/script/Script.h"
#include "services/social/FacebookAPIController.h"
#include "services/social/MessageCards.h"
#include "services/social/TestSocialNetwork.h"
#include "state/GameState.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace game
{
namespace
{
/// A tester on the map, signed in on the test network.
class FriendsLives : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so the tests can count
        // on a started game.
        ASSERT_TRUE(script.Run("start\nwait 30")) << script.error();
        WindowManager::instance()->CloseAll();
    }
    void TearDown() override
    {
        // This replaces the network that SignIn installed, so a reference to it must not be used
        // from here on.
        FacebookAPIController::UseNetwork(nullptr);
        DebugMode::enableStatus = false;
    }

    /// Signs in with friends 101 to 104 who each sent a life (the last two ask for one as well).
    TestSocialNetwork& SignIn()
    {
        DebugMode::enableStatus = true;
        auto network = std::make_unique<TestSocialNetwork>();
        // Friends and requests are filled in before Login. Each request is its id, the sender and
        // the kind: 9001 to 9004 are the gifts in the friends' order, 9005 and 9006 the pleas of
        // Cora and Dmitri. The tests below count on these ids.
        network->friends = {{"101", "Ada"}, {"102", "Basil"}, {"103", "Cora"}, {"104", "Dmitri"}};
        network->requests = {{"9001", "101", "SendLive"}, {"9002", "102", "SendLive"}, {"9003", "103", "SendLive"},
                             {"9004", "104", "SendLive"}, {"9005", "103", "AskLive"},  {"9006", "104", "AskLive"}};
        // The game takes over the network, and this reference lets a test go on changing outcomes
        // and reading the journal. It is good until another network is put in its place.
        TestSocialNetwork& held = *network;
        FacebookAPIController::UseNetwork(std::move(network));
        FacebookAPIController::instance().Login();
        return held;
    }
    // Opens the window for sending or asking and gives it a second to settle. A window from before
    // has to be gone first (see WindowGone), or the wait ends on the old one and that is returned.
    Ref<WindowSendAskHeart> OpenWindow(bool send)
    {
        if (send)
            WindowManager::instance()->LaunchSendHeartWindow(true);
        else
            WindowManager::instance()->LaunchAskHeartWindow();
        EXPECT_TRUE(support::StepUntil([] { return !FindComponents<WindowSendAskHeart>().empty(); }));
        support::StepSeconds(1.0f);
        return FindComponents<WindowSendAskHeart>().at(0);
    }
    // Closing takes some frames, so a test waits here before it opens the next window or counts
    // those on screen.
    static bool WindowGone()
    {
        return support::StepUntil([] { return FindComponents<WindowSendAskHeart>().empty(); });
    }

    playtest::Script script;
};

TEST_F(FriendsLives, AFailedSendLeavesTheDayOpenAndOnlyOneThatWentOutLocksIt)
{
    TestSocialNetwork& network = SignIn();
    // The first send is made to fail. It must leave no date under "SendHearts", and both pleas
    // must still be counted.
    network.requestOutcome = TestSocialOutcome::Failure;
    auto window = OpenWindow(true);
    std::vector<std::string> checked;
    for (const auto& card : window->cards())
        if (card->isCheck())
            checked.push_back(card->friendRecord->id);
    EXPECT_EQ(checked, (std::vector<std::string>{"103", "104"})) << "the friends who asked";
    window->MainClick();
    ASSERT_TRUE(WindowGone());
    EXPECT_FALSE(GameState::GetDateGlobalVariableNullable("SendHearts"));
    EXPECT_EQ(FacebookAPIController::instance().sendHeart(), 2);

    network.requestOutcome = TestSocialOutcome::Success;
    window = OpenWindow(true);
    // All four friends are shown again, but only the two who asked are checked, so the request
    // that follows goes to 103 and 104 alone.
    EXPECT_EQ(window->cards().size(), 4u) << "the day is still open";
    window->MainClick();
    ASSERT_TRUE(WindowGone());
    EXPECT_TRUE(GameState::GetDateGlobalVariableNullable("SendHearts"));
    EXPECT_EQ(FacebookAPIController::instance().sendHeart(), 0);
    // The last entry is read because the journal may also hold the attempt that failed.
    EXPECT_THAT(network.journal->appRequests.back().to, testing::ElementsAre("103", "104"));

    window = OpenWindow(true);
    EXPECT_TRUE(window->cards().empty()) << "once a day";
    window->CloseByUser();
    ASSERT_TRUE(WindowGone());
    // Sending is locked for today by now, yet the asking window still lists every friend, so the
    // two do not share a date.
    window = OpenWindow(false);
    EXPECT_EQ(window->cards().size(), 4u) << "asking is a day of its own";
}

TEST_F(FriendsLives, AReceiveCardTakesItsOwnFriendsLivesUpToTheCap)
{
    struct Case
    {
        int lives, taken;
    };
    // The cap is 5 and four gifts wait, so the number taken is the smaller of 4 and 5 minus the
    // lives: 3 lives take 2, 1 takes all 4, and 4 take 1.
    for (const Case& test : {Case{3, 2}, Case{1, 4}, Case{4, 1}})
    {
        // Signing in anew for each case brings back all four gifts and an empty journal.
        TestSocialNetwork& network = SignIn();
        GameState::SetVariable(test.lives, TypesOfVariable::Heart);
        // The receive card of the four who sent a life, and one of only the last two, as a page would make them.
        const auto view = SceneObject::Create("Messages")->AddComponent<ViewMenuMessageController>();
        const auto all = SceneObject::Create("All")->AddComponent<MessageCardController>();
        const auto lastTwo = SceneObject::Create("LastTwo")->AddComponent<MessageCardController>();
        // The last two arguments are where the card's part of the list begins and how long it is:
        // 0 and 4 cover 9001 to 9004, 2 and 2 only 9003 and 9004.
        all->Init(view, false, 0, 4);
        lastTwo->Init(view, false, 2, 2);

        all->ReciveLives();
        EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart), test.lives + test.taken);
        // Each life taken deletes its request from the network, so the journal's length is a
        // second count of the gifts.
        EXPECT_EQ(network.journal->deletions.size(), static_cast<std::size_t>(test.taken));
        EXPECT_THAT(network.journal->deletions.front(), testing::StartsWith("/9001?")) << "its own first friend's request";
        EXPECT_EQ(all->count, 4 - test.taken);
        EXPECT_EQ(FacebookAPIController::instance().receiveHeart(), 4 - test.taken);

        // The other card's friends are its own still: it takes no one else's, none twice, and reads nothing past its
        // list.
        const int stillPending = std::min(2, 4 - test.taken);
        // With the lives back at 0 the cap cannot hold the second card back, so only its own list
        // limits what it takes.
        GameState::SetVariable(0, TypesOfVariable::Heart);
        // Entries from this index on are the second card's work; those before it are the first
        // card's.
        const std::size_t before = network.journal->deletions.size();
        lastTwo->ReciveLives();
        EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart), stillPending);
        EXPECT_EQ(network.journal->deletions.size(), before + stillPending);
        for (std::size_t i = before; i < network.journal->deletions.size(); ++i)
            EXPECT_THAT(network.journal->deletions[i],
                        testing::AnyOf(testing::StartsWith("/9003?"), testing::StartsWith("/9004?")));
    }
}

TEST_F(FriendsLives, FullLivesRefuseTheGift)
{
    SignIn();
    // At the cap there is room for no life at all. The card must keep its count of 4 and no
    // request may be used up.
    GameState::SetVariable(GameState::maxHearts, TypesOfVariable::Heart);
    const auto card = SceneObject::Create("All")->AddComponent<MessageCardController>();
    card->Init(nullptr, false, 0, 4);
    card->ReciveLives();
    EXPECT_EQ(card->count, 4);
    EXPECT_EQ(FacebookAPIController::instance().receiveHeart(), 4);
}
TEST_F(FriendsLives, TheLivesWindowLeadsToTheFriendsOnlyWhereTheyCanConnect)
{
    ASSERT_TRUE(script.Run("tap HeartTable\nwait 60")) << script.error();
    // Without debug mode no network is there to connect to, and both buttons are missing from the
    // lives window.
    EXPECT_FALSE(FindObject("Picture/Send") || FindObject("Picture/Ask")) << "a player has nobody to send lives to";
    WindowManager::instance()->CloseAll();

    // Not yet connected, both lead to the book's page of friends, which asks to connect.
    DebugMode::enableStatus = true;
    // Installed without Login, so friends can be had but are not yet connected, which is the state
    // between the other two in this test.
    FacebookAPIController::UseNetwork(TestSocialNetwork::WithFriends());
    ASSERT_TRUE(script.Run("wait 60\ntap HeartTable\nwait 60\ntap Picture/Ask\nwait 90")) << script.error();
    EXPECT_FALSE(FindObject("Window/Condition")) << "the lives window makes way";
    EXPECT_TRUE(FindComponent<FacebookNotConnectedCard>());
    WindowManager::instance()->CloseTaskMenu();

    FacebookAPIController::instance().Login();
    // Once logged in, both buttons open the same kind of window; only its heading shows whether it
    // is for sending or for asking.
    for (const auto& [button, head] : {std::pair{"Picture/Send", "pushLives"}, std::pair{"Picture/Ask", "getLives"}})
    {
        ASSERT_TRUE(script.Run(std::string("wait 60\ntap HeartTable\nwait 60\ntap ") + button + "\nwait 60")) << script.error();
        const auto windows = FindComponents<WindowSendAskHeart>();
        ASSERT_EQ(windows.size(), 1u) << button;
        EXPECT_EQ(script.Find("WindowSendAskHearts(Clone)/Window/Head/Article")->GetComponent<Text>()->text,
                  LocaleController::instance().GetLabel(head));
        WindowManager::instance()->CloseAll();
        // Without this wait the next round could count the closing window as well and find two.
        ASSERT_TRUE(WindowGone());
    }
}
TEST_F(FriendsLives, FriendsShowTheirPicturesOnceDownloadedAndThePaintedPortraitWithout)
{
    DebugMode::enableStatus = true;
    auto network = TestSocialNetwork::WithFriends();
    // Changed while the test still owns the network, before Login loads any picture.
    network->friends[1].picture = "";
    // A picture whose address gives no image at all.
    const auto broken = std::filesystem::path(GameState::GetSavesDirectory()) / "not-a-picture.png";
    // The file exists and can be downloaded, but its text cannot be decoded as an image, so the
    // failure comes after the transfer.
    std::ofstream(broken) << "no pixels here";
    FacebookAPIController::UseNetwork(std::move(network));
    auto& social = FacebookAPIController::instance();
    social.Login();
    ASSERT_TRUE(support::StepUntil([&] { return social.friendsList.size() == 4 && social.friendsList[0]->texture; }));
    EXPECT_FALSE(social.friendsList[1]->texture) << "Basil has no picture";
    const auto cora = social.FindFriend("103");
    EXPECT_GT(cora->texture->width(), 0);
    const auto corner = cora->texture->ReadPixels().GetPixel(0, 0);
    EXPECT_EQ(corner.a, 0.0f) << "cut round to the frame's opening";

    // The picture loaded at login is taken away first, so that a texture found afterwards could
    // only have come from the broken file.
    social.friendsList[3]->texture = nullptr;
    social.friendsList[3]->pictureURL = HttpRequest::FileURL(broken);
    engine::Loop::Step();
    // A coroutine needs a component to run on; this object is there for nothing else.
    const auto host = SceneObject::Create("Host")->AddComponent<CardBaseController>();
    host->StartCoroutine(FriendsJson::LoadTexture(social.friendsList[3]));
    support::StepSeconds(0.2f);
    EXPECT_FALSE(social.friendsList[3]->texture) << "an unreadable picture leaves the painted portrait";

    // The giving friends are Ada and Basil: one card for both.
    const auto source = Assets::Find<Template>("firstrun_ui/MessageCard");
    ASSERT_TRUE(source && source->root);
    const auto card = engine::Instantiate(source->root)->GetComponent<MessageCardController>();
    const auto avatars = card->Owner().Find("Avatars");
    // Noted before Init, which puts downloaded pictures in place of the painted ones. Basil's
    // place must still hold this very sprite afterwards.
    const auto painted = avatars->Find("A2")->GetComponent<Image>()->sprite;
    card->Init(nullptr, false, 0, 4);
    EXPECT_EQ(avatars->Find("A1")->GetComponent<Image>()->sprite->texture(), social.FindFriend("101")->texture);
    EXPECT_EQ(avatars->Find("A2")->GetComponent<Image>()->sprite, painted);
    // The card may take up to 4 friends but only two have given, so the places beyond them are
    // switched off.
    EXPECT_FALSE(avatars->Find("A3")->ActiveSelf());
}
TEST_F(FriendsLives, WhatFriendsSentWaitsOnTheMapsQueueAndLeadsToTheirPage)
{
    SignIn();
    const auto& queue = Controllers::messageQuereController;
    ASSERT_TRUE(queue);
    // The letter comes onto the queue only some time after login, so the test steps the loop until
    // it is there.
    ASSERT_TRUE(support::StepUntil([&] { return queue->Holds(TypesOfEvents::HeartEvent); }));
    WindowManager::instance()->CloseTaskMenu();
    ASSERT_TRUE(script.Run("wait 90\ntap EventQueue/HeartLetter(Clone)\nwait 90")) << script.error();
    EXPECT_FALSE(FindComponents<MessageCardController>().empty()) << "the book opens on the friends' page";

    // Once every life is taken and every plea answered, nothing waits there.
    GameState::SetVariable(0, TypesOfVariable::Heart);
    // Receive cards go first. With the lives at 0 all four gifts fit under the cap, so none is
    // left to keep the letter waiting.
    for (const auto& card : FindComponents<MessageCardController>())
        if (!card->isSendHeart)
            card->ReciveLives();
    // A copy of the list, since deleting a request may take its entry out of the controller's own
    // while the loop is still running.
    const auto pleading = FacebookAPIController::instance().sendPeople;
    for (const auto& entry : pleading)
        FacebookAPIController::instance().DeleteRequest(FacebookAPIController::AskLive, entry->id);
    // The sending cards run once the pleas are gone, and only then is the queue asked again. The
    // letter stands for gifts and pleas alike, so one kind left over would keep it there.
    for (const auto& card : FindComponents<MessageCardController>())
        if (card->isSendHeart)
            card->SendLives();
    EXPECT_FALSE(queue->Holds(TypesOfEvents::HeartEvent));
}
}
}
