/*
 * Provides the simple implementations behind the sign-in and store interfaces: a plugin that
 * refuses, a store held in memory and a plugin whose answers are chosen for testing. Each plugin
 * request calls its answer before it returns, so a caller must have its own state ready before
 * asking.
 */
#include "services/signin/SignInPlugin.h"

#include <map>

namespace game
{
namespace
{
// AppleAPIController tests IsSupported before either request, so these errors reach only a caller
// that skips that test.
class AbsentSignInPlugin final : public SignInPlugin
{
public:
    bool IsSupported() const override { return false; }
    void GetCredentialState(const std::string& /*userId*/,
                            std::function<void(std::optional<CredentialState>, std::optional<SignInError>)> answer) override
    {
        answer(std::nullopt, SignInError{1000, "This game has no sign-in"});
    }
    void LoginWithAppleId(std::function<void(std::optional<SignInCredential>, std::optional<SignInError>)> answer) override
    {
        answer(std::nullopt, SignInError{1000, "This game has no sign-in"});
    }
};

// The secrets live in this object's map and end with it. Get tells an absent name, nullopt, from a
// stored empty string.
class RunProtectedStore final : public ProtectedStore
{
public:
    std::optional<std::string> Get(const std::string& name) const override
    {
        const auto found = secrets.find(name);
        return found == secrets.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(const std::string& name, const std::string& value) override { secrets[name] = value; }
    void Delete(const std::string& name) override { secrets.erase(name); }

private:
    std::map<std::string, std::string> secrets;
};
}

std::unique_ptr<SignInPlugin> SignInPlugin::MakeAbsent()
{
    return std::make_unique<AbsentSignInPlugin>();
}

std::unique_ptr<ProtectedStore> ProtectedStore::MakeForRun()
{
    return std::make_unique<RunProtectedStore>();
}

void TestSignInPlugin::GetCredentialState(const std::string& /*userId*/,
                                          std::function<void(std::optional<CredentialState>, std::optional<SignInError>)> answer)
{
    answer(state, std::nullopt);
}

void TestSignInPlugin::LoginWithAppleId(std::function<void(std::optional<SignInCredential>, std::optional<SignInError>)> answer)
{
    // Each case reaches a different check in AppleAPIController::Login. OtherCredential carries a
    // token, so only the account test rejects it; EmptyToken is an account, so only the token test
    // does.
    switch (outcome)
    {
    case TestSignInOutcome::Failure:
        return answer(std::nullopt, SignInError{1001, "The test sign-in was cancelled"});
    case TestSignInOutcome::OtherCredential:
        return answer(SignInCredential{false, userIdentifier, "token"}, std::nullopt);
    case TestSignInOutcome::EmptyToken:
        return answer(SignInCredential{true, userIdentifier, ""}, std::nullopt);
    default:
        return answer(SignInCredential{true, userIdentifier, "test-identity-token"}, std::nullopt);
    }
}
}
