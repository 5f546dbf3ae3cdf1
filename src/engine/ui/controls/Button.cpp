/*
 * Runs the callback bound in the content, then raises onClick, for clicks that arrive while the
 * button is interactable.
 */
#include "engine/ui/controls/Button.h"

#include "engine/describe/Description.h"

namespace engine
{

void Button::Describe(Description<Button>& d)
{
    d.Inherit<Selectable>();
    d.Field("onClick", &Button::boundClick);
}

void Button::OnPointerClick(const PointerEventData&)
{
    if (!IsInteractable())
        return;
    boundClick();
    onClick();
}

}

template class engine::Registered<engine::Button>;
