#pragma once

#include "core/Game.h"

namespace game
{
/// An on/off switch for the title's debug options. Its object's button calls Flip.
class RadioButtonMainMenuController final : public Component
{
public:
    static void Describe(Description<RadioButtonMainMenuController>& d);
    void OnStart() override { SetIsOn(_isOn); }

    bool isOn() const { return _isOn; }
    /// Doesn't raise `valueChanged`.
    void SetIsOn(bool value);
    void Flip();

    Signal<bool> valueChanged;

private:
    bool _isOn = false;
    Ref<Image> image;
    AssetRef<Sprite> checkedSprite;
    AssetRef<Sprite> uncheckedSprite;
};
}
