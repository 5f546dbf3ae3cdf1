#pragma once

#include "engine/ui/PointerEvents.h"

/// Turns the step's input into pointer events for the interface, before any update runs. Polling sees the same press.
namespace engine::EventSystem
{

/// While it is off no events go out, and a press in progress is dropped. A new scene switches it on.
bool Enabled();
void SetEnabled(bool enabled);

/// Whether, in this step, something of the interface catches the pointer.
bool IsPointerOverInterface();
/// The foremost object that catches the pointer at this point of the screen.
Ref<SceneObject> Raycast(Vec2 screenPoint);

/// The object of the control that was last pressed; a press anywhere else clears it.
Ref<SceneObject> Selected();
void SetSelected(const Ref<SceneObject>& object);

}
