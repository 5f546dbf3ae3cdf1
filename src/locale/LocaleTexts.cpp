/*
 * Writes localised strings into text components and fits rectangles to them. Labels come from
 * LocaleController::GetLabel, while TextLocale goes through GetText with a category. None of the
 * components listens for localeChanged: the tag controllers write when they are called, and
 * TextLocale looks its text up again in its update. The passing notice and the culture setter
 * destroy their own objects once their work is done.
 */
#include "locale/LocaleTexts.h"

#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"

#include <locale>

namespace game
{
void LocaleTagController::Describe(Description<LocaleTagController>& d)
{
    d.Field("text", &LocaleTagController::text);
    d.Field("tag", &LocaleTagController::tag);
    d.Operation("Refersh", &LocaleTagController::Refersh);
}

void LocaleTagController::Refersh()
{
    if (!text)
        text = GetComponent<Text>();
    text->text = LocaleController::instance().GetLabel(tag);
}

void LocaleTextTagController::Describe(Description<LocaleTextTagController>& d)
{
    d.Inherit<LocaleTagController>();
    d.Field("ignoreIsLoad", &LocaleTextTagController::ignoreIsLoad);
}

// When the bundles' texts are not there yet, the text keeps what it had, and nothing here tries
// again: whoever loads them has to call this once more.
void LocaleTextTagController::UpdateLocale()
{
    if (ignoreIsLoad || LocaleController::instance().isLoadedFromBundles)
        Refersh();
}

void TextLocale::Describe(Description<TextLocale>& d)
{
    d.Field("category", &TextLocale::category);
    d.Field("tag", &TextLocale::tag);
    d.Field("startOnly", &TextLocale::startOnly);
    d.Field("textObj", &TextLocale::textObj);
}

void TextLocale::OnStart()
{
    // The type is written engine::Text because inside this class plain Text names the member
    // function.
    if (!textObj)
        textObj = GetComponent<engine::Text>();
    textObj->text = Text();
}

void TextLocale::OnUpdate()
{
    // Looking the text up on each update is how a change of language gets through without a
    // signal; startOnly spares that cost for a text that need not change.
    if (!startOnly)
        textObj->text = Text();
}

std::string TextLocale::Text() const
{
    // An unknown tag is logged by the lookup and shows nothing, never the tag itself.
    return LocaleController::instance().GetText(tag, category, 0);
}

void DontChangeLabelController::Describe(Description<DontChangeLabelController>& d)
{
    d.Field("text", &DontChangeLabelController::text);
}

void DontChangeLabelController::OnStart()
{
    text->text = LocaleController::instance().GetLabel("dontChangeLabel");
    StartCoroutine(Show());
}

// The notice lasts about 1.9 seconds: 0.35 to appear, 1.2 in full view and 0.35 to fade.
Routine DontChangeLabelController::Show()
{
    constexpr float fadeSeconds = 0.35f;
    constexpr float shownSeconds = 1.2f;
    // A text's outline and shadow fade with it.
    co_await CommonOperations::ChangeAlpha(text, 0.0f, 1.0f, fadeSeconds);
    co_await Seconds(shownSeconds);
    co_await CommonOperations::ChangeAlpha(text, 1.0f, 0.0f, fadeSeconds);
    // This has to come last, since both fades work on the text of this object.
    Destroy(OwnerRef());
}

void TextAutoSize::Describe(Description<TextAutoSize>& d)
{
    d.Field("rect", &TextAutoSize::rect);
    d.Field("autoWidth", &TextAutoSize::autoWidth);
    d.Field("autoHeight", &TextAutoSize::autoHeight);
    d.Field("startOnly", &TextAutoSize::startOnly);
}

void TextAutoSize::OnUpdate()
{
    // Fitting again on each update lets the rectangle follow a text that other components rewrite.
    if (!startOnly)
        SetNativeSize();
}

void TextAutoSize::SetNativeSize()
{
    if (!rect)
        rect = GetComponent<RectTransform>();
    const auto text = GetComponent<Text>();
    // The width first: the height depends on where the lines wrap.
    if (autoWidth)
        rect->SetSize({text->preferredWidth(), rect->size().y});
    // The size is read afresh, so the width set just before is kept: a 100 by 20 rectangle whose
    // text prefers a width of 180 becomes 180 by 20 first, and only its height changes here.
    if (autoHeight)
        rect->SetSize({rect->size().x, text->preferredHeight()});
}

void ChangeCultureInfo::OnWake()
{
    // The classic locale has a point for decimals and no digit grouping. It becomes the default
    // for streams created from now on; streams that already exist keep the locale they have.
    std::locale::global(std::locale::classic());
    Destroy(OwnerRef());
}
}

template class engine::Registered<game::LocaleTagController>;
template class engine::Registered<game::LocaleTextTagController>;
template class engine::Registered<game::TextLocale>;
template class engine::Registered<game::DontChangeLabelController>;
template class engine::Registered<game::TextAutoSize>;
template class engine::Registered<game::ChangeCultureInfo>;
