#pragma once

#include "level/hud/buttons/ButtonController.h"

namespace game
{

/// A button that is bright while it is the chosen one, and grey otherwise.
class SwitcherButton final : public Component
{
public:
    void SetActive(bool active);

    bool isActivated = false;
};

/// The level's button that stops and restarts the timed flags of gems and cells.
class FPSButtonController final : public ButtonController
{
public:
    static void Describe(Description<FPSButtonController>& d);

    void OnWake() override;
    void ButtonAction() override;

private:
    void UpdateColor() const;

    Ref<Image> imageComponent;
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    Color enabledColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}
