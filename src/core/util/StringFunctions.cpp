/*
 * Text helpers that work on UTF-8 bytes without using the locale. Only SafeSubstring counts
 * characters; the others compare or copy bytes, and Trim returns a view into its argument, which
 * must outlive the result.
 */
#include "core/util/StringFunctions.h"

#include "core/log/Logger.h"

namespace game::StringFunctions
{

std::string SafeSubstring(const std::string& text, int startIndex, int length)
{
    if (text.empty())
    {
        Logger::LogError("Строка была пустая или нулевая");
        return "";
    }
    if (startIndex < 0)
        Logger::LogError("startIndex был меньше нуля");
    if (length < 0)
        Logger::LogError("length был меньше нуля");

    // Collects the byte offset at which each character starts, skipping UTF-8 continuation bytes.
    // The loop includes the terminating zero, so the last offset is the text's size and a range
    // may end exactly there. In "Привет", start 1 and length 2 cut bytes 2 to 6, giving "ри".
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if ((text[i] & 0xc0) != 0x80)
            starts.push_back(i);
    const std::size_t first = std::max(startIndex, 0);
    const std::size_t end = first + std::max(length, 0);
    if (end >= starts.size())
    {
        Logger::LogError("startIndex + length был больше длины строки");
        return text;
    }
    return text.substr(starts[first], starts[end] - starts[first]);
}

std::string ToLower(std::string_view text)
{
    std::string lower;
    for (const char c : text)
        lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starting with one piece means that an empty text gives one empty piece, and "a," gives "a"
    // and "".
    std::vector<std::string> pieces(1);
    for (const char c : text)
    {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with)
{
    // The search resumes after the inserted text, so replacing "a" with "aa" ends. An empty
    // pattern would match everywhere and is left alone.
    for (std::size_t at = text.find(what); !what.empty() && at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}
