#pragma once

#include "core/Game.h"
#include "engine/ui/controls/Toggle.h"

namespace game
{

/// A toggle of the variant row that tells the window manager whether the touch is inside the interface.
class WindowSelectToggle final : public Toggle
{
public:
    static void Describe(Description<WindowSelectToggle>& d);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
};

}
