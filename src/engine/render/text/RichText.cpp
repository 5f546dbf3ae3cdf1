/*
 * Reads rich text from its front: Marks::Take obeys one mark at a time and keeps what is open, in
 * two stacks and two counters. ForEachLetter repairs the text's UTF-8, skips the marks obeyed and
 * hands on each letter with the bytes that it took, from which Length counts and Strip rebuilds
 * the plain text. A mark that Take refuses gives length 0 and changes nothing, so its "<" goes on
 * as an ordinary letter. Take must be called at successive places of one text, since a closing
 * mark is obeyed only when its opening one was taken before.
 */
#include "engine/render/text/RichText.h"

#include <utf8.h>

#include <algorithm>

namespace engine::RichText
{
namespace
{

constexpr std::string_view lessThan = "<lt>";

std::optional<float> ParseAlpha(std::string_view text)
{
    // Borrows the colour parser: "#80" becomes "#80000000", whose red is the alpha asked for.
    // Other lengths are refused first, or the padding could make a colour of them.
    const auto color = text.size() == 3 ? Color::Parse(std::string(text) + "000000") : std::nullopt;
    return color ? std::optional(color->r) : std::nullopt;
}

/// A colour as the mark gives it: "#rrggbb", "#rrggbbaa" or one of a few names, each also between double quotes.
std::optional<Color> ParseColor(std::string_view text)
{
    // The size is checked so that a lone quote does not count as both its own opening and closing
    // one.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    static constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"white", "#ffffff"}, {"black", "#000000"},  {"red", "#ff0000"},    {"green", "#008000"},
        {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"grey", "#808080"}};
    for (const auto& [name, hex] : names)
        if (text == name)
            return Color::Parse(hex);
    return Color::Parse(text);
}

template <class Parser>
auto Parse(std::optional<std::string_view> value, Parser parser) -> decltype(parser(*value))
{
    // No value and a value that does not parse both give none, so Take falls through to its next
    // case and in the end shows the mark as text.
    return value ? parser(*value) : std::nullopt;
}

/// Calls `visit` with each letter that the text shows, in order.
template <class Visit>
void ForEachLetter(std::string_view text, Visit visit)
{
    std::string valid;
    // The unchecked decoding below relies on this repair: a letter cut short at the end would make
    // it read past the text.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    Marks marks;
    for (auto next = valid.cbegin(); next != valid.cend();)
    {
        const auto rest = std::string_view(valid).substr(static_cast<std::size_t>(next - valid.cbegin()));
        if (const Marks::Taken taken = marks.Take(rest); taken.length > 0)
        {
            next += static_cast<std::ptrdiff_t>(taken.length);
            if (taken.letter)
                visit(taken.letter, rest.substr(0, taken.length));
            continue;
        }
        const auto begin = next;
        const char32_t code = utf8::unchecked::next(next);
        visit(code, rest.substr(0, static_cast<std::size_t>(next - begin)));
    }
}

}

Marks::Taken Marks::Take(std::string_view text)
{
    const std::size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (close == std::string_view::npos)
        return {};

    const auto opens = [](std::string_view mark, std::string_view name) -> std::optional<std::string_view> {
        // The length is compared first so that the index of "=" lies inside the mark. For "color",
        // "color=red" gives "red", while "colors=red" is refused.
        if (mark.size() <= name.size() || !mark.starts_with(name) || mark[name.size()] != '=')
            return std::nullopt;
        return mark.substr(name.size() + 1);
    };
    const auto closes = [](auto& open) {
        if (open <= 0)
            return false;
        --open;
        return true;
    };
    const auto pops = [](auto& stack) {
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    };

    const std::string_view mark = text.substr(1, close - 1);
    bool obeyed = true;
    if (text.starts_with(lessThan))
        return {lessThan.size(), U'<'};
    // Counted rather than switched, so that in "<i><i>a</i>b</i>" the b is still italic.
    if (mark == "i")
        ++italics;
    else if (mark == "b")
        ++bolds;
    else if (mark == "/i")
        obeyed = closes(italics);
    else if (mark == "/b")
        obeyed = closes(bolds);
    else if (mark == "/color")
        obeyed = pops(colors);
    else if (mark == "/alpha")
        obeyed = pops(alphas);
    else if (const auto color = Parse(opens(mark, "color"), ParseColor))
        colors.push_back(*color);
    else if (const auto alpha = Parse(opens(mark, "alpha"), ParseAlpha))
        alphas.push_back(*alpha);
    else
        obeyed = false;
    // `close` counts from the "<", so "<b>" has it at 2 and takes 3 bytes.
    return {obeyed ? close + 1 : 0};
}

std::optional<Color> Marks::color() const
{
    return colors.empty() ? std::nullopt : std::optional(colors.back());
}

float Marks::alpha() const
{
    // Outer colours count here too, though color() gives only the innermost: an alpha of 0.5
    // within a colour of alpha 0.5 gives 0.25.
    float product = 1;
    for (const Color& color : colors)
        product *= color.a;
    for (const float alpha : alphas)
        product *= alpha;
    return product;
}

bool JoinsPrevious(char32_t code)
{
    // The combining marks, the joiners and the variation selectors.
    constexpr std::pair<char32_t, char32_t> joining[] = {{0x0300, 0x036F}, {0x0483, 0x0489}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
                                                         {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}};
    return std::ranges::any_of(joining, [code](const auto& range) { return code >= range.first && code <= range.second; });
}

std::size_t Length(std::string_view text)
{
    std::size_t length = 0;
    ForEachLetter(text, [&length](char32_t code, std::string_view) {
        // An accent with nothing before it counts as a character of its own. TextLayout::Read
        // numbers its characters by the same rule, so a count taken here can be passed to AddTo.
        length += code == U'\r' || (JoinsPrevious(code) && length > 0) ? 0 : 1;
    });
    return length;
}

std::string Strip(std::string_view text)
{
    std::string plain;
    ForEachLetter(text, [&plain](char32_t code, std::string_view bytes) {
        // A "<" may have come from "<lt>", whose bytes are the whole mark, so the letter is
        // written instead.
        if (code == U'<')
            plain += '<';
        else
            plain += bytes;
    });
    return plain;
}

std::string Escape(std::string_view text)
{
    std::string escaped;
    // Going byte by byte is enough, as no byte of a longer UTF-8 letter equals "<". "<b>" becomes
    // "<lt>b>", whose ">" closes nothing and shows.
    for (const char c : text)
        if (c == '<')
            escaped += lessThan;
        else
            escaped += c;
    return escaped;
}

}
