#include "playtest/script/Script.h"

#include "debug/DebugMode.h"
#include "services/reviews/InAppReviewsManager.h"
#include "services/signin/AppleAPIController.h"
#include "services/social/FacebookAPIController.h"
#include "services/social/TestSocialNetwork.h"
#include "ui/system/WindowManager.h"

#include <ostream>

namespace playtest
{
namespace
{
void AskForRating(Script&, Arguments&)
{
    // The request is a coroutine, so the command returns once it is started; the script must step
    // on to see it play out.
    game::WindowManager::instance()->StartCoroutine(game::InAppReviewsManager::instance().TryShow());
}

// Testers' stand-ins: they answer only while the debug mode is on, which they turn on.
void UseFriends(Script& script, Arguments& arguments)
{
    const std::string what = arguments.Word();
    auto& social = game::FacebookAPIController::instance();
    if (what == "test")
    {
        game::DebugMode::enableStatus = true;
        // The test network has to be in place before the login below, which would otherwise go to
        // whichever network was in use.
        game::FacebookAPIController::UseNetwork(game::TestSocialNetwork::WithFriends());
        social.Login();
    }
    else if (what == "send")
        game::WindowManager::instance()->LaunchSendHeartWindow(true);
    else if (what == "ask")
        game::WindowManager::instance()->LaunchAskHeartWindow();
    else if (what == "show")
        script.output() << "friends " << social.GetAllFriends().size() << ", connected " << social.isConnected << ", asking "
                        << social.sendHeart() << ", giving " << social.receiveHeart() << '\n';
    else
        throw CommandFailed("friends takes test, send, ask or show, not " + what);
}

void UseSignIn(Script&, Arguments& arguments)
{
    const std::string outcome = arguments.Word();
    auto plugin = std::make_unique<game::TestSignInPlugin>();
    // "test" changes nothing and keeps the plugin's default outcome; the last branch is there to
    // refuse unknown words.
    if (outcome == "fail")
        plugin->outcome = game::TestSignInOutcome::Failure;
    else if (outcome == "other")
        plugin->outcome = game::TestSignInOutcome::OtherCredential;
    else if (outcome == "empty")
        plugin->outcome = game::TestSignInOutcome::EmptyToken;
    else if (outcome != "test")
        throw CommandFailed("signin takes test, fail, other or empty, not " + outcome);
    // Reached only with a known word, so a refused one leaves both the debug mode and the current
    // plugin alone.
    game::DebugMode::enableStatus = true;
    // The controller takes ownership; a later signin command builds a fresh plugin instead of
    // changing this one.
    game::AppleAPIController::UsePlugin(std::move(plugin));
}

void OpenCloudWindow(Script&, Arguments&)
{
    game::WindowManager::instance()->LaunchSaveProgress(false);
}

// The usage column is more than help: Script quotes it when a line has too many arguments.
const Commands serviceCommands{
    {"cloud", "", "opens the window of the buttons that keep the progress with an account", OpenCloudWindow},
    {"friends", "test|send|ask|show",
     "signs in on the test network of friends, opens the send or ask window, or prints the friends' lives", UseFriends},
    {"signin", "test|fail|other|empty", "the account sign-in comes from the test sign-in, answering so", UseSignIn},
    {"rating", "", "asks for a rating as the map does at a threshold: the game's own window", AskForRating},
};
}
}
