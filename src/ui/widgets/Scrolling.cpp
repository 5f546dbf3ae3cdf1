/*
 * Helps with scroll views in two ways: a button that switches its view off from the press until
 * the release or exit, and a function that shifts the content to bring a target into place.
 */
#include "ui/widgets/Scrolling.h"

#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"

namespace game
{

void ButtonScroll::Describe(Description<ButtonScroll>& d)
{
    d.Inherit<Button>();
    d.Field("scrollRect", &ButtonScroll::scrollRect);
}

void ButtonScroll::AllowScrolling(bool allowed) const
{
    if (scrollRect)
        scrollRect->SetEnabled(allowed);
}

void ButtonScroll::OnPointerDown(const PointerEventData& event)
{
    AllowScrolling(false);
    Button::OnPointerDown(event);
}

void ButtonScroll::OnPointerUp(const PointerEventData& event)
{
    AllowScrolling(true);
    Button::OnPointerUp(event);
}

void ButtonScroll::OnPointerExit(const PointerEventData& event)
{
    // A finger that slides off gives scrolling back without waiting for the release.
    AllowScrolling(true);
    Button::OnPointerExit(event);
}

void ScrollRectFunctions::ScrollTo(const Ref<ScrollView>& scrollRect, const Ref<RectTransform>& target, ScrollType type)
{
    const SceneObject& view = scrollRect->Owner();
    // Both points are taken in the view's own space, so its scale doesn't distort the distance:
    // content at 0 and a target at -300 give 300.
    Vec2 position(view.InverseTransformPoint(scrollRect->content->Owner().Position()) -
                  view.InverseTransformPoint(target->Owner().Position()));
    // A viewport 500 high and a target 100 high take 200 off.
    if (type == ScrollType::Center)
        position.y -= (scrollRect->viewport()->size().y - target->sizeDelta().y) / 2.0f;
    scrollRect->content->SetAnchoredPosition(position);
}

}

template class engine::Registered<game::ButtonScroll>;
