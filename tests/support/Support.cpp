/*
 * Holds the main function of the test programs and the helpers that open packs, step the game and
 * watch its log. Main points XDG_DATA_HOME at a new folder before any test runs; a run of several
 * tests then starts the program again for each, and each of those processes makes a folder of its
 * own.
 */
#include "support/Support.h"

#include "engine/assets/Archive.h"
#include "engine/base/Fault.h"
#include "state/GameState.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace support
{
namespace
{

// Counts the LogWatch objects alive; while it is zero, main's listener turns a logged exception
// into a test failure.
int logWatches = 0;

/// Single instances live as long as the process, so a run of several tests starts this program again for each.
class ProcessPerTest final : public testing::EmptyTestEventListener
{
    void OnTestProgramStart(const testing::UnitTest& all) override
    {
        // A child is started with a filter for a single test, so it returns here and runs that
        // test in the ordinary way.
        if (all.test_to_run_count() <= 1)
            return;
        std::string failed;
        for (int s = 0; s < all.total_test_suite_count(); ++s)
            for (int t = 0; t < all.GetTestSuite(s)->total_test_count(); ++t)
                if (const testing::TestInfo& test = *all.GetTestSuite(s)->GetTestInfo(t); test.should_run())
                    if (const std::string name = std::string(test.test_suite_name()) + "." + test.name(); !RunAlone(name))
                        failed += "FAILED " + name + "\n";
        // Each failed test adds one line, so the newlines count the failures: 5 tests with 2 lines
        // print "3 passed, 2 failed".
        const auto failures = static_cast<int>(std::ranges::count(failed, '\n'));
        std::printf("%s%d passed, %d failed\n", failed.c_str(), all.test_to_run_count() - failures, failures);
        // Leaving here keeps this process from running the tests itself after its children have.
        std::exit(failures == 0 ? 0 : 1);
    }

    static bool RunAlone(const std::string& name)
    {
        std::string program = std::filesystem::read_symlink("/proc/self/exe");
        std::string filter = "--gtest_filter=" + name;
        std::string brief = "--gtest_brief=1";
        std::string disabledToo = "--gtest_also_run_disabled_tests";
        char* arguments[] = {program.data(), filter.data(), brief.data(), disabledToo.data(), nullptr};
        pid_t child = 0;
        int status = 0;
        // The raw status is zero only for a normal exit with code 0, so a test killed by a signal
        // counts as failed too.
        return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
               waitpid(child, &status, 0) == child && status == 0;
    }
};

/// Keeps the test away from the player's own saves.
void UseFreshDataDirectory()
{
    // Static, because mkdtemp writes the final name into this string and the exit handler still
    // reads it.
    static std::string folder = std::filesystem::temp_directory_path() / "lumenfold-test-XXXXXX";
    // A forked child inherits the exit handler; the comparison leaves the folder to the process
    // that made it.
    static const pid_t creator = getpid();
    if (!mkdtemp(folder.data()))
        std::abort();
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        if (getpid() == creator)
            std::filesystem::remove_all(folder, ignored);
    });
}

}

std::shared_ptr<engine::AssetPack> OpenPack(const std::string& name, std::map<std::string, std::string> files)
{
    auto pack = std::make_shared<engine::AssetPack>(name, std::make_shared<engine::MemoryArchive>(std::move(files)));
    engine::Assets::Open(pack);
    return pack;
}

engine::Ref<engine::SceneObject> LoadTemplate(const std::string& json)
{
    return OpenPack("inline", {{"Inline.template.json", json}})->LoadOrThrow<engine::SceneObject>("Inline");
}

bool StepUntil(const std::function<bool()>& condition, float seconds)
{
    // One second at 60 steps a second would allow 60 steps, with a last look at the condition
    // after the final one.
    for (int left = engine::RoundToInt(seconds * engine::Time::stepsPerSecond); !condition(); --left)
    {
        if (left == 0)
            return false;
        engine::Loop::Step();
    }
    return true;
}

void StepSeconds(float seconds)
{
    engine::Loop::Step(engine::RoundToInt(seconds * engine::Time::stepsPerSecond));
}

bool LivesInAProcessOfItsOwn(const std::function<bool()>& life)
{
    // The child inherits XDG_DATA_HOME, so what it saves lies in the folder that the parent uses.
    const pid_t child = fork();
    if (child == 0)
    {
        const bool lived = life();
        // As the game's end does, the last save reaches the disk first.
        game::GameState::FinishWriting();
        // Skips the exit handlers and static destructors copied from the parent.
        std::_Exit(lived ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

LogWatch::LogWatch()
    : subscription(engine::Console::OnEntry().Subscribe([this](const engine::Console::Entry& entry) {
          text += entry.text + "\n";
          exceptions += entry.kind == engine::Console::Kind::Exception;
          errors += entry.kind == engine::Console::Kind::Error;
      }))
{
    ++logWatches;
}

LogWatch::~LogWatch()
{
    --logWatches;
}

}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new support::ProcessPerTest);
    support::UseFreshDataDirectory();
    engine::Fault::EnableSourceLines();
    engine::Console::OnEntry().Add([](const engine::Console::Entry& entry) {
        if (entry.kind == engine::Console::Kind::Exception && support::logWatches == 0)
            ADD_FAILURE() << "An exception was logged: " << entry.text;
    });
    return RUN_ALL_TESTS();
}
