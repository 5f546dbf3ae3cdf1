/*
 * Plays the tests that the game's own tests page lists, one after another in a single game, and
 * turns the outcome into an exit code. RunSelfTests checks the command line and hands over to
 * RunTests, which starts the game through a Script, picks the tests and steps the game until each
 * one ends. A test passes when it ends in time, logs no error and leaves the exception count
 * unchanged. Since the tests share one game, what one leaves behind is there for the next.
 */
#include "playtest/script/runs/SelfTest.h"

#include "core/log/Logger.h"
#include "debug/tests/BaseTest.h"
#include "engine/base/Console.h"
#include "engine/base/Fault.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "playtest/script/Script.h"
#include "playtest/script/runs/Unattended.h"

#include <iostream>

namespace playtest
{
namespace
{

/// The longest that one test may play; a save that never loads keeps its test waiting, and that is a failure too.
constexpr int longestTestSeconds = 30 * 60;

/// Keeps the error lines of the game's log while a test runs.
class ErrorLines final : public game::ILogTransport
{
public:
    void Log(game::LogLevel level, const std::string&, const std::string& message) override
    {
        // Relies on the levels being ordered by severity, so whatever ranks above Error is kept
        // too.
        if (level >= game::LogLevel::Error)
            lines.push_back(message);
    }

    std::vector<std::string> lines;
};

std::string ShortName(const std::string& name)
{
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole name stays;
    // "a/b/Save" becomes "Save".
    return name.substr(name.find_last_of('/') + 1);
}

int RunTests(const std::optional<std::string>& only, std::ostream& output)
{
    // Static, so that the folder outlives this function: the data path still points to it after
    // the return.
    static const engine::TemporaryDirectory scratch;
    engine::Application::SetPersistentDataPath(scratch.path());
    engine::Fault::EnableSourceLines();

    Script script(output);
    if (!script.Run("start\nwait 30\ndebug on\nwait 5"))
    {
        std::cerr << "playtest: the game did not start for the tests: " << script.error() << '\n';
        return unusable;
    }
    const auto screen = engine::FindComponent<game::DebugComponents::TestsScreen>(true);
    if (!screen)
    {
        std::cerr << "playtest: the testers' overlay has no tests page\n";
        return unusable;
    }
    std::vector<engine::AssetRef<game::BaseTest>> chosen;
    // Empty references are passed over, and a short name shared by several tests picks them all.
    for (const auto& test : screen->tests())
        if (test && (!only || ShortName(test->name) == *only))
            chosen.push_back(test);
    if (chosen.empty())
    {
        std::cerr << "playtest: there is no in-build test " << only.value_or("") << "; the tests page lists";
        for (const auto& test : screen->tests())
            std::cerr << ' ' << ShortName(test->name);
        std::cerr << '\n';
        return unusable;
    }

    int passedCount = 0;
    int failedCount = 0;
    for (const auto& test : chosen)
    {
        // Registered before Start, so that errors logged while the test starts count against it; a
        // new object per test keeps the lines apart.
        const auto errors = std::make_shared<ErrorLines>();
        game::Logger::RegisterLogTransport(errors);
        // The counter runs on across tests, so only the difference belongs to this one: 3 before
        // and 5 after make 2.
        const int exceptionsBefore = engine::Console::ExceptionCount();
        test->Start();
        std::string verdict;
        try
        {
            script.StepUntil([&test] { return !test->IsRunning(); }, ShortName(test->name) + " to end", longestTestSeconds);
        }
        catch (const CommandFailed& problem)
        {
            // The wait gave up, so the test may still be running and would play on under the next
            // one. The message becomes the verdict, which is enough to fail the test.
            test->Stop();
            verdict = problem.what();
        }
        game::Logger::UnregisterLogTransport(errors);
        const int exceptions = engine::Console::ExceptionCount() - exceptionsBefore;
        const bool ok = verdict.empty() && errors->lines.empty() && exceptions == 0;
        (ok ? passedCount : failedCount)++;
        output << ShortName(test->name) << ": " << (ok ? "passed" : "failed") << '\n';
        if (!verdict.empty())
            output << "    " << verdict << '\n';
        if (exceptions > 0)
            output << "    " << exceptions << " exceptions were logged\n";
        for (const auto& line : errors->lines)
            output << "    " << line << '\n';
    }
    output << passedCount << " passed, " << failedCount << " failed" << std::endl;
    return failedCount == 0 ? passed : failed;
}

}

std::optional<int> RunSelfTests(const std::vector<std::string>& words, std::ostream& output)
{
    if (words.empty() || words.front() != "selftest")
        return std::nullopt;
    if (words.size() > 2)
    {
        std::cerr << "playtest: selftest takes at most the name of one test\n";
        return unusable;
    }
    try
    {
        return RunTests(words.size() == 2 ? std::optional(words[1]) : std::nullopt, output);
    }
    catch (const std::exception& problem)
    {
        std::cerr << "playtest: " << problem.what() << '\n';
        return unusable;
    }
}

}
