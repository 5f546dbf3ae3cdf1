/*
 * Shows a reward's picture and amount, and can fade the amount out and bring it back. Either
 * reference may be unset, and its part is then skipped. OnWake keeps the label's colour for
 * RestoreDefaultAppearance, so it has to run before any fade.
 */
#include "shop/ChapterRewardItem.h"

#include "board/boosters/BoosterIssues.h"
#include "board/boosters/Boosters.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextFunctions.h"
#include "shop/bank/ShopFormat.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr float fadeSeconds = 0.3f;
}

void ChapterRewardItem::Describe(Description<ChapterRewardItem>& d)
{
    d.Field("imageBonus", &ChapterRewardItem::imageBonus);
    d.Field("textLabel", &ChapterRewardItem::textLabel);
}

void ChapterRewardItem::OnWake()
{
    if (textLabel)
        defaultTextColor = textLabel->color;
}

void ChapterRewardItem::SetBonusImage(Boosters kind, float value)
{
    if (imageBonus)
        imageBonus->sprite = BoostersConfig::instance()->GetSprite(kind);
    if (!textLabel)
        return;
    textLabel->text = FormatBonusAmount(kind, value);
}

// Starts from the present alpha, so a fade replaced at 0.4 goes on from there without a jump, over
// the full fadeSeconds. Without a label the handle is empty.
RoutineHandle ChapterRewardItem::FadeOutText()
{
    StopFadeOutText();
    if (!textLabel)
        return {};
    fadeOutCoroutine = StartCoroutine(CommonOperations::ChangeAlpha(textLabel, textLabel->color.a, 0.0f, fadeSeconds));
    return fadeOutCoroutine;
}

void ChapterRewardItem::StopFadeOutText()
{
    fadeOutCoroutine.Stop();
}

void ChapterRewardItem::RestoreDefaultAppearance()
{
    // Stopped first, or a running fade would go on lowering the alpha of the restored colour.
    StopFadeOutText();
    if (textLabel)
        textLabel->color = defaultTextColor;
    if (imageBonus)
        imageBonus->Owner().SetActive(true);
}

}

template class engine::Registered<game::ChapterRewardItem>;
