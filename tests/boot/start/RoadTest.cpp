/*
 * Plays a first session, from the boot to a level given up after one move, in a child process,
 * then boots again in the parent and checks that the coins, the crystals and the spent heart are
 * still there. After the fork the two share no memory, so the second boot can find only what the
 * first one stored. On both boots a watcher samples the consent screen and the loading bar in each
 * step, while script lines tap through the windows.
 */
#include "board/field/BoardController.h"
#include "board/goals/LimitationController.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/screens/GDPRConfirmScreen.h"
#include "boot/screens/MainLoadingScreen.h"
#include "boot/screens/ProgressBarLoadingController.h"
#include "boot/title/MainMenuCanvasController.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "map/LocationMapController.h"
#include "playtest/script/LevelPlayer.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

using namespace game;

namespace
{

/// What the player sees of the boot, frame by frame.
class BootWatch
{
public:
    // The callback sees only steps that run after this, so a watch has to exist before the script
    // that boots.
    BootWatch()
        : subscription(Loop::On(Loop::Stage::EndOfStep).Subscribe([this] {
              consentShown = consentShown || FindComponent<GDPRConfirmScreen>();
              const auto loader = LoadingController::currentLoader;
              // A step without a loader or without a bar adds no sample, so the list may be
              // shorter than the boot or stay empty.
              const auto screen = loader ? loader->loadingScreen.As<MainLoadingScreen>() : nullptr;
              if (const auto bar = screen ? screen->Owner().GetComponentInChildren<ProgressBarLoadingController>() : nullptr)
                  shownBar.push_back(bar->progress());
          }))
    {
    }

    bool consentShown = false;
    /// The main loading bar, in each frame that shows one.
    std::vector<float> shownBar;

private:
    // Declared last, it is built after the two fields that the callback writes and destroyed
    // before them.
    Subscription subscription;
};

class Road : public testing::Test
{
protected:
    // A failed assertion here ends only this helper; the calling test records the failure and runs
    // on.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }
    std::string TextAt(const std::string& path) const { return script.Find(path)->GetComponent<Text>()->text; }

    static std::string TopWindow()
    {
        // The name stays empty until isAppear is set, so an empty name does not prove that no
        // window is active.
        const auto window = WindowManager::instance()->windows.active();
        return window && window->isAppear ? window->prefabName() : "";
    }

    void AwaitWindow(const std::string& name)
    {
        ASSERT_TRUE(support::StepUntil([&] { return TopWindow() == name; })) << name << "; on top is " << TopWindow();
    }

    void ExpectCountersOfTheSave()
    {
        EXPECT_EQ(TextAt("HeartTable/Value"), std::to_string(GameState::GetVariable(TypesOfVariable::Heart)));
        // The hearts and crystals are compared with the live state, the coins with a literal: 4321
        // is shown grouped as "4 321", so this text must change along with the constant.
        EXPECT_EQ(TextAt("CoinTable/Value"), "4 321");
        EXPECT_EQ(TextAt("CrystalTable/Value"), std::to_string(PlayingData::instance().crystals()));
    }

    // Reads through the running level's scene, so wait for SceneController::instance() before
    // calling it.
    static int MovesMade() { return SceneController::instance()->UIface->bar()->limit()->madeMoves(); }

    /// Tries the swaps of neighbours until one is taken as a move.
    void MakeAMove()
    {
        playtest::LevelPlayer player(script);
        const auto board = playtest::LevelPlayer::board();
        // Each cell is paired only with the next column and the next row, so a pair of neighbours
        // comes up once.
        for (int column = 0; column < 11; ++column)
            for (int row = 0; row < 11; ++row)
                for (const Vec2i& to : {Vec2i(column + 1, row), Vec2i(column, row + 1)})
                {
                    // A swap that is not taken leaves the count at 0 and the search goes on. If no
                    // pair is taken, the count is still 0 at the end and the caller's assertion
                    // reports it.
                    if (MovesMade() > 0)
                        return;
                    if (!board->GetGem({column, row}) || !board->GetGem(to))
                        continue;
                    player.Swap({column, row}, to);
                    player.Settle();
                }
    }

