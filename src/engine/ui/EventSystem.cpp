/*
 * Turns mouse and touch state into handler calls on interface objects. One Pointer object steps at
 * the loop's pointer stage: it finds the target under the pointer, reports what was entered and
 * left, then moves the press and drag along and sends scrolling. The same event data goes out with
 * every event, and the free functions read or change that object. Targets come from asking the
 * canvases from front to back.
 */
#include "engine/ui/EventSystem.h"

#include "engine/base/Console.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Selectable.h"

namespace engine::EventSystem
{
namespace
{

constexpr float pixelsToStartDrag = 10.0f;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<SceneObject>& object)
{
    std::vector<Ref<Handler>> handlers;
    if (object)
        for (const auto& component : object->Components())
            if (component->IsActiveAndEnabled() && component.Is<Handler>())
                handlers.push_back(component.As<Handler>());
    return handlers;
}

// The object itself comes first, then its ancestors, so a press on a button's label reaches the
// button. Null when none has an enabled handler.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object)
{
    while (object && HandlersOn<Handler>(object).empty())
        object = object->Parent();
    return object ? object : nullptr;
}

class Pointer
{
public:
    Pointer()
    {
        Loop::On(Loop::Stage::Pointer).Add([this] { Step(); });
        Scenes::OnActiveChanged().Add([this] { enabled = true; });
    }

    bool enabled = true;
    PointerEventData data;
    Ref<SceneObject> selected;

private:
    void Step()
    {
        Follow();
        Hover();
        if (!enabled)
        {
            // The target is already null while switched off, so a press in progress gets its
            // OnPointerUp without a click, and a running drag its OnEndDrag.
            Release();
            return;
        }
        if (Input::GetMouseButtonDown())
            Press();
        else if (Input::GetMouseButton())
            Drag();
        else
            Release();
        if (data.scrollDelta != Vec2(0.0f))
            Send(NearestWith<WheelHandler>(data.target), &WheelHandler::OnScroll);
    }

    void Follow()
    {
        data.delta = Input::mousePosition() - data.position;
        data.position = Input::mousePosition();
        data.scrollDelta = Input::mouseScrollDelta();
        const bool touching = Input::touchCount() > 0;
        // After a finger lifts, isFinger stays set until the mouse moves or its button goes down;
        // till then there is no target, so nothing stays hovered at the last touch.
        if (touching || data.delta != Vec2(0.0f) || Input::GetMouseButtonDown())
            isFinger = touching;
        data.target = enabled && (touching || !isFinger) ? Raycast(data.position) : nullptr;
    }

    void Hover()
    {
        // Ancestors count as hovered too. Moving from one child of a panel to another exits the
        // first and enters the second, while the panel hears nothing.
        std::vector<Ref<SceneObject>> now;
        for (auto object = data.target; object; object = object->Parent())
            now.push_back(object);
        const auto before = std::exchange(hovered, now);
        for (const auto& object : before)
            if (std::ranges::find(now, object) == now.end())
                Send(object, &HoverHandler::OnPointerExit);
        for (const auto& object : now)
            if (std::ranges::find(before, object) == before.end())
                Send(object, &HoverHandler::OnPointerEnter);
    }

    void Press()
    {
        data.pressPosition = data.position;
        pressed = NearestWith<PressHandler>(data.target);
        selected = pressed && pressed->GetComponent<Selectable>() ? pressed : nullptr;
        Send(pressed, &PressHandler::OnPointerDown);
        // Looked for after the press, which may switch a scroll view off.
        dragged = NearestWith<DragHandler>(data.target);
    }

    void Drag()
    {
        if (!dragged)
            return;
        // From (100, 100) to (106, 108) is exactly 10 pixels and starts the drag. A pressed object
        // other than the dragged one then loses its press, so it can't be clicked at release.
        if (!data.dragging && glm::distance(data.position, data.pressPosition) >= pixelsToStartDrag)
        {
            data.dragging = true;
            if (pressed != dragged)
                Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp);
            Send(dragged, &DragHandler::OnBeginDrag);
        }
        if (data.dragging)
            Send(dragged, &DragHandler::OnDrag);
    }

    void Release()
    {
        if (const auto object = std::exchange(pressed, nullptr))
        {
            const bool canceled = Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Canceled;
            // Settled before OnPointerUp, whose handlers might switch the pressed object off and
            // so change the answer.
            const bool clicked = !canceled && NearestWith<PressHandler>(data.target) == object;
            Send(object, &PressHandler::OnPointerUp);
            if (clicked)
                Send(object, &PressHandler::OnPointerClick);
        }
        if (data.dragging)
            Send(dragged, &DragHandler::OnEndDrag);
        dragged = nullptr;
        data.dragging = false;
    }

    template <class Handler>
    void Send(const Ref<SceneObject>& object, void (Handler::*event)(const PointerEventData&)) const
    {
        // The list is gathered before the calls, so handlers may change the object's components; a
        // later one destroyed meanwhile is skipped.
        for (const auto& handler : HandlersOn<Handler>(object))
            if (handler)
                Guarded("a pointer event on " + object->Path(), [&] { (*handler.*event)(data); });
    }

    std::vector<Ref<SceneObject>> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool isFinger = false;
} pointer;

}

bool Enabled()
{
    return pointer.enabled;
}

void SetEnabled(bool enabled)
{
    pointer.enabled = enabled;
}

bool IsPointerOverInterface()
{
    return static_cast<bool>(pointer.data.target);
}

Ref<SceneObject> Raycast(Vec2 screenPoint)
{
    if (!Rect::Between({}, Screen::size()).Contains(screenPoint))
        return nullptr;
    for (const auto& canvas : Canvas::FrontToBack())
        if (auto hit = canvas->Raycast(screenPoint))
            return hit;
    return nullptr;
}

Ref<SceneObject> Selected()
{
    return pointer.selected;
}

void SetSelected(const Ref<SceneObject>& object)
{
    pointer.selected = object;
}

}
