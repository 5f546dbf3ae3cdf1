/*
 * Gives the map's HUD elements their common tap, text and slide behaviour. Waking gathers the
 * components and hides the element, so an Appear has to follow before it can be tapped. Appear and
 * Disappear first set the visible flag and then let Slide fade and move the element; the handles
 * are kept, so that the next change can stop them. Pointer down and up record a held press, which
 * CheckClick times on each update.
 */
#include "maphud/LocationMapInterfaceController.h"

#include "boot/loading/Controllers.h"
#include "core/tween/CommonOperations.h"
#include "debug/DebugMode.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/LocationMapController.h"
#include "story/LuaController.h"
#include "ui/system/WindowManager.h"
#include "ui/widgets/SlicedTableController.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr float debugRepeatSeconds = 0.5f;

/// Whether the way between the two would be a slant, which a widget never takes.
bool IsAboveAndAside(Vec2 upper, Vec2 lower)
{
    // Both gaps must pass 10: (0, 100) over (50, 0) counts, but (0, 100) over (5, 0) does not, and
    // neither does a first point that lies below the second.
    constexpr float tolerance = 10.0f;
    return upper.y - lower.y > tolerance && std::abs(upper.x - lower.x) > tolerance;
}
}

void LocationMapInterfaceController::Describe(Description<LocationMapInterfaceController>& d)
{
    d.Field("startPosition", &LocationMapInterfaceController::startPosition);
    d.Field("targetPosition", &LocationMapInterfaceController::targetPosition);
    d.Field("text", &LocationMapInterfaceController::text);
    d.Field("image", &LocationMapInterfaceController::image);
}

void LocationMapInterfaceController::OnWake()
{
    rect = GetComponent<RectTransform>();
    group = Owner().GetOrAddComponent<CanvasGroup>();
    slicedController = GetComponent<SlicedTableController>();
    mapController = FindComponent<LocationMapController>();
    // A reference that is already set wins; the search only fills an empty one.
    if (!text)
        text = GetComponentInChildren<Text>();
    if (!image)
        image = GetComponent<Image>();
    // Last, since it uses the group and the rect found above.
    Disappear();
}

void LocationMapInterfaceController::OnPointerClick(const PointerEventData&)
{
    // A tap is dropped outside the map's scene, with a second finger down, or before the story
    // script has ended.
    if (mapController && LocationMapController::blockInterface == BlockInterface::Free && visible && Input::touchCount() <= 1 &&
        Controllers::lua->isEnded())
        OnClick();
}

void LocationMapInterfaceController::OnPointerEnter(const PointerEventData&)
{
    WindowManager::instance()->SetIsTouchInsideUI(true, this);
}

void LocationMapInterfaceController::SetPressed(bool pressed)
{
    isClicked = pressed;
    WindowManager::instance()->SetIsTouchInsideUI(pressed, this);
}

void LocationMapInterfaceController::CheckClick()
{
    timer = isClicked ? timer + Time::Delta() : 0.0f;
    if (timer <= debugRepeatSeconds)
        return;
    // Starting from zero again makes a long hold repeat; letting go clears the timer too.
    timer = 0.0f;
    if (DebugMode::enabled())
        AddValueOnDebugMode();
}

void LocationMapInterfaceController::SetText(float value)
{
    SetText(fmt::format("{}", value));
}

void LocationMapInterfaceController::SetText(const std::string& value)
{
    if (!text)
        return;
    // The number overloads end here, so the background is refitted whichever of them was called.
    text->text = value;
    FitBackground();
}

void LocationMapInterfaceController::SetText(int value)
{
    constexpr size_t groupDigits = 3;
    if (!text)
        return;
    // Kept for Add, which counts on from it: 12345 is stored whole and shown as "12 345".
    lastValue = value;
    std::string digits = std::to_string(value);
    // A short number has no group to set apart, and a leading space would push it off the middle.
    if (digits.size() > groupDigits)
        digits.insert(digits.size() - groupDigits, " ");
    SetText(digits);
}

void LocationMapInterfaceController::FitBackground()
{
    if (slicedController)
        slicedController->UpdateSize();
}

Routine LocationMapInterfaceController::Appear(float time, Vec2 position)
{
    SetEnabled(true);
    SetVisible(true);
    // A slide that was cut off turns round from where it stands. An element above and aside takes
    // the final x at once and drops straight down: from (0, 100) to (50, 0) it starts at (50,
    // 100).
    Vec2 from = rect->anchoredPosition();
    if (IsAboveAndAside(from, position))
        from.x = position.x;
    co_await Slide(from, position, time);
}

Routine LocationMapInterfaceController::Disappear(float time, Vec2 position)
{
    SetVisible(false);
    const Vec2 from = rect->anchoredPosition();
    // When the hidden place is higher, the x of the start is kept, so the element leaves straight
    // upwards.
    if (IsAboveAndAside(position, from))
        position.x = from.x;
    co_await Slide(from, position, time);
}

void LocationMapInterfaceController::Disappear()
{
    SetVisible(false);
    group->alpha = 0.0f;
    rect->SetAnchoredPosition(targetPosition);
}

void LocationMapInterfaceController::SetVisible(bool shown)
{
    visible = shown;
    group->blocksRaycasts = shown;
    // The list is emptied before the handles are stopped. Taps follow the new state from the start
    // of a slide, not from its end.
    for (const RoutineHandle& running : std::exchange(appearanceCoroutines, {}))
        running.Stop();
}

Routine LocationMapInterfaceController::Slide(Vec2 from, Vec2 to, float time)
{
    // The alpha's goal is read from visible, so SetVisible has to run before this. The returned
    // routine ends when both the fade and the move have.
    appearanceCoroutines = {StartCoroutine(CommonOperations::ChangeAlpha(group, group->alpha, visible ? 1.0f : 0.0f, time)),
                            StartCoroutine(CommonOperations::Moving(rect, from, to, time, true))};
    return CommonOperations::WaitCoroutines(appearanceCoroutines);
}

}
