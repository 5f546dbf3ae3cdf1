#pragma once

#include "core/Game.h"

namespace game
{

/// Dresses a window's button in one of six colours, and in grey while it is inactive.
class FramedButtonWindow final : public Component
{
public:
    enum class TypeButton
    {
        Green,
        Red,
        Blue,
        LightBlue,
        Yellow,
        Grey
    };

    static void Describe(Description<FramedButtonWindow>& d);
    void OnStart() override;

    bool clickable() const { return isClickable && isActive; }
    void SetType(TypeButton type);
    void SetActive(bool active);
    void SetClickable(bool value) { isClickable = value; }
    void UpdateVisualStyle();

    Ref<Image> image;
    Ref<Text> text;
    TypeButton typeButton = TypeButton::Green;
    bool isClickable = true;
    bool isActive = false;

private:
    /// What it returns to when it is active again.
    TypeButton lastType = TypeButton::Green;
};

}
