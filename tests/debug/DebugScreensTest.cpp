/*
 * Drives the testers' overlay as a tester would, by scripted taps, and checks what its log,
 * routine and data pages show. The fixture starts a game, switches the debug mode on and opens the
 * panel; a test then opens a tab and gets that page's component to inspect. Scripted waits let the
 * pages catch up between an action and its check. Log settings and the console's state are static,
 * so the order of steps within a test matters.
 */
#include "boot/loading/Controllers.h"
#include "core/frame/CoroutineManager.h"
#include "core/log/Logger.h"
#include "debug/DebugCanvasController.h"
#include "debug/DebugMode.h"
#include "debug/DeveloperConsole.h"
#include "debug/build/CommitInfo.h"
#include "debug/screens/CoroutinesScreen.h"
#include "debug/screens/DataScreen.h"
#include "debug/screens/LogScreen.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "playtest/script/Script.h"
#include "story/LuaController.h"
#include "support/Support.h"

using namespace game;

namespace
{

/// The map of a new game, with the testers' overlay open on one of its tabs.
class DebugScreens : public testing::Test
{
protected:
    void SetUp() override { Play("start\nwait 30\ndebug on\nwait 5\ntap Panel/Open\nwait 5"); }
    // A failed assertion here leaves Play but not the test that called it, so the test body runs
    // on after a bad script line. When it fails within SetUp, gtest skips the body.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }

    // Taps the tab, gives the page two waits to appear, then looks the component up in the scene.
    // The result is empty if the page did not come up, so callers assert it before use where a
    // failure would be unclear.
    template <class Screen>
    Ref<Screen> Open(const std::string& tab)
    {
        Play("tap " + tab + "\nwait 2");
        return FindComponent<Screen>();
    }

    // Far longer than the scripted waits of these tests, so that the routine ends because
    // something stopped it and not by itself.
    static Routine WaitLong() { co_await Seconds(60.0f); }

