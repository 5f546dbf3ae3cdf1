#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace engine
{

/// A text set in a rectangle, in the style that its inherited fields give. It lets the pointer through unless told otherwise.
class Text final : public Graphic, public PreferredSizeSource, public TextStyle
{
public:
    Text() { raycastTarget = false; }

    static void Describe(Description<Text>& d);
    void Draw(DrawList& list, const CanvasLook& look) override;
    float PreferredSize(Axis axis) const override;

    /// The width of the text with no line wrapped.
    float preferredWidth() const { return PreferredSize(horizontalAxis); }
    /// The height of the text wrapped at the rectangle's width.
    float preferredHeight() const { return PreferredSize(verticalAxis); }
    const TextLayout& layout() const;

    /// Escaped, so that rich text shows it as it stands.
    void SetPlainText(std::string_view plain);
    /// The characters that the text shows, marks left out.
    std::size_t characterCount() const { return layout().characterCount(); }

    std::string text;
    using Graphic::color;
    /// Draws only so many characters from the front; the others keep their places, so that typing moves no word.
    std::optional<std::size_t> visibleCharacters;

private:
    /// The text as last laid out, and what has been worked out from it since.
    struct Setting
    {
        std::string text;
        TextStyle style;
        Rect box;
        std::optional<TextLayout> layout;
        std::optional<Mesh> mesh;
        std::optional<std::size_t> meshShows;
        std::array<std::optional<float>, 2> preferred;
    };

    Setting& CurrentSetting() const;

    mutable Setting setting;
};

}
