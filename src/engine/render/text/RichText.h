#pragma once

#include "engine/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

/// The marks that a rich text obeys: <color=#rrggbb> or <color=#rrggbbaa> ... </color>, <alpha=#aa> ... </alpha>, <i> ... </i>,
/// <b> ... </b>, and <lt> for a "<" that opens no mark. Colours and alphas nest, and an inner alpha multiplies the outer ones.
/// A mark that is unknown, or closes what is not open, shows as it stands.
namespace engine::RichText
{

/// What is open at a place of a text, as it is read from the front.
class Marks
{
public:
    /// What the text's front holds: a mark, obeyed, or a letter that a mark stands for.
    struct Taken
    {
        /// In bytes; 0 when the front is no mark and shows as it stands.
        std::size_t length = 0;
        /// The letter to show in the mark's place; 0 for none.
        char32_t letter = 0;
    };

    Taken Take(std::string_view text);

    /// The colour of the innermost open colour mark; none while no colour is open.
    std::optional<Color> color() const;
    /// The alphas of all the open colour and alpha marks, multiplied.
    float alpha() const;
    bool italic() const { return italics > 0; }
    bool bold() const { return bolds > 0; }

private:
    std::vector<Color> colors;
    std::vector<float> alphas;
    int italics = 0;
    int bolds = 0;
};

/// Whether the letter joins the one before it, as an accent does, so that both count as one character.
bool JoinsPrevious(char32_t code);
/// The characters that the text shows: marks left out, a letter with its accents counted once.
std::size_t Length(std::string_view text);
/// The text without its marks.
std::string Strip(std::string_view text);
/// The text to put into a rich text so that it shows as it stands: a player's name, say, which may hold "<".
std::string Escape(std::string_view text);

}
