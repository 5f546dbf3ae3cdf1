#include "services/social/TestSocialNetwork.h"

#include <nlohmann/json.hpp>

namespace game
{
std::unique_ptr<TestSocialNetwork> TestSocialNetwork::WithFriends()
{
    auto network = std::make_unique<TestSocialNetwork>();
    network->friends = {{"101", "Ada"}, {"102", "Basil"}, {"103", "Cora"}, {"104", "Dmitri"}};
    network->requests = {
        {"9001", "101", "SendLive"}, {"9002", "102", "SendLive"}, {"9003", "102", "AskLive"}, {"9004", "103", "AskLive"}};
    return network;
}

std::optional<SocialResult> TestSocialNetwork::Outcome(TestSocialOutcome outcome, std::string raw)
{
    switch (outcome)
    {
    case TestSocialOutcome::Cancel:
        return SocialResult{"", true, ""};
    case TestSocialOutcome::Failure:
        return SocialResult{"The test network refused", false, ""};
    default:
        return SocialResult{"", false, std::move(raw)};
    }
}

void TestSocialNetwork::Init(std::function<void()> onInitialized, std::function<void(bool)> onHideGame)
{
    initialized = true;
    hiding = std::move(onHideGame);
    if (onInitialized)
        onInitialized();
}

void TestSocialNetwork::LogInWithReadPermissions(std::vector<std::string> /*permissions*/, Answer answer)
{
    HideGame(true);
    auto result = Outcome(loginOutcome, R"({"access_token": "test-token"})");
    loggedIn = result->error.empty() && !result->cancelled;
    HideGame(false);
    if (answer)
        answer(std::move(result));
}

void TestSocialNetwork::Graph(std::string path, std::string method, Answer answer)
{
    nlohmann::json raw = nlohmann::json::object();
    if (method == "DELETE")
        journal->deletions.push_back(path);
    else if (path == "me")
        raw["id"] = "100";
    else if (path.starts_with("me/?fields=friends"))
    {
        raw["friends"]["data"] = nlohmann::json::array();
        for (const Friend& known : friends)
            raw["friends"]["data"].push_back({{"id", known.id}, {"name", known.name}, {"picture", {{"data", {{"url", ""}}}}}});
    }
    else if (path == "/me/apprequests")
    {
        raw["data"] = nlohmann::json::array();
        for (const Request& request : requests)
            raw["data"].push_back({{"id", request.id}, {"from", {{"id", request.from}}}, {"message", request.message}});
    }
    if (answer)
        answer(loggedIn ? SocialResult{"", false, raw.dump()} : SocialResult{"Not logged in"});
}

void TestSocialNetwork::AppRequest(std::string message, std::vector<std::string> to, std::string /*data*/, std::string /*title*/,
                                   Answer answer)
{
    journal->appRequests.push_back({message, to});
    if (answer)
        answer(Outcome(requestOutcome, "{}"));
}

void TestSocialNetwork::HideGame(bool hidden) const
{
    journal->hidings += hidden;
    if (hiding)
        hiding(!hidden);
}
}
