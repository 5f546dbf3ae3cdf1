/*
 * Shows a bubble with a text or a row of bonuses beside a target, one current bubble at a time.
 * Each Show hides the current tooltip, spawns a new one on the target's root canvas, fills it,
 * places it and starts its life cycle. Filling must come before placing, because the position
 * depends on the bubble's final size. CurrentTooltip is the shared state: spawning sets it and
 * Hide clears it. ShowTooltip is the component that calls this with its own settings.
 */
#include "ui/hints/Tooltip.h"

#include "board/boosters/BoosterIssues.h"
#include "boot/resources/LoadManager.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "shop/BonusItem.h"
#include "shop/ChapterRewardItem.h"
#include "story/MissionList.h"

#include <fmt/format.h>

namespace game
{
namespace
{
// Added to the content's width for texts and bonuses alike.
constexpr float tooltipPadding = 96.0f;
/// Also the height.
constexpr float tooltipMinSize = 272.0f;
constexpr float tooltipMaxWidth = 1920.0f;
constexpr float narrowingStep = 8.0f;
/// A text starts out over a line and a half.
constexpr float startingLines = 1.5f;
constexpr float arrowOffset = 20.0f;
/// The arrow keeps this far from the bubble's rounded corners.
constexpr float arrowCornerGap = 84.0f;
constexpr float tooltipFadeSeconds = 0.3f;
constexpr float tooltipStaySeconds = 1.5f;

// Picks the side for Auto, with the point measured from the screen's lower left corner. Lack of
// room above is tested first, so it decides in the upper corners. For a 400 x 272 bubble on a 1920
// x 1080 screen, a target at (100, 500) has room above but 100 < 400, so the arrow points left and
// the bubble stands to the right.
TooltipArrowDir DirectionWithRoom(Vec2 point, Vec2 size, Vec2 screen)
{
    if (point.y + size.y > screen.y)
        return TooltipArrowDir::Up;
    if (point.x < size.x)
        return TooltipArrowDir::Left;
    return point.x + size.x > screen.x ? TooltipArrowDir::Right : TooltipArrowDir::Down;
}

/// The way that the arrow points, and its turn in degrees.
std::pair<Vec2, float> ArrowHeading(TooltipArrowDir dir)
{
    switch (dir)
    {
    case TooltipArrowDir::Up:
        return {{0, 1}, 0.0f};
    case TooltipArrowDir::Right:
        return {{1, 0}, -90.0f};
    case TooltipArrowDir::Left:
        return {{-1, 0}, 90.0f};
    // Down, and also Auto, which SetPosition resolves before calling.
    default:
        return {{0, -1}, 180.0f};
    }
}
}

void Tooltip::Describe(Description<Tooltip>& d)
{
    d.Field("rect", &Tooltip::rect);
    d.Field("arrow", &Tooltip::arrow);
    d.Field("bonuses", &Tooltip::bonuses);
    d.Field("prototypeItem", &Tooltip::prototypeItem);
    d.Field("textObj", &Tooltip::textObj);
    d.Field("notClose", &Tooltip::notClose);
}

void Tooltip::Show(const Ref<RectTransform>& target, const std::string& text, TooltipArrowDir dir)
{
    if (const auto tooltip = SpawnAndPreInitPrefab(target))
    {
        tooltip->SetText(text);
        tooltip->SetPosition(*target, dir);
        tooltip->StartCoroutine(tooltip->LifeCycle());
    }
}

void Tooltip::Show(const Ref<RectTransform>& target, const std::vector<BonusItem>& items, TooltipArrowDir dir)
{
    if (const auto tooltip = SpawnAndPreInitPrefab(target))
    {
        tooltip->SetBonuses(items);
        tooltip->SetPosition(*target, dir);
        tooltip->StartCoroutine(tooltip->LifeCycle());
    }
}

void Tooltip::HideTooltip()
{
    if (!CurrentTooltip)
        return;
    // Ends the life cycle first, so that it cannot start a second Hide beside this one.
    CurrentTooltip->StopAllCoroutines();
    CurrentTooltip->StartCoroutine(CurrentTooltip->Hide());
}

Ref<Tooltip> Tooltip::SpawnAndPreInitPrefab(const Ref<RectTransform>& target)
{
    // Must precede the assignment below, which would otherwise lose the old bubble while it is
    // still showing.
    HideTooltip();
    const auto source = LoadManager::instance()->LoadResource<SceneObject>(LoadSettings::FirstRun("Tooltip"));
    // With no prefab nothing new appears, though the previous tooltip still goes.
    if (!source)
        return nullptr;
    const Canvas& screen = target->GetComponentInParent<Canvas>()->rootCanvas();
    CurrentTooltip = Instantiate(source, screen.OwnerRef())->GetComponent<Tooltip>();
    return CurrentTooltip;
}

void Tooltip::SetWidth(float width)
{
    // Only the width varies: 100 becomes 272 and 2500 becomes 1920.
    rect->SetSize({std::clamp(width, tooltipMinSize, tooltipMaxWidth), tooltipMinSize});
}

void Tooltip::SetText(const std::string& text)
{
    textObj->text = text;
    bonuses->Owner().SetActive(false);
    // A text 900 wide on one line starts at 900 / 1.5 + 96 = 696.
    SetWidth(textObj->preferredWidth() / startingLines + tooltipPadding);

    // As narrow as it can be without another line.
    const float height = textObj->preferredHeight();
    // Tries 8 units less each time and steps back once the height changes: if 600 needs another
    // line, the width returns to 608. SetWidth's clamp keeps the last step from going below the
    // minimum.
    for (float width = rect->size().x; width > tooltipMinSize; width -= narrowingStep)
    {
        SetWidth(width - narrowingStep);
        if (textObj->preferredHeight() != height)
            return SetWidth(width);
    }
}

void Tooltip::SetBonuses(const std::vector<BonusItem>& items)
{
    textObj->Owner().SetActive(false);
    for (const BonusItem& item : items)
    {
        // The first item fills the prototype itself and the others get copies beside it, so three
        // items make two copies. Addresses are compared, so equal items still get a view each.
        const auto view = &item == &items.front() ? prototypeItem : Instantiate(prototypeItem, prototypeItem->Owner().Parent());
        view->imageBonus->sprite = BoostersConfig::instance()->GetSprite(item.name);
        // A bonus without a sprite hides its image but keeps its number.
        view->imageBonus->SetEnabled(view->imageBonus->sprite != nullptr);
        view->textLabel->text = fmt::format("{}", item.value);
    }
    // Measured after all the items are in, since they determine the row's width.
    SetWidth(LayoutController::PreferredSizeOf(*bonuses, horizontalAxis) + tooltipPadding);
}

void Tooltip::SetPosition(const RectTransform& target, TooltipArrowDir dir)
{
    // Everything is measured in the canvas's units, from its lower left corner.
    const RectTransform& screen = *rect->parentRect();
    const auto corners = target.GetWorldCorners();
    // Local points count from the canvas's pivot; adding pivot * size moves the origin to the
    // corner. With a central pivot and a width of 1920, x = -960 becomes 0.
    const Vec2 low = Vec2(screen.Owner().InverseTransformPoint(corners[0])) + screen.pivot() * screen.size();
    const Vec2 high = Vec2(screen.Owner().InverseTransformPoint(corners[2])) + screen.pivot() * screen.size();
    const Vec2 centre = (low + high) / 2.0f;
    const Vec2 size = rect->size();

    const auto [heading, turn] =
        ArrowHeading(dir == TooltipArrowDir::Auto ? DirectionWithRoom(centre, size, screen.size()) : dir);
    // The middle of the bubble's edge on the arrow's side: pointing down gives (0.5, 0).
    const Vec2 pivot = Vec2(0.5f) + heading / 2.0f;
    // The middle of the target's edge that faces the bubble: for an arrow pointing down, the top
    // edge.
    const Vec2 tip = centre - heading * glm::abs(high - low) / 2.0f;
    // The bubble slides along to stay on the screen, and the arrow goes on pointing at the target.
    const Vec2 place = glm::max(pivot * size, glm::min(tip, screen.size() - (1.0f - pivot) * size));
    // How far the arrow may slide from the middle of its edge, and zero along its heading. A 400 x
    // 272 bubble with the arrow down allows 200 - 84 = 116 to either side.
    const Vec2 reach = (size / 2.0f - arrowCornerGap) * (1.0f - glm::abs(heading));

    // Anchored to the lower left corner, the origin that `place` is measured from.
    rect->SetAnchors(Vec2(0.0f));
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(place);
    arrow->SetAnchors(pivot);
    // Makes up for the bubble's shift as far as `reach` allows, then draws the arrow 20 units back
    // towards the bubble.
    arrow->SetAnchoredPosition(glm::clamp(tip - place, -reach, reach) - heading * arrowOffset);
    arrow->Owner().SetLocalEuler({0, 0, turn});
}

Routine Tooltip::LifeCycle()
{
    co_await CommonOperations::ChangeAlpha(GetComponent<CanvasGroup>(), 0.0f, 1.0f, tooltipFadeSeconds, true);
    // Such a tooltip stays until HideTooltip is called, which the next Show also does.
    if (notClose)
        co_return;
    co_await Seconds(tooltipStaySeconds);
    co_await Hide();
}

Routine Tooltip::Hide()
{
    // Clears only its own entry, so an old bubble fading out cannot drop a newer one.
    if (CurrentTooltip == this)
        CurrentTooltip = nullptr;
    const auto group = GetComponent<CanvasGroup>();
    // Starts from the present alpha, so a bubble interrupted at 0.4 while fading in does not jump
    // to full first.
    co_await CommonOperations::ChangeAlpha(group, group->alpha, 0.0f, tooltipFadeSeconds, true);
    Destroy(OwnerRef());
}

void ShowTooltip::Describe(Description<ShowTooltip>& d)
{
    d.Field("arrowDir", &ShowTooltip::arrowDir);
    d.Field("rect", &ShowTooltip::rect);
    d.Field("text", &ShowTooltip::text);
    d.Field("showBonus", &ShowTooltip::showBonus);
    d.Operation("Show", &ShowTooltip::Show);
}

void ShowTooltip::OnStart()
{
    // Without a target set, the tooltip points at this object itself.
    if (!rect)
        rect = GetComponent<RectTransform>();
}

void ShowTooltip::Show()
{
    // The day's items are fetched at each call, and `text` is then ignored.
    if (showBonus)
        Tooltip::Show(rect, MissionList::GetCurrentDayFinishItems(), arrowDir);
    else
        Tooltip::Show(rect, text, arrowDir);
}

}

template class engine::Registered<game::Tooltip>;
template class engine::Registered<game::ShowTooltip>;
