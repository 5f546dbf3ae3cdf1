/*
 * Plays the settings window and the windows it leads to on the running game, from the map's button
 * to the effects on the player's state, clipboard, links and labels. The fixture starts the game
 * by script and puts back the global switches that a test may flip. Each test then taps its way
 * through by object path and reads the result from the scene or from the controllers. Opening a
 * further window sets the settings aside, and closing it brings them back, so the order of taps
 * and Escapes matters.
 */
#include "boot/loading/NavigationController.h"
#include "core/settings/Definitions.h"
#include "debug/DebugMode.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "playtest/script/Script.h"
#include "services/social/FacebookAPIController.h"
#include "services/social/TestSocialNetwork.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "support/Support.h"
#include "ui/hints/TextNotificationController.h"
#include "ui/settings/SettingsWindows.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{

class SettingsWindow : public testing::Test
{
protected:
    void SetUp() override { Play("start"); }
    // Both settings are global and would outlive the test, so they are reset even after a test
    // that failed halfway.
    void TearDown() override
    {
        FacebookAPIController::UseNetwork(nullptr);
        DebugMode::enableStatus = false;
    }
    // The closing wait lets animations and launches settle before the caller looks at the scene.
    // ASSERT_TRUE leaves just this function: the calling test goes on after a failed script.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines + "\nwait 60")) << script.error(); }
    std::string TextOf(const std::string& path) const
    {
        const auto object = script.Find(path);
        const auto text = object ? object->GetComponentInChildren<Text>() : nullptr;
        // The marker tells a missing object or text apart from a text that is there but empty.
        return text ? text->text : "<none>";
    }
    static std::string Toast()
    {
        const auto toast = FindComponent<TextNotificationController>();
        const auto text = toast ? toast->Owner().GetComponentInChildren<Text>() : nullptr;
        return text ? text->text : "";
    }

    playtest::Script script;
};

TEST_F(SettingsWindow, SwitchTheMusicAndLeadToTheOtherWindowsAndBack)
{
    PlayingData::instance().SetPlayerId(12345);
    WindowManager::instance()->LaunchSettings();
    Play("wait 60\ntap Music/Face\ntap Id");
    EXPECT_FALSE(NavigationController::music());
    EXPECT_EQ(Application::clipboard(), "12345");
    EXPECT_FALSE(FindObject("Links/Rate") || FindObject("Links/SaveProgress")) << "they would lead nowhere";

    // Escape closes the About window and returns to the settings, from which the next tap opens
    // the languages.
    Play("tap About/Face\nuntil Window/Version\nwait 60\nkey Escape\nwait 90\ntap Language/Face");
    EXPECT_FALSE(FindObject("Window/Version"));
    Play("key Escape\nwait 90");
    EXPECT_FALSE(FindObject("Links/Help")) << "with no address to write to, the letter would go nowhere";

    // The window is closed and launched anew after the address is set, because its Help link is
    // decided when it opens.
    Definitions::instance()->Urls.SupportEmail = "help@lumenfold.test";
    Play("key Escape\nwait 90");
    WindowManager::instance()->LaunchSettings();
    Play("wait 60\ntap Help/Face");
    // Definitions is shared, so the address is cleared before the expectation that follows the
    // tap.
    Definitions::instance()->Urls.SupportEmail = "";
    EXPECT_THAT(Application::lastOpenedURL(), testing::StartsWith("mailto:help@lumenfold.test?"));
}

