#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{
/// The answer of a login, a graph request or an app request of the social network.
struct SocialResult
{
    std::string error;
    bool cancelled = false;
    /// The answer as the network wrote it, a JSON text.
    std::string rawResult;
};

/// The social network's library as the game needs it: start-up, login, graph and app requests, and the access token.
/// This desktop game links no such library. The absent form, which players get, finishes its start-up with no login and
/// fails every login and request; the test form, for testers and tests, signs in with friends who send and ask lives.
class SocialNetwork
{
public:
    using Answer = std::function<void(std::optional<SocialResult>)>;

    virtual ~SocialNetwork() = default;

    /// `onInitialized` runs once start-up is over; `onHideGame` tells whether the game is shown again.
    virtual void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, Answer answer) = 0;
    virtual void LogOut() = 0;
    /// "GET", "DELETE" ...
    virtual void Graph(std::string path, std::string method, Answer answer) = 0;
    virtual void AppRequest(std::string message, std::vector<std::string> to, std::string data, std::string title,
                            Answer answer) = 0;
    /// Empty without a login.
    virtual std::string AccessToken() const = 0;
    /// Whether a player could ever sign in through it.
    virtual bool CanConnect() const = 0;

    static std::unique_ptr<SocialNetwork> MakeAbsent();
};
}
