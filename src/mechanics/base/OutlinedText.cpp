/*
 * Copies the outline's width and colour and the group's alpha to the text mesh on enabling, in
 * each late update and on each SetAlpha. A value written straight to the mesh therefore lasts only
 * until the next refresh.
 */
#include "mechanics/base/OutlinedText.h"

#include "engine/describe/Description.h"
#include "engine/render/text/TextMesh.h"

namespace game
{
void OutlinedText::Describe(Description<OutlinedText>& d)
{
    d.Field("mainText", &OutlinedText::mainText);
    d.Field("width", &OutlinedText::width);
    d.Field("color", &OutlinedText::color);
    d.Field("groupAlpha", &OutlinedText::groupAlpha);
}

void OutlinedText::Refresh()
{
    constexpr float pixelsPerUnit = 100.0f;
    if (!mainText)
        return;
    // A text's outline fades with it.
    mainText->color.a = groupAlpha;
    mainText->outlineColor = color;
    // The result is relative to the font size: 0.04 units at size 40 give 0.04 * 100 / 40 = 0.1.
    mainText->outlineWidth = width * pixelsPerUnit / mainText->fontSize;
}

void OutlinedText::SetText(const std::string& text)
{
    mainText->text = text;
}

void OutlinedText::SetAlpha(float alpha)
{
    groupAlpha = alpha;
    Refresh();
}

Routine OutlinedText::ChangeAlpha(float time, float startAlpha, float targetAlpha)
{
    // A time of zero skips the loop, so it never divides by zero.
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta())
    {
        SetAlpha(Lerp(startAlpha, targetAlpha, elapsed / time));
        co_await NextFrame();
    }
    // The ratio in the loop stays below 1, so the exact target is set here.
    SetAlpha(targetAlpha);
}
}

template class engine::Registered<game::OutlinedText>;
