/*
 * Lays a text out in a box and turns it into quads. The constructor runs the steps in the order
 * they need: Read makes the letters, Fit settles the font size and breaks the lines, Balance evens
 * the lines out, and Place gives each letter its origin. Advances, kerning and line widths stay in
 * ems until Place, so trying another font size only means breaking again with another room.
 * CaretAt, ByteIndexAt and AddTo then work from the placed letters.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/render/text/Font.h"
#include "engine/render/text/RichText.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

// In ems. The baseline lies so that capitals and digits stand in the middle of their line.
constexpr float lineHeight = 1.16f;
constexpr float baselineDepth = 0.94f;
constexpr float capitalHeight = 0.76f;
constexpr float italicSlant = 0.2f;
constexpr float boldSwell = 0.018f;

/// A box made to a text's preferred size must hold it, whatever the rounding.
constexpr float fitTolerance = 1.0005f;

bool IsBreakingSpace(char32_t code)
{
    // The no-break and thin spaces are left out, so they offer no place to break a line.
    return code == U' ' || code == U'\t';
}

}

TextLayout::TextLayout(std::string_view text, const TextStyle& textStyle, const Rect& box) : style(textStyle), box(box)
{
    // Must come before Read, which takes advances and kerning from the font.
    if (!style.font)
        style.font = Font::Default();
    Read(text);
    Fit();
    Balance();
    Place();
}

Vec2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style, float width)
{
    // Measures at the style's own font size. The height of 0 sets no limit, and a width of 0 turns
    // wrapping off.
    TextStyle unfitted = style;
    unfitted.bestFit = false;
    return TextLayout(text, unfitted, {0, 0, width, 0}).size();
}

Vec2 TextLayout::size() const
{
    if (lines.empty())
        return {};
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    // The first line takes a full line height and only the later ones are scaled by the spacing:
    // three lines at size 20 and spacing 1 take 1.16 * 3 * 20 = 69.6.
    return Vec2(widest, lineHeight * (1 + style.lineSpacing * static_cast<float>(lines.size() - 1))) * style.fontSize;
}

void TextLayout::Read(std::string_view text)
{
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    // The closing newline gives even an empty text one line and a place for the caret, and it
    // stops BreakLines before the end of the letters.
    valid += '\n';

    RichText::Marks marks;
    char32_t previous = 0;
    std::size_t character = 0;
    for (auto next = valid.cbegin(); next != valid.cend();)
    {
        // Taken before the mark is skipped, so the letter of a "<lt>" points at the start of that
        // mark.
        const auto byteIndex = static_cast<std::size_t>(next - valid.cbegin());
        const RichText::Marks::Taken mark =
            style.richText ? marks.Take(std::string_view(valid).substr(byteIndex)) : RichText::Marks::Taken{};
        next += static_cast<std::ptrdiff_t>(mark.length);
        if (mark.length > 0 && !mark.letter)
            continue;

        const char32_t code = mark.letter ? mark.letter : utf8::unchecked::next(next);
        if (code == U'\r')
            continue;
        // An accent shares the number of the letter it joins, so that AddTo shows or hides them
        // together.
        if (!RichText::JoinsPrevious(code) && !letters.empty())
            ++character;
        // Kerning is the gap before the letter and is kept apart from the advance, because the
        // first letter of a line goes without it.
        letters.push_back({.code = code,
                           .byteIndex = byteIndex,
                           .character = character,
                           .color = marks.color(),
                           .alpha = marks.alpha(),
                           .italic = style.italic || marks.italic(),
                           .bold = marks.bold(),
                           .advance = style.font->GlyphOf(code).advance,
                           .kerning = style.font->Kerning(previous, code) + style.letterSpacing + style.weight});
        previous = code;
    }
}

bool TextLayout::BreakLines()
{
    // The room is in ems, as the advances are: a box 300 wide at size 20 has room for 15, and a
    // trace more for rounding.
    return BreakLines(style.wrap && box.width > 0 ? box.width / style.fontSize * fitTolerance : INFINITY);
}

bool TextLayout::BreakLines(float room)
{
    // Turns false once a line had to be broken inside a word, which Fit and Balance take as not
    // fitting.
    bool wordsWhole = true;
    lines.clear();
    for (std::size_t begin = 0; begin < letters.size(); begin = lines.back().end)
    {
        Line line{begin, begin, 0};
        std::optional<Line> toLastBreak;
        for (float pen = 0;;)
        {
            const Letter& letter = letters[line.end];
            pen += letter.advance + (line.end > begin ? letter.kerning : 0);
            const bool blank = letter.code == U'\n' || IsBreakingSpace(letter.code);
            // Blanks may hang over the edge, and a line takes at least one letter however narrow
            // the room, or the outer loop would not advance. With letters and blanks of 1 em and a
            // room of 4, "ab cd" reaches 5 at the d and goes back to the break after the blank,
            // leaving a line of width 2.
            if (!blank && pen > room && line.end > begin)
            {
                wordsWhole = wordsWhole && toLastBreak;
                line = toLastBreak.value_or(line);
                break;
            }

            ++line.end;
            if (letter.code == U'\n')
                break;
            if (!blank)
                line.width = pen;
            // Blanks at the front of a line offer no break, as the line before it would show
            // nothing.
            if (line.width > 0 && (blank || letter.code == U'-'))
                toLastBreak = line;
        }
        lines.push_back(line);
    }
    if (room < INFINITY)
        KeepLastWordsTogether(room);
    return wordsWhole;
}

float TextLayout::WidthOf(std::size_t begin, std::size_t end) const
{
    // Must measure as BreakLines does: no kerning before the first letter, and no blanks at the
    // end.
    float pen = 0;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i)
    {
        pen += letters[i].advance + (i > begin ? letters[i].kerning : 0);
        if (letters[i].code != U'\n' && !IsBreakingSpace(letters[i].code))
            width = pen;
    }
    return width;
}

void TextLayout::KeepLastWordsTogether(float room)
{
    // Skips the blanks at the end, then goes back to the blank before the word; gives `begin` when
    // there is just one word.
    const auto startOfLastWord = [this](std::size_t begin, std::size_t end) {
        while (end > begin && (letters[end - 1].code == U'\n' || IsBreakingSpace(letters[end - 1].code)))
            --end;
        while (end > begin && !IsBreakingSpace(letters[end - 1].code))
            --end;
        return end;
    };
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        Line& before = lines[i - 1];
        Line& last = lines[i];
        // Only the last line of a paragraph that wrapped, and only when it holds a single short word: a long one fills its
        // line well enough, and taking a word down to it would leave a short line above it.
        if (letters[last.end - 1].code != U'\n' || letters[before.end - 1].code == U'\n' ||
            startOfLastWord(last.begin, last.end) != last.begin || last.width * 2 > room)
            continue;
        // The line before gives up its last word, and keeps two at least.
        const std::size_t word = startOfLastWord(before.begin, before.end);
        // "one two three" above "four" becomes "one two" above "three four", while "one two" above
        // "three" stays as it is.
        if (word == before.begin || startOfLastWord(before.begin, word) == before.begin)
            continue;
        const float width = WidthOf(word, last.end);
        if (width > room || WidthOf(last.begin, last.end) <= 0)
            continue;
        // Both lines change together: each must begin where the one before ends, and size() and
        // Place rely on their widths.
        before.end = word;
        before.width = WidthOf(before.begin, word);
        last.begin = word;
        last.width = width;
    }
}

void TextLayout::Fit()
{
    // Trying a size also sets it and breaks the lines for it, so the last call decides what the
    // layout keeps.
    const auto fitsAt = [this](float fontSize) {
        style.fontSize = fontSize;
        const bool wordsWhole = BreakLines();
        return wordsWhole && size().x <= box.width * fitTolerance && (box.height <= 0 || size().y <= box.height * fitTolerance);
    };

    float tooLarge = style.fontSize;
    if (fitsAt(tooLarge) || !style.bestFit || box.width <= 0)
        return;

    constexpr int halvings = 8;
    // The smallest size is taken as fitting without a test, so a text too long even for it
    // overflows. The minimum keeps the size from growing when the style's smallest is above its
    // own.
    float fitting = std::min(style.minFontSize, tooLarge);
    for (int i = 0; i < halvings; ++i)
    {
        const float middle = (fitting + tooLarge) / 2;
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    // The last size tried may have been too large, so the best one is set again. Eight halvings
    // between 10 and 40 come within about 0.12 of the limit.
    fitsAt(fitting);
}

void TextLayout::Balance()
{
    const std::size_t count = lines.size();
    if (!style.balance || count < 2 || !style.wrap || box.width <= 0)
        return;
    const auto widest = [this] { return std::ranges::max(lines, {}, &Line::width).width; };
    // Each line of the greedy breaking reaches at most its widest; the narrowest room that still gives as many lines
    // with every word whole shares the words out among them.
    float wide = widest() * fitTolerance;
    // Lines as wide as 10 and 4 are searched between rooms of 5 and 10.
    float narrow = wide / static_cast<float>(count);
    constexpr int halvings = 12;
    for (int i = 0; i < halvings; ++i)
    {
        const float middle = (narrow + wide) / 2;
        (BreakLines(middle) && lines.size() == count ? wide : narrow) = middle;
    }
    // The last room tried may have failed, so the lines are broken again at the best one. Should
    // even that not keep the count, the greedy breaking comes back.
    if (!BreakLines(wide) || lines.size() != count)
        BreakLines();
}

void TextLayout::Place()
{
    // The alignment counts by rows of three from the top left: 5 gives across 1 and down 0.5, the
    // right edge at middle height.
    const int anchor = static_cast<int>(style.alignment);
    const float across = static_cast<float>(anchor % 3) / 2;
    const int row = anchor / 3;
    const float down = static_cast<float>(row) / 2;

    // Heights grow upwards, so the lines go down from the box's top. One line at size 20 in the
    // middle of a box 100 high has its baseline at 100 - 38.4 - 18.8 = 42.8, and its capitals
    // centre on 50.4.
    float baseline = box.y + box.height - (box.height - size().y) * down - baselineDepth * style.fontSize;
    for (const Line& line : lines)
    {
        float pen = box.x + (box.width - line.width * style.fontSize) * across;
        for (std::size_t i = line.begin; i < line.end; ++i)
        {
            if (i > line.begin)
                pen += letters[i].kerning * style.fontSize;
            letters[i].origin = {pen, baseline};
            pen += letters[i].advance * style.fontSize;
        }
        baseline -= lineHeight * style.lineSpacing * style.fontSize;
    }
}

Rect TextLayout::CaretAt(std::size_t byteIndex) const
{
    if (letters.empty())
        return {};
    // Letters lie in rising order of byteIndex. An index inside a mark or a letter of several
    // bytes goes to the next letter, and one past the end to the closing newline.
    const auto found = std::ranges::lower_bound(letters, byteIndex, {}, &Letter::byteIndex);
    const Vec2 origin = (found == letters.end() ? letters.back() : *found).origin;
    return {origin.x, origin.y - (lineHeight - baselineDepth) * style.fontSize, 0, lineHeight * style.fontSize};
}

std::size_t TextLayout::ByteIndexAt(Vec2 point) const
{
    if (letters.empty())
        return 0;
    // Pairs compare by their first part, so the nearest line wins and the column only decides
    // within it. Distance is taken to a letter's left edge, so a point on its right half finds the
    // next letter.
    const auto lineThenColumn = [&](const Letter& letter) {
        return std::pair(std::abs(letter.origin.y + capitalHeight / 2 * style.fontSize - point.y),
                         std::abs(letter.origin.x - point.x));
    };
    return std::ranges::min_element(letters, {}, lineThenColumn)->byteIndex;
}

void TextLayout::AddTo(Mesh& mesh, std::optional<std::size_t> shownCharacters) const
{
    // Character numbers stay below the count of letters, so this default shows them all.
    const std::size_t shown = shownCharacters.value_or(letters.size());
    const bool outlined = style.outlineColor.a > 0;
    const float swell = outlined ? style.outlineWidth : 0;
    const Vec2 drop(0, outlined ? -style.outlineDrop : 0);
    // Coats go from back to front, as later quads cover earlier ones. The shadow takes the
    // outline's swell and drop, so that it matches the outlined shape.
    if (style.shadowColor.a > 0)
        AddCoat(mesh, {style.shadowColor, swell, drop + style.shadowOffset}, shown);
    if (drop.y != 0)
        AddCoat(mesh, {style.outlineColor, swell, drop}, shown);
    if (outlined)
        AddCoat(mesh, {style.outlineColor, swell, {}}, shown);
    AddCoat(mesh, {}, shown);
}

const Texture* TextLayout::texture() const
{
    return style.font ? style.font->texture() : nullptr;
}

void TextLayout::AddCoat(Mesh& mesh, const Coat& coat, std::size_t shownCharacters) const
{
    for (const Letter& letter : letters)
    {
        // Character numbers do not fall along the text, so nothing after this letter is shown
        // either.
        if (letter.character >= shownCharacters)
            break;
        const Font::Glyph& glyph = style.font->GlyphOf(letter.code);
        Color ink = letter.color.value_or(style.color);
        // Replaces the alpha of the letter's colour rather than multiplying it: letter.alpha
        // already holds it, and it would count twice.
        ink.a = style.color.a * letter.alpha;
        if (glyph.area.width <= 0 || ink.a <= 0)
            continue;
        // The coat keeps the ink's alpha, so that outline and shadow fade with their letter.
        if (coat.color)
            ink = {coat.color->r, coat.color->g, coat.color->b, coat.color->a * ink.a};

        const auto corner = [&](float x, float y) {
            Vec2 inEms(glyph.area.x + x * glyph.area.width, glyph.area.y + y * glyph.area.height);
            // Runs from 0 at capital height to 1 at the baseline and below, and tints the ink
            // only. Halfway up it is 0.5, so a tint of 0.6 leaves 0.8 of the colour.
            const float foot = coat.color ? 0 : std::clamp(1 - inEms.y / capitalHeight, 0.0f, 1.0f);
            const auto shaded = [foot](float value, float tint) { return value * std::lerp(1.0f, tint, foot); };
            // Slants about half the capital height, so the letter keeps its middle: the top moves
            // 0.076 em right and the foot as much left.
            if (letter.italic)
                inEms.x += (inEms.y - capitalHeight / 2) * italicSlant;

            const Vec2 place =
                Bend(letter.origin + inEms * style.fontSize, letter.origin.x + letter.advance / 2 * style.fontSize);
            // The offset is added after bending, so that shadows fall the same way all along an
            // arc.
            return Vertex{
                Vec3(place + coat.offset * style.fontSize, 0),
                {glyph.uv.x + x * glyph.uv.width, glyph.uv.y + y * glyph.uv.height},
                {shaded(ink.r, style.footTint.r), shaded(ink.g, style.footTint.g), shaded(ink.b, style.footTint.b), ink.a},
                style.weight + coat.swell + (letter.bold ? boldSwell : 0)};
        };
        mesh.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
}

// Each letter turns as a whole about its own middle, so that none is distorted.
Vec2 TextLayout::Bend(Vec2 point, float pivotX) const
{
    if (style.arcRadius == 0)
        return point;
    // The centre lies a radius below the middle of the box, and distance along the line becomes
    // distance along the arc. With a radius of 200, a letter 50 right of the middle turns by 0.25
    // radians and sinks by about 6. A negative radius puts the centre above, and the ends rise.
    const Vec2 centre(box.x + box.width / 2, box.y + box.height / 2 - style.arcRadius);
    const float angle = (pivotX - centre.x) / style.arcRadius;
    const Vec2 along(std::cos(angle), -std::sin(angle));
    const Vec2 outward(std::sin(angle), std::cos(angle));
    return centre + along * (point.x - pivotX) + outward * (point.y - centre.y);
}

}
