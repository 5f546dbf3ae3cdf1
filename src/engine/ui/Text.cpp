/*
 * Lays out a text and draws it as a mesh, redoing only what has become stale. Layout, preferred
 * sizes and drawing all go through CurrentSetting, which compares text, style and rectangle with
 * those last used, and each result is worked out when first asked for.
 */
#include "engine/ui/Text.h"

#include "engine/describe/Description.h"
#include "engine/render/DrawList.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/RichText.h"

namespace engine
{

void Text::Describe(Description<Text>& d)
{
    d.Inherit<Graphic>();
    d.Field("text", &Text::text);
    d.Field("visibleCharacters", &Text::visibleCharacters);
    DescribeFields(d);
}

Text::Setting& Text::CurrentSetting() const
{
    // The alpha is applied when drawing, so that a fade doesn't set the text anew in every step.
    TextStyle style = *this;
    style.color = color.WithAlpha(1.0f);
    const Rect box = rectTransform().rect();
    // A new setting drops the old layout, mesh and preferred sizes together, so none outlives what
    // it was made from.
    if (setting.text != text || setting.style != style || setting.box != box)
        setting = {text, style, box};
    return setting;
}

const TextLayout& Text::layout() const
{
    Setting& now = CurrentSetting();
    if (!now.layout)
        now.layout.emplace(now.text, now.style, now.box);
    return *now.layout;
}

float Text::PreferredSize(Axis axis) const
{
    Setting& now = CurrentSetting();
    std::optional<float>& length = now.preferred.at(static_cast<size_t>(axis));
    if (!length)
        length = std::ceil(TextLayout::PreferredSize(now.text, now.style, axis == verticalAxis ? now.box.width : 0.0f)[axis]);
    return *length;
}

void Text::SetPlainText(std::string_view plain)
{
    text = RichText::Escape(plain);
}

void Text::Draw(DrawList& list, const CanvasLook& look)
{
    if (text.empty() || color.a <= 0.0f)
        return;
    const TextLayout& lines = layout();
    // Tested after layout(), which may have replaced the setting and so dropped the mesh. A change
    // of visibleCharacters alone rebuilds the mesh from the same layout.
    if (!setting.mesh || setting.meshShows != visibleCharacters)
    {
        lines.AddTo(setting.mesh.emplace(), visibleCharacters);
        setting.meshShows = visibleCharacters;
    }
    list.Add(*setting.mesh, look.ToWorld(Owner()),
             {lines.texture(), material.get(), look.tint.WithAlpha(look.tint.a * color.a), grayscale});
}

}

template class engine::Registered<engine::Text>;
