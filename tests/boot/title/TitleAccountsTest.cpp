/*
 * Opens the title by script and checks that the account buttons are switched off while the play
 * button can be seen.
 */
#include "playtest/script/Script.h"
#include "support/Support.h"

#include <sstream>

namespace game
{
namespace
{

TEST(TitleAccounts, NoButtonOfTheTitleLeadsToASignInThatThisBuildLacks)
{
    std::ostringstream printed;
    playtest::Script script(printed);
    ASSERT_TRUE(script.Run("title\nwait 60")) << script.error();
    const auto accounts = script.Find("Front/Accounts");
    ASSERT_TRUE(accounts);
    EXPECT_FALSE(accounts->Find("SaveProgress")->ActiveSelf()) << "no sign-in keeps the progress here";
    EXPECT_FALSE(accounts->Find("Facebook")->ActiveSelf()) << "no social network to connect to";
    // This one must be absent altogether: an object that is merely switched off would fail here.
    EXPECT_FALSE(accounts->Parent()->Find("Debug/Resolution")) << "the screen sizes are another platform's";
    EXPECT_TRUE(script.Find("PlayButton")->ActiveInHierarchy());
}

}
}
