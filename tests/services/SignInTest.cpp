/*
 * Follows the Apple sign-in from the login call to the server's answer and to the buttons that
 * show its state. A test plugin supplies the credential and is accepted while the debug mode is
 * on. Without a server a good credential connects at once; with a TestGameServer the login reports
 * success first and the connection stays pending until ConnectApple is answered. The plugin and
 * the debug flag are static, so the fixture's destructor clears both.
 */
#include "debug/DebugMode.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "locale/LocaleController.h"
#include "server/ServerDataManager.h"
#include "server/ServerManager.h"
#include "server/TestGameServer.h"
#include "services/ConnectStartButton.h"
#include "services/signin/AppleAPIController.h"
#include "state/GameState.h"
#include "support/Support.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace game
{
namespace
{
class SignIn : public testing::Test
{
protected:
    SignIn() { GameState::NewGame(""); }
    ~SignIn() override
    {
        AppleAPIController::UsePlugin(nullptr);
        DebugMode::enableStatus = false;
    }

    /// The test sign-in of testers, answering so.
    static TestSignInPlugin& UseTestSignIn(TestSignInOutcome outcome)
    {
        DebugMode::enableStatus = true;
        auto plugin = std::make_unique<TestSignInPlugin>();
        plugin->outcome = outcome;
        // The controller takes ownership on the next line, so the reference is taken before the
        // move. It is valid until another plugin is installed.
        TestSignInPlugin& held = *plugin;
        AppleAPIController::UsePlugin(std::move(plugin));
        return held;
    }
    // Gives what the callback reported, or an empty optional if it has not run when Login returns.
    // The callback writes to a local variable by reference, so it must not run after that.
    static std::optional<bool> Login()
    {
        std::optional<bool> reported;
        signIn().Login([&](bool success) { reported = success; });
        return reported;
    }
    static AppleAPIController& signIn() { return AppleAPIController::instance(); }

    /// A button of the family, with its label.
    static Ref<AppleConnectStartButton> MakeButton(ConnectStartButton::ConnectedBehaviour behaviour)
    {
        const auto object = SceneObject::Create("SignIn");
        const auto label = SceneObject::Create("Text", object)->AddComponent<Text>();
        const auto pressed = object->AddComponent<Button>();
        // The object is inactive while the component is added, so the component does not start
        // with its button, label and tags still unset. Activating it and stepping the loop once
        // then brings up its first state.
        object->SetActive(false);
        const auto connect = object->AddComponent<AppleConnectStartButton>();
        connect->button = pressed;
        connect->buttonText = label;
        connect->connectedBehaviour = behaviour;
        connect->connectedTag = "signInDone";
        connect->connectingTag = "signInBusy";
        connect->notConnectedTag = "signIn";
        object->SetActive(true);
        engine::Loop::Step();
        return connect;
    }
};

TEST_F(SignIn, APlayerHasNoSignInAndItsButtonIsHidden)
{
    EXPECT_FALSE(AppleAPIController::isSupported());
    // An empty optional does not equal false, so this also proves that the callback ran.
    EXPECT_EQ(Login(), false);
    EXPECT_FALSE(signIn().isConnected);
    EXPECT_FALSE(signIn().authenticating);
    const auto button = MakeButton(ConnectStartButton::ConnectedBehaviour::NonInteractable);
    // NonInteractable describes a connected button. Where sign-in is not supported the object goes
    // inactive even with that choice.
    EXPECT_FALSE(button->Owner().ActiveSelf());

    // Installed directly, because UseTestSignIn would also turn on the debug mode whose absence is
    // tested here.
    AppleAPIController::UsePlugin(std::make_unique<TestSignInPlugin>());
    EXPECT_FALSE(AppleAPIController::isSupported()) << "the test sign-in only in the debug mode";
}

TEST_F(SignIn, ACredentialThatIsNoAccountOrHasNoTokenFailsAndWaitsNoLonger)
{
    for (const TestSignInOutcome outcome :
         {TestSignInOutcome::OtherCredential, TestSignInOutcome::EmptyToken, TestSignInOutcome::Failure})
    {
        UseTestSignIn(outcome);
        EXPECT_EQ(Login(), false) << static_cast<int>(outcome);
        EXPECT_FALSE(signIn().authenticating);
        EXPECT_FALSE(signIn().isConnected);
        EXPECT_EQ(signIn().userId(), "");
    }
    // The same controller has just failed three times, so a success here shows that no failure
    // blocks a later login.
    UseTestSignIn(TestSignInOutcome::Success);
    EXPECT_EQ(Login(), true);
    EXPECT_TRUE(signIn().isConnected);
    EXPECT_EQ(signIn().userId(), "000123.test.0001");
}

TEST_F(SignIn, ASecretLeftInThePlainPreferencesMovesToTheProtectedStore)
{
    UseTestSignIn(TestSignInOutcome::Success);
    engine::Preferences::SetString("AppleUserSecret", "left-behind");
    // Reading the secret is what moves it. The first call finds the plain value and removes its
    // key, so the second call has to be answered from the protected store.
    EXPECT_EQ(signIn().userSecret(), "left-behind");
    EXPECT_FALSE(engine::Preferences::HasKey("AppleUserSecret"));
    EXPECT_EQ(signIn().userSecret(), "left-behind") << "kept in the protected store";

    // A plain value is planted once more so that the reset has two places to clear. If the plain
    // one stayed, the next read would bring "again" back.
    engine::Preferences::SetString("AppleUserSecret", "again");
    signIn().ResetConnected();
    EXPECT_FALSE(engine::Preferences::HasKey("AppleUserSecret"));
    EXPECT_EQ(signIn().userSecret(), "");
}

TEST_F(SignIn, TheServersSecretForTheAccountIsKeptAndConfirmsTheImport)
{
    servertest::TestGameServer server;
    server.On(OpCode::ConnectApple, [](const Message&) {
        return Message::WithJson(OpCode::Response,
                                 R"({"user": "000123.test.0001", "secret": "from-server", "containsSave": false})");
    });
    UseTestSignIn(TestSignInOutcome::Success);
    // The callback reports on the credential, not on the connection: it says true while
    // isConnected is still false.
    EXPECT_EQ(Login(), true);
    EXPECT_TRUE(signIn().authenticating) << "the connection waits for the server's answer";
    EXPECT_FALSE(signIn().isConnected);
    ASSERT_TRUE(support::StepUntilNetwork([] { return !signIn().authenticating; }));
    EXPECT_TRUE(signIn().isConnected);
    EXPECT_EQ(signIn().userSecret(), "from-server");
    EXPECT_FALSE(engine::Preferences::HasKey("AppleUserSecret")) << "never in the plain preferences";
    const auto sent = server.Received(OpCode::ConnectApple);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent[0].payload)["token"], "test-identity-token");

    // The import confirms itself with the user id and the secret that the reply above delivered,
    // so it depends on the connection having been completed first.
    const auto run = ServerManager::Start(signIn().ImportSave("", ImportSource::Apple));
    ASSERT_TRUE(support::StepUntilNetwork([&] { return !run.IsRunning(); }));
    const auto confirmed = server.Received(OpCode::ConfirmSavesImportApple);
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(confirmed[0].payload),
              nlohmann::json({{"user", "000123.test.0001"}, {"secret", "from-server"}}));
}

