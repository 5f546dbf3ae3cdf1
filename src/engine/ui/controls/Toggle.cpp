#include "engine/ui/controls/Toggle.h"

#include "engine/describe/Description.h"

namespace engine
{

void Toggle::Describe(Description<Toggle>& d)
{
    d.Inherit<Selectable>();
    d.Field("isOn", &Toggle::on);
    d.Field("shownWhenOn", &Toggle::shownWhenOn);
    d.Field("shownWhenOff", &Toggle::shownWhenOff);
    d.Field("onValueChanged", &Toggle::boundChange);
}

void Toggle::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable())
        SetIsOn(!on);
}

void Toggle::SetIsOn(bool value, bool notify)
{
    if (std::exchange(on, value) == value)
        return;
    ShowState();
    if (!notify)
        return;
    boundChange(value);
    onValueChanged(value);
}

void Toggle::ShowState()
{
    if (shownWhenOn)
        shownWhenOn->SetActive(on);
    if (shownWhenOff)
        shownWhenOff->SetActive(!on);
}

}

template class engine::Registered<engine::Toggle>;