TEST_F(SettingsWindow, AboutWithoutItsLinksEndsUnderTheCredits)
{
    // The texts differ in length between languages, so the panel has to fit the credits in both.
    for (const Locale language : {Locale::en, Locale::ru})
    {
        SCOPED_TRACE(static_cast<int>(language));
        LocaleController::instance().ChangeLanguage(language);
        Play("tap SettingsButton\nwait 60\ntap About/Face\nuntil Window/Version\nwait 60");
        const Ref<WindowAboutController> about = FindComponent<WindowAboutController>();
        ASSERT_TRUE(about);
        // Searches below the About window itself, so a like-named object elsewhere cannot be
        // measured by mistake.
        const auto bounds = [&](const char* path) {
            return about->Owner().Find(path)->GetComponent<RectTransform>()->WorldBounds();
        };
        EXPECT_FALSE(about->Owner().Find("Links")->ActiveInHierarchy()) << "the build has no addresses for them";
        const Rect panel = about->GetComponent<RectTransform>()->WorldBounds();
        const Rect credits = bounds("Credits");
        // The y axis points up: Max().y is an upper edge and y a lower one. With 90 units above
        // the picture, for example, at most 60 may remain under the credits.
        const float roomAbove = panel.Max().y - bounds("Night").Max().y;
        EXPECT_GT(credits.y, panel.y);
        // Above the picture the ribbon hangs in; under the credits there is only the margin.
        EXPECT_LE(credits.y - panel.y, roomAbove * 2.0f / 3.0f) << "the links' room stays empty under the credits";
        // Closes About and then the settings, so the next language starts from the map again,
        // where SettingsButton can be tapped.
        Play("key Escape\nwait 90\nkey Escape\nwait 90");
    }
}

TEST_F(SettingsWindow, TheNameAndLanguageWindowsShowAloneAndGiveTheSettingsBackAsTheyClose)
{
    auto& windows = WindowManager::instance()->GetCounter<WindowController>();
    Play("tap SettingsButton");
    // Kept through both rounds: the very same window has to come back, not a new one opened in its
    // place.
    const Ref<WindowSettingsController> settings = FindComponent<WindowSettingsController>();
    ASSERT_TRUE(settings);
    // The name's window closes by its button, the language's by its cross.
    for (const auto& [open, close] :
         {std::pair{"tap Name/Face",
                    "tap WindowEnterName(Clone)/Window/Field\ntype Glimmer\ntap WindowEnterName(Clone)/Window/Button"},
          std::pair{"tap Language/Face", "key Escape"}})
    {
        Play(open);
        // The settings must be both out of the active place and recorded as hidden; the alpha of 0
        // then shows that they are not merely covered.
        EXPECT_NE(windows.active(), settings) << open;
        EXPECT_TRUE(WindowManager::instance()->isThereHided()) << open;
        EXPECT_FLOAT_EQ(settings->GetComponent<CanvasGroup>()->alpha, 0) << open << ": its edges and cross would show round it";
        Play(close);
        EXPECT_EQ(windows.active(), settings) << close;
        EXPECT_FALSE(WindowManager::instance()->isThereHided()) << close;
        EXPECT_TRUE(settings->isAppear) << close;
        EXPECT_FLOAT_EQ(settings->GetComponent<CanvasGroup>()->alpha, 1) << close;
    }
}

TEST_F(SettingsWindow, ALanguageChosenThereSpeaksOnTheMapAtOnce)
{
    // Choosing a language ends the whole chain of windows, so no Escape follows here.
    Play("tap SettingsButton\nwait 60\ntap Language/Face\nwait 60\ntap Languages/fr\nwait 60");
    // The settings that stood aside close too: none comes back with the old texts.
    EXPECT_FALSE(WindowManager::instance()->isThereHided());
    EXPECT_FALSE(FindComponent<WindowSettingsController>());
    EXPECT_FALSE(WindowManager::instance()->IsOpened(true));
    // These labels already stood on the map before the choice, so they must be rewritten in place.
    EXPECT_EQ(script.Find("PlayButton/Body/Label")->GetComponent<Text>()->text, "Jouer");
    EXPECT_EQ(script.Find("HeartTable/Clock/Time")->GetComponent<Text>()->text, "Plein");
}

