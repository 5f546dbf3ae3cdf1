#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/text/TextStyle.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine
{

class Texture;

/// A UTF-8 text broken into lines and placed in a box. Needs no window.
class TextLayout
{
public:
    TextLayout() = default;
    /// A box with no width neither wraps nor shrinks the text, which is then aligned to that line or point.
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// The room the text wants at the style's own size, wrapped at `width` when that is given and the style wraps.
    static Vec2 PreferredSize(std::string_view text, const TextStyle& style, float width = 0);

    Vec2 size() const;
    /// The size that fitting chose.
    float fontSize() const { return style.fontSize; }
    int lineCount() const { return static_cast<int>(lines.size()); }
    /// A caret before this byte of the text: a rectangle of no width, as high as a line.
    Rect CaretAt(std::size_t byteIndex) const;
    /// The byte before which a click at this point puts the caret.
    std::size_t ByteIndexAt(Vec2 point) const;

    /// Appends shadows, outlines and letters, in that order, to be drawn with `texture()`. With a count of characters,
    /// only so many from the front are drawn, and the others keep their places unseen: a text that is being typed.
    void AddTo(Mesh& mesh, std::optional<std::size_t> shownCharacters = std::nullopt) const;
    /// The characters that it shows: a letter with its accents counts once, and marks not at all.
    std::size_t characterCount() const { return letters.empty() ? 0 : letters.back().character; }
    const Texture* texture() const;

private:
    struct Letter
    {
        char32_t code = 0;
        std::size_t byteIndex = 0;
        /// Counts the letters before it, accents left out.
        std::size_t character = 0;
        /// Of the innermost colour mark.
        std::optional<Color> color;
        /// Of all the colour and alpha marks.
        float alpha = 1;
        bool italic = false;
        bool bold = false;
        /// In ems; the kerning is against the letter before.
        float advance = 0;
        float kerning = 0;
        /// The pen on the baseline, in the units of the box.
        Vec2 origin{};
    };

    struct Line
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        /// In ems, without trailing spaces.
        float width = 0;
    };

    /// One coat of ink over all letters; without a colour, each letter's own.
    struct Coat
    {
        std::optional<Color> color;
        float swell = 0;
        Vec2 offset{};
    };

    void Read(std::string_view text);
    /// False when a word had to be broken. Without a room in ems, at the box's width.
    bool BreakLines();
    /// A paragraph that wrapped never ends in a line of a single word shorter than half the room: the line before hands it
    /// its last word, where the two fit, as long as it keeps two words of its own.
    void KeepLastWordsTogether(float room);
    /// In ems, from the pen at the first letter to the last one that is not blank.
    float WidthOf(std::size_t begin, std::size_t end) const;
    bool BreakLines(float room);
    void Fit();
    /// Narrows the lines of a balanced style to even lengths, keeping their count.
    void Balance();
    void Place();
    void AddCoat(Mesh& mesh, const Coat& coat, std::size_t shownCharacters) const;
    Vec2 Bend(Vec2 point, float pivotX) const;

    TextStyle style;
    Rect box{};
    /// Ends with a line feed of its own, where the last caret stands.
    std::vector<Letter> letters;
    std::vector<Line> lines;
};

}
