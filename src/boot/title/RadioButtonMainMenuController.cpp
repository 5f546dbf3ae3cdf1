/*
 * Keeps an on/off value and the sprite that shows it in step, with Flip building on SetIsOn and
 * then telling the listeners.
 */
#include "boot/title/RadioButtonMainMenuController.h"

#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game
{
void RadioButtonMainMenuController::Describe(Description<RadioButtonMainMenuController>& d)
{
    d.Field("image", &RadioButtonMainMenuController::image);
    d.Field("checkedSprite", &RadioButtonMainMenuController::checkedSprite);
    d.Field("uncheckedSprite", &RadioButtonMainMenuController::uncheckedSprite);
    d.Operation("Flip", &RadioButtonMainMenuController::Flip);
}

void RadioButtonMainMenuController::SetIsOn(bool value)
{
    _isOn = value;
    // Without an image the value still changes and only the picture is skipped.
    if (image)
        image->sprite = _isOn ? checkedSprite : uncheckedSprite;
}

void RadioButtonMainMenuController::Flip()
{
    SetIsOn(!_isOn);
    // Raised after the value is stored, so a listener that reads isOn() gets the new one.
    valueChanged(_isOn);
}
}

template class engine::Registered<game::RadioButtonMainMenuController>;
