/*
 * Stands in for the social network where there is none: start-up completes through its callback,
 * while a login, graph request or app request is answered at once, inside the call, with the same
 * error text.
 */
#include "services/social/SocialNetwork.h"

namespace game
{
namespace
{
constexpr const char* absent = "This game signs in to no social network";

class AbsentSocialNetwork final : public SocialNetwork
{
public:
    void Init(std::function<void()> onInitialized, std::function<void(bool)> /*onHideGame*/) override
    {
        // The callback runs although IsInitialized stays false, so code that waits for start-up
        // goes on.
        if (onInitialized)
            onInitialized();
    }
    bool IsInitialized() const override { return false; }
    bool IsLoggedIn() const override { return false; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(std::vector<std::string> /*permissions*/, Answer answer) override { Fail(answer); }
    void LogOut() override {}
    void Graph(std::string /*path*/, std::string /*method*/, Answer answer) override { Fail(answer); }
    void AppRequest(std::string, std::vector<std::string>, std::string, std::string, Answer answer) override { Fail(answer); }
    std::string AccessToken() const override { return {}; }
    bool CanConnect() const override { return false; }

private:
    static void Fail(const Answer& answer)
    {
        // Just the error is filled in: cancelled stays false, so a caller can tell this from a
        // player's cancel.
        if (answer)
            answer(SocialResult{absent});
    }
};
}

std::unique_ptr<SocialNetwork> SocialNetwork::MakeAbsent()
{
    return std::make_unique<AbsentSocialNetwork>();
}
}
