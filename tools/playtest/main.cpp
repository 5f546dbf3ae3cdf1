/*
 * Command line of the playtest tool: it offers the words to the unattended runs, then to the
 * self-tests, and treats what is left as a script to play. The first two return an exit code when
 * they have handled the words and nothing when they have not, so their order comes before the
 * usage check. A script comes from a file or the standard input, and its outcome becomes the exit
 * code.
 */
#include "engine/base/Fault.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "playtest/script/Script.h"
#include "playtest/script/runs/SelfTest.h"
#include "playtest/script/runs/Unattended.h"

#include <algorithm>
#include <iostream>

namespace
{

constexpr int badUsage = 2;

void PrintHelp(std::ostream& output)
{
    output << "Usage: playtest [--data DIR] script FILE\n"
              "       playtest bot (--level N | --file PATH) [--seed S] [--runs K] [--player best|random] [--record DIR]\n"
              "       playtest replay FILE\n"
              "       playtest monkey --seed S --frames N\n"
              "       playtest selftest [NAME]\n\n"
              "bot plays run i with the seed S+i and prints a line of JSON for each; replay prints the same line for a record.\n"
              "They exit with 1 when a run is stuck or logs an exception, and with 2 when the level cannot be loaded.\n"
              "monkey taps, swipes, resizes and presses Escape at random, and exits with 1 when the game fails.\n"
              "selftest runs the in-build tests of the testers' tests page (or the one named) in a new game; a test\n"
              "fails by the errors that it logs, and the run exits with 1 when one has failed.\n\n"
              "script plays the game without a window. FILE holds one command a line (- is the standard input),\n"
              "and # starts a comment line. The player's files go to DIR, or else to a temporary folder.\n"
              "Exits with 1 when a command fails or an exception is logged.\n\n"
              "Commands:\n"
           << playtest::Commands::Help();
}

int Play(const std::string& file, const std::optional<std::string>& dataFolder)
{
    // The standard input runs line by line, so that another program can read the board and answer it.
    const bool isStandardInput = file == "-";
    const auto text = isStandardInput ? std::nullopt : engine::Files::Read(file);
    // Thrown before the game is set up; main catches it, prints the message and exits with a
    // failure.
    if (!isStandardInput && !text)
        throw std::runtime_error("cannot read " + file);

    // Static, so that it outlasts whatever the game still writes as the program ends.
    static const engine::TemporaryDirectory scratch;
    // Set before the script exists, so that the player's files go to the chosen folder from the
    // start. A relative folder is resolved against the current one here.
    engine::Application::SetPersistentDataPath(dataFolder ? std::filesystem::absolute(*dataFolder) : scratch.path());
    engine::Fault::EnableSourceLines();

    playtest::Script script;
    if (isStandardInput ? script.Run(std::cin) : script.Run(*text))
        return EXIT_SUCCESS;
    std::cerr << file << ": " << script.error() << '\n';
    return EXIT_FAILURE;
}

}

int main(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    if (std::ranges::count(words, "--help") > 0)
    {
        PrintHelp(std::cout);
        return EXIT_SUCCESS;
    }

    // These see the words as given. The --data option is taken off further down and so works for
    // scripts alone.
    if (const auto exitCode = playtest::RunUnattended(words, std::cout))
        return *exitCode;
    if (const auto exitCode = playtest::RunSelfTests(words, std::cout))
        return *exitCode;

    std::optional<std::string> dataFolder;
    // With "--data DIR script FILE", two words are removed and two remain, which is what the check
    // below expects. A lone --data stays in place and ends in the usage text.
    if (words.size() >= 2 && words[0] == "--data")
    {
        dataFolder = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    if (words.size() != 2 || words[0] != "script")
    {
        // Help that was asked for goes to the standard output, help after a mistake to the error
        // stream, so it does not mix with results.
        PrintHelp(std::cerr);
        return badUsage;
    }

    try
    {
        return Play(words[1], dataFolder);
    }
    catch (const std::exception& problem)
    {
        std::cerr << "playtest: " << problem.what() << '\n';
        return EXIT_FAILURE;
    }
}