    /// Boots with no save and no network, agrees, and plays the first level for a move before leaving it.
    void FirstRun()
    {
        BootWatch watch;
        Play("start");
        EXPECT_TRUE(watch.consentShown);
        // An empty list counts as sorted, so the next check would mean nothing without this one.
        ASSERT_FALSE(watch.shownBar.empty());
        EXPECT_TRUE(std::ranges::is_sorted(watch.shownBar));
        EXPECT_EQ(NavigationController::loadingProgress, 100);

        // Adds the difference, so the total lands on 4321 whatever a new player starts with: from
        // 100 it would add 4221.
        PlayingData::instance().AddCoins(coins - PlayingData::instance().coins(), true);
        PlayingData::instance().AddCrystals(crystals - PlayingData::instance().crystals(), true);
        Play("wait 30");
        ExpectCountersOfTheSave();
        EXPECT_EQ(TextAt("HeartTable/Value"), std::to_string(GameState::maxHearts));

        Play("tap PlayButton");
        AwaitWindow("WindowPlay");
        Play("wait 30\ntap Window/Button");
        ASSERT_TRUE(
            support::StepUntil([] { return SceneController::instance() && SceneController::instance()->status->isReady(); }));
        EXPECT_EQ(NavigationController::lastLevel, 1);
        MakeAMove();
        ASSERT_EQ(MovesMade(), 1);
        // The first move of the game is followed by the story's explanations, which a tap moves on.
        const Vec2 middle = Vec2(Screen::size()) / 2.0f;
        // Six rounds at most. A round that does not bring up the end window is no failure yet, so
        // the result of its wait is dropped; AwaitWindow after the loop decides.
        for (int taps = 0; taps < 6 && TopWindow() != "WindowEndGame"; ++taps)
        {
            Play(
                fmt::format("wait 90\nclick {} {}\nwait 90\nkey Escape", static_cast<int>(middle.x), static_cast<int>(middle.y)));
            support::StepUntil([] { return TopWindow() == "WindowEndGame"; }, 1.0f);
        }
        AwaitWindow("WindowEndGame");
        Play("tap Buttons/End");
        AwaitWindow("WindowRetry");
        Play("key Escape");
        ASSERT_TRUE(support::StepUntil([] { return Controllers::locationMap() && Controllers::locationMap()->isReady; }));
        Play("wait 120");
        while (TopWindow() != "")
            Play("key Escape\nwait 60");
        EXPECT_EQ(TextAt("HeartTable/Value"), std::to_string(GameState::maxHearts - 1));
        ExpectCountersOfTheSave();
        // The process ends right after this, and a state not yet saved would be lost with it.
        ASSERT_TRUE(support::StepUntil([] { return GameState::saved(); }));
    }

    static constexpr int coins = 4321;
    static constexpr int crystals = 17;
    playtest::Script script;
};

TEST_F(Road, ANewPlayerReachesALevelAndFindsItAllAgainAfterARestart)
{
    // The first run ends with its own process, as the game does when the player closes it.
    if (const pid_t child = fork(); child == 0)
    {
        FirstRun();
        // Leaves without returning into the test runner, which would otherwise go on with the
        // remaining tests in the child as well. Failures recorded here exist only in the child's
        // memory, so the exit status carries them to the parent.
        std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    else
    {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // WEXITSTATUS means something only for a process that exited by itself, so WIFEXITED is
        // asked first.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the first run failed";
    }

    BootWatch watch;
    Play("title");
    // The game's own clock: how long the machine took is a figure for the benchmarks.
    EXPECT_LT(Time::Unscaled(), 5.0f);
    EXPECT_FALSE(watch.consentShown);
    EXPECT_TRUE(std::ranges::is_sorted(watch.shownBar));

    Play("tap PlayButton");
    ASSERT_TRUE(support::StepUntil([] { return Controllers::locationMap() && Controllers::locationMap()->isReady; }));
    Play("wait 60");
    EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart), GameState::maxHearts - 1);
    EXPECT_EQ(PlayingData::instance().coins(), coins);
    EXPECT_EQ(PlayingData::instance().crystals(), crystals);
    ExpectCountersOfTheSave();
    // With one heart short of the maximum, the clock must show something other than "Full".
    EXPECT_NE(TextAt("Clock/Time"), "Full");
}

}
