#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"
#include "engine/render/text/Font.h"

namespace engine
{

enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// How a text is set. Lengths in ems are fractions of the font size, so that one style suits any size.
struct TextStyle
{
    /// Describes the style's fields as those of a component that derives from it.
    template <class T>
    static void DescribeFields(Description<T>& d)
    {
        d.Field("font", &TextStyle::font);
        d.Field("fontSize", &TextStyle::fontSize);
        d.Field("alignment", &TextStyle::alignment);
        d.Field("lineSpacing", &TextStyle::lineSpacing);
        d.Field("letterSpacing", &TextStyle::letterSpacing);
        d.Field("weight", &TextStyle::weight);
        d.Field("italic", &TextStyle::italic);
        d.Field("richText", &TextStyle::richText);
        d.Field("wrap", &TextStyle::wrap);
        d.Field("balance", &TextStyle::balance);
        d.Field("bestFit", &TextStyle::bestFit);
        d.Field("minFontSize", &TextStyle::minFontSize);
        d.Field("color", &T::color);
        d.Field("footTint", &TextStyle::footTint);
        d.Field("outlineColor", &TextStyle::outlineColor);
        d.Field("outlineWidth", &TextStyle::outlineWidth);
        d.Field("outlineDrop", &TextStyle::outlineDrop);
        d.Field("shadowColor", &TextStyle::shadowColor);
        d.Field("shadowOffset", &TextStyle::shadowOffset);
        d.Field("arcRadius", &TextStyle::arcRadius);
    }

    /// None is the default font.
    AssetRef<Font> font;
    /// The height of an em, in the units of the box.
    float fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    /// In ems.
    float letterSpacing = 0;
    /// Thickens every stroke by this many ems on each side.
    float weight = 0.014f;
    bool italic = false;
    /// Obeys <color=#RRGGBBAA>, <i> and <b>.
    bool richText = true;
    /// Breaks lines at the box's width.
    bool wrap = true;
    /// A text wrapped into several lines has them of even length, as many as the box's width gives, rather than full
    /// lines and a short last one: a title's last word is not left alone.
    bool balance = false;
    /// Shrinks the text, down to `minFontSize`, until it fits the box with no word broken.
    bool bestFit = false;
    float minFontSize = 10;

    Color color{1, 1, 1, 1};
    /// Multiplies the colour more and more towards the foot of the letters.
    Color footTint{1, 1, 1, 1};
    /// The outline and the shadow fade with the text, and are left out while their own alpha is 0.
    Color outlineColor{0, 0, 0, 0};
    /// In ems, outside the letters; at most 0.15 with the weight.
    float outlineWidth = 0.085f;
    /// How far below itself the outline is repeated, in ems.
    float outlineDrop = 0.06f;
    Color shadowColor{0, 0, 0, 0};
    /// In ems.
    Vec2 shadowOffset{0, -0.06f};
    /// Bends the lines round a circle of this radius, in the units of the box: an arch, or a smile when negative. 0 is straight.
    float arcRadius = 0;

    bool operator==(const TextStyle&) const = default;
};

}