    playtest::Script script;
};

TEST_F(DebugScreens, TheLogShowsItsNewestTwentyLinesFirstAndTheErrorsApart)
{
    const auto screen = Open<LogScreen>("LogTab");
    ASSERT_TRUE(screen);
    for (int line = 1; line <= 25; ++line)
        Logger::Log("line " + std::to_string(line));
    Logger::LogWarning("a warning");
    Logger::LogError("an error");

    const auto logs = screen->Owner().Find("Logs/Text")->GetComponent<Text>()->text;
    const auto errors = screen->Owner().Find("Errors/Text")->GetComponent<Text>()->text;
    EXPECT_EQ(screen->logLines().size(), LogScreen::maxElements);
    EXPECT_TRUE(logs.starts_with("\n")) << "an empty line opens the text";
    EXPECT_LT(logs.find("a warning"), logs.find("line 25")) << "the newest first";
    EXPECT_EQ(logs.find("line 6\n"), std::string::npos) << "only twenty lines stay";
    EXPECT_NE(logs.find("line 7"), std::string::npos);
    EXPECT_EQ(logs.find("an error"), std::string::npos);
    EXPECT_NE(errors.find("an error"), std::string::npos);
    EXPECT_EQ(LogScreen::PrintList({}), "");
}

TEST_F(DebugScreens, TheDebugModeGivesErrorsTheirStackAndTheLogPageStepsEachKindOn)
{
    EXPECT_EQ(Logger::GetStackTraceLogType(LogType::Log), StackTraceLogType::None);
    EXPECT_EQ(Logger::GetStackTraceLogType(LogType::Warning), StackTraceLogType::None);
    EXPECT_EQ(Logger::GetStackTraceLogType(LogType::Error), StackTraceLogType::ScriptOnly);
    EXPECT_EQ(Logger::GetStackTraceLogType(LogType::Assert), StackTraceLogType::ScriptOnly);

    const auto screen = Open<LogScreen>("LogTab");
    const auto label = [&](const std::string& kind) {
        return screen->Owner().Find("StackTraces/" + kind + "/Text")->GetComponent<Text>()->text;
    };
    // A tap moves a kind one step on: None, ScriptOnly, Full, then None again. Errors begin at
    // ScriptOnly and reach None after two taps; messages begin at None and reach ScriptOnly after
    // one.
    EXPECT_EQ(label("Errors"), "Errors: ScriptOnly");
    EXPECT_EQ(label("Messages"), "Messages: None");
    Play("tap StackTraces/Errors\nwait 2");
    EXPECT_EQ(label("Errors"), "Errors: Full");
    Play("tap StackTraces/Errors\nwait 2\ntap StackTraces/Messages\nwait 2");
    EXPECT_EQ(Logger::GetStackTraceLogType(LogType::Error), StackTraceLogType::None);
    EXPECT_EQ(label("Messages"), "Messages: ScriptOnly");

    Play("debug off");
    // Messages were at None when the debug mode came on, so ScriptOnly here can only be the value
    // the tap left behind.
    EXPECT_EQ(Logger::GetStackTraceLogType(LogType::Log), StackTraceLogType::ScriptOnly) << "switching off leaves them";
}

TEST_F(DebugScreens, TheConsoleComesForwardForAnErrorUntilItHasBeenClosedOnce)
{
    DeveloperConsole::opensOnErrors = true;
    const auto logPage = [] { return FindComponent<LogScreen>(); };
    // The panel must be folded before the error is logged, or the test could not tell that the
    // error unfolded it.
    Play("tap Fold\nwait 2");
    Logger::LogError("the first fault");
    Play("wait 2");
    ASSERT_TRUE(logPage() && logPage()->Owner().ActiveInHierarchy()) << "the first error unfolds the panel on the log";
    EXPECT_TRUE(DeveloperConsole::visible());

    // Going to another tab counts as closing the console. From here on an error no longer brings
    // the log page forward.
    Play("tap DataTab\nwait 2");
    EXPECT_FALSE(DeveloperConsole::visible()) << "the tester has closed it";
    Logger::LogError("the second fault");
    Play("wait 1");
    EXPECT_TRUE(FindComponent<DataScreen>()->Owner().ActiveInHierarchy()) << "closed in the frame that it opened";
    EXPECT_FALSE(DeveloperConsole::visible());

    // The same check with the panel folded. The tester opens it by hand afterwards, and the data
    // page must still be the chosen one.
    Play("tap Fold\nwait 2");
    Logger::LogError("the third fault");
    Play("wait 2\ntap Panel/Open\nwait 2");
    EXPECT_TRUE(FindComponent<DataScreen>()->Owner().ActiveInHierarchy()) << "the panel was folded back as it was";
    Play("tap LogTab\nwait 2");
    EXPECT_TRUE(logPage()->Owner().ActiveInHierarchy()) << "the tester still opens the log page";
}

TEST_F(DebugScreens, ARoutineStoppedFromItsRowStops)
{
    const auto screen = Open<CoroutinesScreen>("RoutinesTab");
    ASSERT_TRUE(screen);
    const auto routine = CoroutineManager::StartRoutine(WaitLong(), "the long wait");
    Play("wait 2");
    // A copy of the list, so that the iterator found in it stays valid while the screen drops its
    // own row. The reference in the copy turns false once the row is destroyed, which the last
    // check relies on.
    const auto panels = screen->panels();
    const auto row = std::ranges::find_if(
        panels, [](const auto& panel) { return panel->shownName().find("the long wait") != std::string::npos; });
    ASSERT_NE(row, panels.end()) << "a routine that starts gets its row at once";
    EXPECT_TRUE((*row)->shownName().starts_with("CoroutineManager > ")) << (*row)->shownName();

    (*row)->ButtonStopOnClick();
    Play("wait 3");
    // The handle reports the routine itself. Checking it along with the row shows that the button
    // stopped the work and did not merely remove the line.
    EXPECT_FALSE(routine.keepWaiting());
    EXPECT_FALSE(*row) << "its row goes with it";
}

TEST_F(DebugScreens, TheStoryRunnersRoutinesAreListedByNameAndStopFromTheirRows)
{
    const auto screen = Open<CoroutinesScreen>("RoutinesTab");
    const auto& lua = Controllers::lua;
    ASSERT_TRUE(lua);
    // Started on the story runner and not through CoroutineManager, so the row is prefixed with
    // the name of the runner's object and carries the routine's own name, Wait, without one being
    // passed in.
    const auto wait = lua->StartCoroutine(lua->Wait(60.0f, LuaController::mainStreamId));
    Play("wait 2");
    const auto panels = screen->panels();
    const auto row =
        std::ranges::find_if(panels, [](const auto& panel) { return panel->shownName().find("| Wait (") != std::string::npos; });
    ASSERT_NE(row, panels.end());
    EXPECT_TRUE((*row)->shownName().starts_with(lua->Owner().Name() + " > ")) << (*row)->shownName();

    (*row)->ButtonStopOnClick();
    Play("wait 3");
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_FALSE(*row);
}

TEST_F(DebugScreens, AFrozenListKeepsTheRowsOfEndedRoutinesUntilItFollowsAgain)
{
    const auto screen = Open<CoroutinesScreen>("RoutinesTab");
    const auto follow = screen->Owner().Find("AutoRefresh")->GetComponent<Toggle>();
    // With the toggle off the list must neither gain rows nor lose them. The first half of the
    // test checks gaining, the second half losing.
    follow->SetIsOn(false);
    const auto before = screen->panels().size();
    const auto routine = CoroutineManager::StartRoutine(WaitLong(), "frozen out");
    Play("wait 2");
    EXPECT_EQ(screen->panels().size(), before) << "no new rows while frozen";

    follow->SetIsOn(true);
    Play("wait 2");
    const auto panels = screen->panels();
    const auto row = std::ranges::find_if(
        panels, [](const auto& panel) { return panel->shownName().find("frozen out") != std::string::npos; });
    ASSERT_NE(row, panels.end()) << "following again rebuilds the list from what runs";
    // Frozen again before the stop; a list that still followed would drop the row during the wait.
    follow->SetIsOn(false);
    routine.Stop();
    Play("wait 3");
    EXPECT_TRUE(*row) << "a frozen list keeps the row of a routine that ended";
}

TEST_F(DebugScreens, TheDataFieldsAreFoundWhateverTheCaseAndFillThemselves)
{
    const auto screen = Open<DataScreen>("DataTab");
    ASSERT_TRUE(screen);
    Play("wait 12");
    // The lookup ignores case: "ram" finds the field whose object is named "Ram".
    EXPECT_EQ(screen->GetInputField("ram")->Owner().Name(), "Ram");
    const auto shown = [&](const std::string& name) { return screen->Owner().Find(name + "/Input")->GetComponent<Text>()->text; };
    EXPECT_EQ(shown("Resolution"), "1280 x 720");
    EXPECT_EQ(shown("PayerInfo"), "False");
    EXPECT_EQ(shown("AssetBundlesVersionNumber"), "300");
    EXPECT_TRUE(shown("ReservedTotal").ends_with(" MB"));
    EXPECT_TRUE(screen->GetInputField("NoSuchField")) << "a field the content lacks takes its value and shows nothing";

    // A build made from a checkout carries its commits; the page shows them in clear, and leaves out a row without one.
    const auto row = [&](const std::string& name) { return screen->Owner().Find(name); };
    // Without commit information this part is passed over, and the checks below supply their own
    // commits.
    if (const auto build = CommitInfo::OfThisBuild())
    {
        EXPECT_TRUE(row("BuildCommit")->ActiveSelf());
        EXPECT_EQ(shown("BuildCommit"), build->ToDecryptedString());
        EXPECT_EQ(shown("BuildCommit"), "(" + build->Time + ") " + build->Message + " [" + build->Hash + "]");
    }
    // A null commit and a default-constructed one must both hide their row. The known commit
    // afterwards goes to a row that was just hidden, so it also shows that a row can come back.
    screen->ShowCommit("BuildCommit", nullptr);
    const CommitInfo unset;
    screen->ShowCommit("BundlesCommit", &unset);
    EXPECT_FALSE(row("BuildCommit")->ActiveSelf());
    EXPECT_FALSE(row("BundlesCommit")->ActiveSelf());
    const CommitInfo known("2026-12-01 10:00", "Lanterns", "abc123");
    screen->ShowCommit("BundlesCommit", &known);
    EXPECT_TRUE(row("BundlesCommit")->ActiveSelf());
    EXPECT_EQ(shown("BundlesCommit"), "(2026-12-01 10:00) Lanterns [abc123]");

    // The diagonal is the root of 1080² + 1920², about 2203 pixels; at 480 per inch that makes
    // about 4.59 inches. A density of zero can't be divided by and gives a question mark.
    EXPECT_TRUE(DataScreen::Diagonal(1080, 1920, 480, "Big").starts_with("4.5")) << DataScreen::Diagonal(1080, 1920, 480, "Big");
    EXPECT_EQ(DataScreen::Diagonal(1080, 1920, 0, "Big"), "? - Big");
    // Megabytes are decimal here: 2,500,000 / 1,000,000 = 2.5. Dividing by 1,048,576 would give
    // about 2.4.
    EXPECT_EQ(DataScreen::GetMegabytesFromBytes(2'500'000), "2.5 MB");
}

}
