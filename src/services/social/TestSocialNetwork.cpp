/*
 * Plays a social network in memory, answering each call before it returns. A login sets the flag
 * that graph requests depend on, and their answers are built as JSON from the friends and requests
 * lists. App requests, deletions and screen hidings are noted in the shared journal. Friends'
 * pictures are cut from the game's sprites into PNG files, so that they can be loaded by address.
 */
#include "services/social/TestSocialNetwork.h"

#include "core/log/Logger.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace game
{
std::unique_ptr<TestSocialNetwork> TestSocialNetwork::WithFriends()
{
    auto network = std::make_unique<TestSocialNetwork>();
    network->friends = {{"101", "Ada", "firstrun_ui/friend_photo_ada"},
                        {"102", "Basil", "firstrun_ui/friend_photo_basil"},
                        {"103", "Cora", "firstrun_ui/friend_photo_cora"},
                        {"104", "Dmitri", "firstrun_ui/friend_photo_dmitri"}};
    // Requests name their sender by friend id: 9002 and 9003 both come from 102, who thus sends a
    // life and asks for one.
    network->requests = {
        {"9001", "101", "SendLive"}, {"9002", "102", "SendLive"}, {"9003", "102", "AskLive"}, {"9004", "103", "AskLive"}};
    return network;
}

// The optional is filled in every case, which lets the login read the result without a check. The
// raw text is passed on for Success alone.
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
    // The game is hidden before the login settles and shown again before the answer runs, so the
    // answer finds the game back on screen. A cancelled or failed login also clears a login kept
    // from before.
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
    // A deletion is noted even without a login, and the request stays in the list, so a later
    // query returns it again.
    if (method == "DELETE")
        journal->deletions.push_back(path);
    else if (path == "me")
        raw["id"] = "100";
    else if (path.starts_with("me/?fields=friends"))
    {
        raw["friends"]["data"] = nlohmann::json::array();
        for (const Friend& known : friends)
            raw["friends"]["data"].push_back(
                {{"id", known.id}, {"name", known.name}, {"picture", {{"data", {{"url", PictureURL(known)}}}}}});
    }
    else if (path == "/me/apprequests")
    {
        raw["data"] = nlohmann::json::array();
        for (const Request& request : requests)
            raw["data"].push_back({{"id", request.id}, {"from", {{"id", request.from}}}, {"message", request.message}});
    }
    // Without a login the JSON built above is dropped and an error goes out. A path that matches
    // no branch yields an empty object.
    if (answer)
        answer(loggedIn ? SocialResult{"", false, raw.dump()} : SocialResult{"Not logged in"});
}

void TestSocialNetwork::AppRequest(std::string message, std::vector<std::string> to, std::string /*data*/, std::string /*title*/,
                                   Answer answer)
{
    // Noted before the outcome is chosen, so cancelled and refused requests are in the journal
    // too.
    journal->appRequests.push_back({message, to});
    if (answer)
        answer(Outcome(requestOutcome, "{}"));
}

std::string TestSocialNetwork::PictureURL(const Friend& known)
{
    const auto sprite = known.picture.empty() ? nullptr : Assets::Find<Sprite>(known.picture);
    if (!sprite || !sprite->texture())
        return "";
    const auto folder = Application::persistentDataPath() / "TestFriends";
    const auto file = folder / (known.id + ".png");
    // The file is written once per friend id and then reused, also by later runs; a changed sprite
    // shows up after the old file is gone.
    if (!std::filesystem::exists(file))
    {
        const Bitmap page = sprite->texture()->ReadPixels();
        const Rect area = sprite->rect();
        Bitmap picture(static_cast<int>(area.width), static_cast<int>(area.height));
        // The sprite may be one area of a larger texture, so reading is shifted by its corner:
        // with the area at (64, 32), picture pixel (0, 0) comes from page pixel (64, 32).
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.SetPixel(x, y, page.GetPixel(static_cast<int>(area.x) + x, static_cast<int>(area.y) + y));
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // The temporary stream closes at the end of this statement, before the check below looks
        // for the file.
        std::ofstream(file, std::ios::binary) << picture.EncodeToPng();
        if (!std::filesystem::exists(file))
        {
            Logger::LogWarning("The test network cannot keep its pictures in " + folder.string());
            return "";
        }
    }
    return HttpRequest::FileURL(file);
}

void TestSocialNetwork::HideGame(bool hidden) const
{
    // Adds 1 for a hiding and 0 for a return. The callback expects whether the game is shown,
    // hence the negation.
    journal->hidings += hidden;
    if (hiding)
        hiding(!hidden);
}
}
