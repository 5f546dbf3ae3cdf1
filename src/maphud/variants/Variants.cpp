/*
 * Turns pointer events on interface elements into one flag in the window manager: whether the
 * touch is inside the UI. Press and enter raise it; click, release and exit lower it. The plain
 * reporter does only that, while the toggle also passes each event on to its base class.
 */
#include "maphud/variants/InterfaceTouchReporter.h"
#include "maphud/variants/WindowSelectToggle.h"

#include "engine/describe/Description.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
void Report(bool inside, Component& sender)
{
    if (const auto windows = WindowManager::instance())
        windows->SetIsTouchInsideUI(inside, Ref<Component>(&sender));
}
}

void InterfaceTouchReporter::OnPointerDown(const PointerEventData& /*data*/)
{
    Report(true, *this);
}

void InterfaceTouchReporter::OnPointerEnter(const PointerEventData& /*data*/)
{
    Report(true, *this);
}

// A finished click lowers the flag even if the pointer still rests on the element; the next press
// or enter raises it again.
void InterfaceTouchReporter::OnPointerClick(const PointerEventData& /*data*/)
{
    Report(false, *this);
}

void InterfaceTouchReporter::OnPointerUp(const PointerEventData& /*data*/)
{
    Report(false, *this);
}

void InterfaceTouchReporter::OnPointerExit(const PointerEventData& /*data*/)
{
    Report(false, *this);
}

void WindowSelectToggle::Describe(Description<WindowSelectToggle>& d)
{
    d.Inherit<Toggle>();
}

void WindowSelectToggle::OnPointerDown(const PointerEventData& data)
{
    // The flag is updated before the base toggle reacts, so anything the toggle triggers already
    // sees the new state.
    Report(true, *this);
    Toggle::OnPointerDown(data);
}

void WindowSelectToggle::OnPointerEnter(const PointerEventData& data)
{
    Report(true, *this);
    Toggle::OnPointerEnter(data);
}

void WindowSelectToggle::OnPointerClick(const PointerEventData& data)
{
    Report(false, *this);
    Toggle::OnPointerClick(data);
}

void WindowSelectToggle::OnPointerUp(const PointerEventData& data)
{
    Report(false, *this);
    Toggle::OnPointerUp(data);
}

void WindowSelectToggle::OnPointerExit(const PointerEventData& data)
{
    Report(false, *this);
    Toggle::OnPointerExit(data);
}

}

template class engine::Registered<game::WindowSelectToggle>;
