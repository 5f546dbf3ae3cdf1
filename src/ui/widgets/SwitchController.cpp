/*
 * Runs the press of an on/off control: pointer down tints it, a release clicks and switches, and
 * leaving cancels. In the debug mode a press also starts a timer that ends in Tap. The handlers
 * share isClicked and use the two images without a check, so OnStart has to come before them.
 */
#include "ui/widgets/SwitchController.h"

#include "debug/DebugMode.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "sound/SoundManager.h"

namespace game
{
void SwitchController::Describe(Description<SwitchController>& d)
{
    d.Field("isCheckable", &SwitchController::isCheckable);
    d.Field("isAcivate", &SwitchController::isAcivate);
    d.Field("onImg", &SwitchController::onImg);
    d.Field("offImg", &SwitchController::offImg);
    d.Field("pressedColor", &SwitchController::pressedColor);
    d.Field("activeColor", &SwitchController::activeColor);
    d.Field("disactiveColor", &SwitchController::disactiveColor);
    d.Operation("Switch", &SwitchController::Switch);
}

void SwitchController::OnStart()
{
    background = GetComponent<Image>();
    icon = Owner().Find("Icon")->GetComponent<Image>();
    SetImages();
}

void SwitchController::OnPointerDown(const PointerEventData&)
{
    isClicked = true;
    background->color = pressedColor;
    if (DebugMode::enabled())
        tapCoroutine = StartCoroutine(WaitForHold());
}

void SwitchController::OnPointerUp(const PointerEventData&)
{
    // OnPointerExit has cleared the flag if the pointer left, so a release after that neither
    // sounds nor switches.
    if (!isClicked)
        return;
    SoundManager::instance()->PlayButtonClick();
    EndPress();
    Switch();
}

void SwitchController::OnPointerExit(const PointerEventData&)
{
    EndPress();
    // EndPress doesn't touch the tint; on a release it is Switch that clears it, through
    // SetImages.
    background->color = RestingColor();
}

void SwitchController::Switch()
{
    if (isCheckable)
        isAcivate = !isAcivate;
    SetImages();
}

void SwitchController::SetImages()
{
    background->color = RestingColor();
    icon->sprite = isAcivate ? onImg : offImg;
    icon->SetNativeSize();
}

void SwitchController::EndPress()
{
    isClicked = false;
    tapCoroutine.Stop();
}

Routine SwitchController::WaitForHold()
{
    constexpr float holdSeconds = 1.0f;
    co_await Seconds(holdSeconds);
    // isClicked stays set, so letting go after a Tap still switches.
    Tap();
}
}

template class engine::Registered<game::SwitchController>;
