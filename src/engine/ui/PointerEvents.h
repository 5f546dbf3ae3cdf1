#pragma once

#include "engine/scene/SceneObject.h"

namespace engine
{

/// The pointer (the mouse, or the first finger) at the moment of an event. Positions are screen pixels.
struct PointerEventData
{
    Vec2 position{0.0f};
    /// Since the last step.
    Vec2 delta{0.0f};
    Vec2 pressPosition{0.0f};
    Vec2 scrollDelta{0.0f};
    /// The foremost interface object under the pointer.
    Ref<SceneObject> target;
    bool dragging = false;
};

// A component gets pointer events by also deriving from the handlers below. It has to be enabled.

/// Presses go to the nearest object with such a handler, from the one under the pointer upward.
class PressHandler
{
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    /// Wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEventData&) {}
    /// After OnPointerUp, when the pointer is still over the object and has dragged nothing else.
    virtual void OnPointerClick(const PointerEventData&) {}

protected:
    ~PressHandler() = default;
};

/// The pointer is over an object while it is over that object or any below it. A lifted finger is over nothing.
class HoverHandler
{
public:
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}

protected:
    ~HoverHandler() = default;
};

/// A press that moves far enough becomes a drag of the nearest object with such a handler.
class DragHandler
{
public:
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler
{
public:
    virtual void OnScroll(const PointerEventData&) = 0;

protected:
    ~WheelHandler() = default;
};

}
