/*
 * Runs games that need nobody at the controls, each in a forked child, and reports through exit
 * codes. RunUnattended picks the mode by the first word; the runner for that mode reads its
 * arguments and passes a callback to PlayAlone. The child plays in PlayAndExit and writes to a
 * file in a temporary folder, which the parent copies to the caller's stream once the child has
 * ended. Bad arguments travel up as exceptions and become unusable, while an exception inside a
 * child ends only that child, with failed.
 */
#include "playtest/script/runs/Unattended.h"

#include "core/util/StringFunctions.h"
#include "engine/base/Fault.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Loop.h"
#include "playtest/script/runs/LevelRun.h"
#include "playtest/script/runs/Monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <map>

namespace playtest
{
namespace
{

/// No step takes this many real seconds, not even a search under the sanitizers.
constexpr unsigned longestStepSeconds = 120;

/// The "--name value" pairs of a command line.
class Options
{
public:
    Options(const std::vector<std::string>& words, const std::vector<std::string>& known)
    {
        // Word 0 is the mode, so names stand at odd places and values at even ones; a name given
        // twice keeps its last value.
        for (std::size_t i = 1; i < words.size(); i += 2)
        {
            // The length check catches a name at the very end, which keeps words[i + 1] in range
            // below.
            if (std::ranges::count(known, words[i]) == 0 || i + 1 == words.size())
                throw std::invalid_argument(words[i] + " is no option here, or lacks its value (see --help)");
            values[words[i]] = words[i + 1];
        }
    }

    bool Has(const std::string& name) const { return values.contains(name); }
    std::string Text(const std::string& name, const std::string& fallback = "") const
    {
        return Has(name) ? values.at(name) : fallback;
    }

    int Number(const std::string& name, int fallback) const
    {
        // Text that does not parse leaves the number empty and is refused just like a negative
        // one.
        const auto number = Has(name) ? game::StringFunctions::ParseNumber<int>(values.at(name)) : fallback;
        if (!number || *number < 0)
            throw std::invalid_argument(name + " takes a whole number from 0 up");
        return *number;
    }

private:
    std::map<std::string, std::string> values;
};

[[noreturn]] void PlayAndExit(const std::function<int(std::ostream&)>& play, const std::filesystem::path& folder,
                              const std::filesystem::path& outputFile)
{
    // Stands unless play returns, so an exception counts as a failed game and not as an unusable
    // command line.
    int verdict = failed;
    try
    {
        engine::Application::SetPersistentDataPath(folder);
        engine::Fault::EnableSourceLines();
        // Each finished step sets the alarm anew, replacing the one before. A step that outlasts
        // it gets SIGALRM, whose default action ends the process, and PlayAlone reports that as a
        // hang.
        engine::Loop::On(engine::Loop::Stage::EndOfStep).Add([] { alarm(longestStepSeconds); });
        // Closed on leaving the try block, even by an exception, so its lines are written out
        // before _Exit, which runs no destructors.
        std::ofstream output(outputFile);
        verdict = play(output);
    }
    catch (const std::exception& problem)
    {
        std::cerr << "playtest: " << problem.what() << '\n';
    }
    // Ends the child here, without the static destructors and exit handlers it inherited, and
    // without returning into PlayAlone, whose locals are the parent's to clean up.
    std::_Exit(verdict);
}

/// A process of its own gives the game fresh statics, and keeps a crash or a hang from taking the later games with it.
int PlayAlone(const std::string& name, std::ostream& output, const std::function<int(std::ostream&)>& play)
{
    const engine::TemporaryDirectory folder;
    const auto outputFile = folder.path() / "output.txt";
    // Text still buffered in the C streams would be copied into the child by fork and could come
    // out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        PlayAndExit(play, folder.path(), outputFile);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        throw std::system_error(errno, std::generic_category(), "cannot start a game");
    // Copied before the status is judged, so a crashed game still shows the lines that reached its
    // file.
    output << engine::Files::Read(outputFile).value_or("") << std::flush;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    std::cerr << "playtest: " << name << (WTERMSIG(status) == SIGALRM ? " hangs" : " crashed") << " ("
              << strsignal(WTERMSIG(status)) << ")\n";
    return failed;
}

int RunBot(const Options& options, std::ostream& output)
{
    const std::string player = options.Text("--player", "best");
    // Equal means that both were given or neither.
    if (options.Has("--level") == options.Has("--file"))
        throw std::invalid_argument("the bot needs either --level or --file");
    if (player != "best" && player != "random")
        throw std::invalid_argument("the player is best or random");

    BotRun run{options.Number("--level", 0), options.Text("--file"), static_cast<std::uint32_t>(options.Number("--seed", 1)),
               player == "best", options.Text("--record")};
    int worst = passed;
    // The seed rises by one per run, so --seed 5 --runs 3 plays 5, 6 and 7. The largest verdict is
    // the worst; a failed run lets the series go on, an unusable one ends it.
    for (int left = options.Number("--runs", 1); left > 0 && worst != unusable; --left, ++run.seed)
        worst = std::max(worst, PlayAlone("the run with the seed " + std::to_string(run.seed), output,
                                          [&run](std::ostream& lines) { return PlayWithBot(run, lines); }));
    return worst;
}

int RunReplay(const std::vector<std::string>& words, std::ostream& output)
{
    if (words.size() != 2)
        throw std::invalid_argument("replay takes one file");
    return PlayAlone("the replay", output, [&words](std::ostream& lines) { return PlayReplay(words[1], lines); });
}

int RunMonkey(const Options& options, std::ostream& output)
{
    // Both numbers are read before the fork, so a bad one is refused without starting a game.
    const int seed = options.Number("--seed", 1);
    const int frames = options.Number("--frames", 10'000);
    return PlayAlone("the monkey's game", output, [=](std::ostream& lines) { return PlayAsMonkey(seed, frames, lines); });
}

}

std::optional<int> RunUnattended(const std::vector<std::string>& words, std::ostream& output)
{
    const std::string mode = words.empty() ? "" : words.front();
    try
    {
        if (mode == "bot")
            return RunBot(Options(words, {"--level", "--file", "--seed", "--runs", "--player", "--record"}), output);
        if (mode == "replay")
            return RunReplay(words, output);
        if (mode == "monkey")
            return RunMonkey(Options(words, {"--seed", "--frames"}), output);
        return std::nullopt;
    }
    catch (const std::exception& problem)
    {
        std::cerr << "playtest: " << problem.what() << '\n';
        return unusable;
    }
}

}