TEST_F(SettingsWindow, RatingCountsOnlyOnItsButtonAndIsThankedForWithNoStoreToOpen)
{
    // Taken from the current labels, so the comparison with the toast holds in whichever language
    // is loaded.
    const std::string thanks = LocaleController::instance().GetLabel("rateGameThanks");
    // Its cross skips it as a tap beside it does.
    for (const auto& [tap, rated] :
         {std::pair("click 20 400", false), std::pair("tap Panel/Close", false), std::pair("tap Panel/Rate", true)})
    {
        SCOPED_TRACE(tap);
        WindowManager::instance()->LaunchEstimateGameView();
        Play("wait 60");
        EXPECT_TRUE(WindowManager::instance()->IsOpened(false)) << "it stands open, as a window does";
        Play(std::string(tap) + "\nwait 5");
        EXPECT_FALSE(FindObject("Panel/Rate"));
        EXPECT_FALSE(WindowManager::instance()->IsOpened(true));
        EXPECT_EQ(GameState::GetGlobalVariable("EstimateGame"), rated);
        // Compares two truths, so it checks both ways: thanks after a rating, and no thanks after
        // a skip.
        EXPECT_EQ(Toast() == thanks, rated);
    }
    EXPECT_EQ(Application::lastOpenedURL(), "") << "the build is in no store";
}

TEST_F(SettingsWindow, APlayerSeesNoLineOfFriendsOrAccountNorANotificationsToggle)
{
    // Debug mode is left off here, which is the difference from the tester's case below.
    Play("tap SettingsButton");
    for (const char* path : {"Footer/Friends", "Footer/SignInInfo", "Links/Push", "Footer/Id"})
        EXPECT_FALSE(FindObject(path)) << path << " would lead nowhere";
}

TEST_F(SettingsWindow, ATesterConnectsTheFriendsFromTheirLineAndSeesTheToggle)
{
    // The debug status and the network are set before the window opens, since they decide which
    // lines it shows.
    DebugMode::enableStatus = true;
    FacebookAPIController::UseNetwork(TestSocialNetwork::WithFriends());
    Play("tap SettingsButton");
    auto& locale = LocaleController::instance();
    EXPECT_EQ(TextOf("Friends/Info"), locale.GetLabel("facebookInfo"));
    EXPECT_EQ(TextOf("Friends/Connect"),
              locale.GetLabel("friendsNetwork") + " " + locale.GetLabel("not") + " " + locale.GetLabel("connected"));
    // The reference is taken once and its sprite read again after connecting, so it is the same
    // button that must turn from red to green.
    const auto button = script.Find("Friends/Connect")->GetComponent<Image>();
    EXPECT_THAT(button->sprite->name, testing::EndsWith("button_red"));

    Play("tap Friends/Connect\nwait 10");
    EXPECT_TRUE(FacebookAPIController::instance().isConnected);
    EXPECT_EQ(TextOf("Friends/Info"), locale.GetLabel("facebookInfoOn"));
    // The two spaces are intended: the word between them drops out once connected, and its
    // separators remain.
    EXPECT_EQ(TextOf("Friends/Connect"), locale.GetLabel("friendsNetwork") + "  " + locale.GetLabel("connected"));
    EXPECT_THAT(button->sprite->name, testing::EndsWith("button_green"));

    // In another language both lines and the toggle speak it.
    Play("tap Push/Face");
    EXPECT_FALSE(GameState::GetGlobalVariable("pushEnable"));
    // Choosing a language closes the settings too, hence the tap on the map's button to open them
    // again.
    Play("tap Language/Face\nwait 60\ntap Languages/de\nwait 60\ntap SettingsButton");
    // GetLabel is called anew, so the expected text is now the German one; the connection has
    // survived the change.
    EXPECT_EQ(TextOf("Friends/Info"), locale.GetLabel("facebookInfoOn"));
    EXPECT_EQ(TextOf("Links/Push/Caption"), locale.GetLabel("pushes") + " " + locale.GetLabel("off") + ".");

    Play("tap Friends/Connect\nwait 10");
    EXPECT_FALSE(FacebookAPIController::instance().isConnected) << "a second tap lets them go";
}

}
}
