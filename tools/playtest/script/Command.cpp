/*
 * Cuts a script line into arguments and keeps the one table of commands, which the Commands
 * objects of other source files fill as they are constructed. Numbers are read through Word, and
 * Word through Rest, so a missing argument fails in a single place.
 */
#include "playtest/script/Command.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

namespace playtest
{
namespace
{

constexpr std::string_view blanks = " \t\r";

std::string_view Trimmed(std::string_view text)
{
    // For blank text the search gives npos, which the minimum turns into the full length; below,
    // npos + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

template <class T>
T ParseNumber(const std::string& word, std::string_view kind)
{
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12px" fails, and so does a number too large for the type.
    if (error != std::errc() || end != word.data() + word.size())
        throw CommandFailed(fmt::format("\"{}\" is not {}", word, kind));
    return value;
}

std::map<std::string, Command, std::less<>>& CommandTable()
{
    // Made at the first call, so it exists for whichever source file's commands register first.
    static std::map<std::string, Command, std::less<>> table;
    return table;
}

}

Arguments::Arguments(std::string_view text) : left(Trimmed(text)) {}

std::string Arguments::Word()
{
    std::string_view all = left;
    // Narrowed to the first word for Rest to take or refuse; with "640  480" it returns "640", and
    // "480" is left.
    left = all.substr(0, all.find_first_of(blanks));
    std::string word = Rest();
    left = Trimmed(all.substr(word.size()));
    return word;
}

long long Arguments::Integer()
{
    return ParseNumber<long long>(Word(), "a whole number");
}

float Arguments::Number()
{
    return ParseNumber<float>(Word(), "a number");
}

std::string Arguments::Rest()
{
    if (left.empty())
        throw CommandFailed("an argument is missing");
    return std::string(std::exchange(left, {}));
}

Commands::Commands(std::initializer_list<Command> commands)
{
    for (const Command& command : commands)
        if (!CommandTable().emplace(command.name, command).second)
            throw std::logic_error("two commands are called " + command.name);
}

const Command* Commands::Find(std::string_view name)
{
    const auto found = CommandTable().find(name);
    return found == CommandTable().end() ? nullptr : &found->second;
}

std::string Commands::Help()
{
    std::string text;
    for (const auto& [name, command] : CommandTable())
        text += fmt::format("  {:<26} {}\n", name + " " + command.usage, command.help);
    return text;
}

}
