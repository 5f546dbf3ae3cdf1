#include "boot/loading/NavigationController.h"
#include "core/settings/Definitions.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{

class SettingsWindow : public testing::Test
{
protected:
    void SetUp() override { Play("start"); }
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines + "\nwait 60")) << script.error(); }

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

    Play("tap About/Face\nuntil Window/Version\nwait 60\nkey Escape\nwait 90\ntap Language/Face");
    EXPECT_FALSE(FindObject("Window/Version"));
    Play("key Escape\nwait 90");
    EXPECT_FALSE(FindObject("Links/Help")) << "with no address to write to, the letter would go nowhere";

    Definitions::instance()->Urls.SupportEmail = "help@lumenfold.test";
    Play("key Escape\nwait 90");
    WindowManager::instance()->LaunchSettings();
    Play("wait 60\ntap Help/Face");
    Definitions::instance()->Urls.SupportEmail = "";
    EXPECT_THAT(Application::lastOpenedURL(), testing::StartsWith("mailto:help@lumenfold.test?"));
}

TEST_F(SettingsWindow, ALanguageChosenThereSpeaksOnTheMapAtOnce)
{
    Play("tap SettingsButton\nwait 60\ntap Language/Face\nwait 60\ntap Languages/fr\nwait 60");
    EXPECT_FALSE(WindowManager::instance()->IsOpened(true));
    EXPECT_EQ(script.Find("PlayButton/Body/Label")->GetComponent<Text>()->text, "Jouer");
    EXPECT_EQ(script.Find("HeartTable/Clock/Time")->GetComponent<Text>()->text, "Plein");
}

TEST_F(SettingsWindow, RatingCountsOnlyOnItsButton)
{
    for (const bool onButton : {false, true})
    {
        WindowManager::instance()->LaunchEstimateGameView();
        Play(onButton ? "wait 60\ntap Panel/Rate" : "wait 60\nclick 20 400");
        EXPECT_FALSE(FindObject("Panel/Rate"));
        EXPECT_EQ(GameState::GetGlobalVariable("EstimateGame"), onButton);
    }
}

}
}
