#pragma once

#include "services/social/SocialNetwork.h"

#include <string>
#include <vector>

namespace game
{
/// How the test network answers a login or a request.
enum class TestSocialOutcome
{
    Success,
    Cancel,
    Failure
};

/// The social network of testers and tests: it starts at once, signs in with the outcome chosen beforehand, and has
/// friends who send and ask lives. Reached only with the debug mode on.
class TestSocialNetwork final : public SocialNetwork
{
public:
    struct Friend
    {
        std::string id;
        std::string name;
        /// The sprite that the network hands out as the friend's picture, by a file's address; none for no picture.
        std::string picture;
    };
    struct Request
    {
        std::string id;
        std::string from;
        /// "SendLive" or "AskLive".
        std::string message;
    };
    struct SentRequest
    {
        std::string message;
        std::vector<std::string> to;
    };
    /// What the test network was asked; shared, so that a test can read it once the network is installed.
    struct Journal
    {
        std::vector<SentRequest> appRequests;
        std::vector<std::string> deletions;
        int hidings = 0;
    };

    /// Four friends with their pictures, two who sent a life and two who ask for one (one of them both).
    static std::unique_ptr<TestSocialNetwork> WithFriends();

    void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame) override;
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(std::vector<std::string> permissions, Answer answer) override;
    void LogOut() override { loggedIn = false; }
    void Graph(std::string path, std::string method, Answer answer) override;
    void AppRequest(std::string message, std::vector<std::string> to, std::string data, std::string title,
                    Answer answer) override;
    std::string AccessToken() const override { return loggedIn ? "test-token" : ""; }
    bool CanConnect() const override { return true; }

    /// The network's screen over the game, and gone again.
    void HideGame(bool hidden) const;

    TestSocialOutcome loginOutcome = TestSocialOutcome::Success;
    TestSocialOutcome requestOutcome = TestSocialOutcome::Success;
    /// A login kept from an earlier run.
    bool loggedIn = false;
    std::vector<Friend> friends;
    std::vector<Request> requests;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

private:
    static std::optional<SocialResult> Outcome(TestSocialOutcome outcome, std::string raw);
    /// Writes the friend's picture where the game's data lives and gives its address; "" without one.
    static std::string PictureURL(const Friend& known);

    bool initialized = false;
    std::function<void(bool)> hiding;
};
}
