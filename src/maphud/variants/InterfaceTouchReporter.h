#pragma once

#include "core/Game.h"
#include "engine/ui/PointerEvents.h"

namespace game
{

/// A menu over the map that tells the window manager whether the touch is inside the interface: inside from a press or an
/// entry, outside from a release, a click or an exit, so that the map does not take the touch for its own.
class InterfaceTouchReporter : public Component, public PressHandler, public HoverHandler
{
public:
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
};

}