TEST_F(SignIn, TheButtonShowsItsThreeStatesOrGoesOnceConnected)
{
    servertest::TestGameServer server;
    // This reply carries a secret but no user field, and the connection completes all the same.
    server.On(OpCode::ConnectApple, [](const Message&) { return Message::WithJson(OpCode::Response, R"({"secret": "s"})"); });
    UseTestSignIn(TestSignInOutcome::Success);
    const auto stays = MakeButton(ConnectStartButton::ConnectedBehaviour::NonInteractable);
    const auto goes = MakeButton(ConnectStartButton::ConnectedBehaviour::Disable);
    const auto label = [](const Ref<AppleConnectStartButton>& button) { return button->buttonText->text; };
    auto& locale = LocaleController::instance();
    EXPECT_EQ(label(stays), locale.GetLabel("signIn"));
    EXPECT_TRUE(goes->Owner().ActiveSelf());

    // The server keeps the connection pending after the click, which makes the busy label visible.
    // Without a server the login would be over within the call.
    stays->ButtonOnClick();
    EXPECT_EQ(label(stays), locale.GetLabel("signInBusy"));
    stays->ButtonOnClick();
    EXPECT_TRUE(signIn().authenticating) << "a click while signing in is ignored";
    ASSERT_TRUE(support::StepUntilNetwork([&] { return label(stays) == locale.GetLabel("signInDone"); }));
    EXPECT_FALSE(stays->button->interactable);
    // Both buttons read the same controller. This one was not clicked, so it is told to look at
    // the state, and Disable then makes its object inactive.
    goes->UpdateStatus();
    EXPECT_FALSE(goes->Owner().ActiveSelf());
    // If the two tags gave the same text, the label checks above would pass without a change of
    // state.
    EXPECT_NE(locale.GetLabel("signInBusy"), locale.GetLabel("signIn"));
}
TEST_F(SignIn, TheServersPlayerInformationEndsAConnectionThatItNoLongerKnows)
{
    UseTestSignIn(TestSignInOutcome::Success);
    EXPECT_EQ(Login(), true);
    // A report that agrees with the connection leaves it alone; the one below that denies it ends
    // it and empties the user id.
    ASSERT_TRUE(ServerDataManager::instance().SetData(R"({"playerInfo": {"connectedApple": true}})"));
    EXPECT_TRUE(signIn().isConnected);
    ASSERT_TRUE(ServerDataManager::instance().SetData(R"({"playerInfo": {"connectedApple": false}})"));
    EXPECT_FALSE(signIn().isConnected);
    EXPECT_EQ(signIn().userId(), "");
    // The server data is a shared instance that the fixture does not reset, so the test clears it
    // itself.
    ServerDataManager::instance().Clear();
}
}
}
