#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game
{
/// What a sign-in gives back.
struct SignInCredential
{
    /// Only an account credential signs in; a credential of another kind (a saved password, say) does not.
    bool isAccount = true;
    std::string userIdentifier;
    /// The identity token's bytes, UTF-8 text.
    std::string identityToken;
};

struct SignInError
{
    int authorizationErrorCode = 0;
    std::string localizedDescription;
};

enum class CredentialState
{
    Revoked,
    Authorized,
    NotFound,
    Transferred
};

/// The platform's sign-in service, as the game needs it. This desktop game has none: the absent form is unsupported,
/// so its button is hidden. Testers in the debug mode sign in on a test form with the outcome chosen beforehand.
class SignInPlugin
{
public:
    virtual ~SignInPlugin() = default;

    virtual bool IsSupported() const = 0;
    virtual void GetCredentialState(const std::string& userId,
                                    std::function<void(std::optional<CredentialState>, std::optional<SignInError>)> answer) = 0;
    virtual void LoginWithAppleId(std::function<void(std::optional<SignInCredential>, std::optional<SignInError>)> answer) = 0;

    static std::unique_ptr<SignInPlugin> MakeAbsent();
};

/// The platform's store of secrets, which keeps them out of the plain preferences. This desktop game has no keychain,
/// so its form holds a secret for the run only and never writes it down.
class ProtectedStore
{
public:
    virtual ~ProtectedStore() = default;
    virtual std::optional<std::string> Get(const std::string& name) const = 0;
    virtual void Set(const std::string& name, const std::string& value) = 0;
    virtual void Delete(const std::string& name) = 0;

    static std::unique_ptr<ProtectedStore> MakeForRun();
};

/// How the test sign-in answers.
enum class TestSignInOutcome
{
    Success,
    Failure,
    /// A credential that is not an account.
    OtherCredential,
    /// An account with an empty identity token.
    EmptyToken
};

class TestSignInPlugin final : public SignInPlugin
{
public:
    bool IsSupported() const override { return true; }
    void GetCredentialState(const std::string& userId,
                            std::function<void(std::optional<CredentialState>, std::optional<SignInError>)> answer) override;
    void LoginWithAppleId(std::function<void(std::optional<SignInCredential>, std::optional<SignInError>)> answer) override;

    TestSignInOutcome outcome = TestSignInOutcome::Success;
    CredentialState state = CredentialState::Authorized;
    std::string userIdentifier = "000123.test.0001";
};
}
