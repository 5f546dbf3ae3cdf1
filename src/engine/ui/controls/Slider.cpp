#include "engine/ui/controls/Slider.h"

#include "engine/describe/Description.h"
#include "engine/ui/Canvas.h"

namespace engine
{

void Slider::Describe(Description<Slider>& d)
{
    d.Inherit<Selectable>();
    d.Field("value", &Slider::current);
    d.Field("minValue", &Slider::min);
    d.Field("maxValue", &Slider::max);
    d.Field("wholeNumbers", &Slider::wholeNumbers);
    d.Field("fill", &Slider::fill);
    d.Field("handle", &Slider::handle);
    d.Field("onValueChanged", &Slider::boundChange);
}

void Slider::OnPointerDown(const PointerEventData& event)
{
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event)
{
    if (!IsInteractable())
        return;
    const RectTransform& track = handle && handle->parentRect() ? *handle->parentRect() : rectTransform();
    const Rect area = track.rect();
    SetValue(Lerp(min, max, InverseLerp(area.x, area.Max().x, Canvas::ScreenToLocal(track.Owner(), event.position).x)));
}

void Slider::SetValue(float value, bool notify)
{
    value = std::max(min, std::min(wholeNumbers ? std::round(value) : value, max));
    const bool changed = std::exchange(current, value) != value;
    ShowValue();
    if (!changed || !notify)
        return;
    boundChange(value);
    onValueChanged(value);
}

void Slider::SetRange(float minValue, float maxValue)
{
    min = minValue;
    max = maxValue;
    SetValue(current);
}

void Slider::ShowValue()
{
    const float share = InverseLerp(min, max, current);
    if (fill)
        fill->SetAnchors({0.0f, fill->anchorMin().y}, {share, fill->anchorMax().y});
    if (handle)
        handle->SetAnchors({share, handle->anchorMin().y}, {share, handle->anchorMax().y});
}

}

template class engine::Registered<engine::Slider>;
