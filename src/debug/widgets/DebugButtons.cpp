/*
 * Two debug buttons that show their state by their tint. One merely records and paints what it is
 * told, while the other flips a static flag of `NavigationController` on each press and repaints
 * itself from it.
 */
#include "debug/widgets/DebugButtons.h"

#include "boot/loading/NavigationController.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"

namespace game
{

void SwitcherButton::SetActive(bool active)
{
    isActivated = active;
    if (const auto image = GetComponent<Image>())
        image->color = active ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1.0f};
}

void FPSButtonController::Describe(Description<FPSButtonController>& d)
{
    d.Inherit<ButtonController>();
    d.Field("imageComponent", &FPSButtonController::imageComponent);
    d.Field("disabledColor", &FPSButtonController::disabledColor);
    d.Field("enabledColor", &FPSButtonController::enabledColor);
}

void FPSButtonController::OnWake()
{
    // The flag is static and may already be set when this button wakes, so the first colour is
    // taken from it.
    ButtonController::OnWake();
    UpdateColor();
}

void FPSButtonController::ButtonAction()
{
    NavigationController::testDisableFlagUpdates = !NavigationController::testDisableFlagUpdates;
    UpdateColor();
}

void FPSButtonController::UpdateColor() const
{
    // `enabledColor` means that flag updates are disabled.
    imageComponent->color = NavigationController::testDisableFlagUpdates ? enabledColor : disabledColor;
}

}

template class engine::Registered<game::SwitcherButton>;
template class engine::Registered<game::FPSButtonController>;
