/*
 * Keeps a control's pointer state and shows it by tint and scale. The pointer events set isHeld
 * and isHovered, OnAnimate drives shownScale by a damped spring towards the scale that they call
 * for, and AdjustLook puts the result into the look that it is handed.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/describe/Description.h"
#include "engine/routine/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine
{
namespace
{

constexpr float springStiffness = 700.0f;
constexpr float springDamping = 16.0f;
constexpr float springAtRest = 0.0005f;

}

void Selectable::Describe(Description<Selectable>& d)
{
    d.Field("interactable", &Selectable::interactable);
    d.Field("pressedScale", &Selectable::pressedScale);
    d.Field("hoverScale", &Selectable::hoverScale);
    d.Field("pressedTint", &Selectable::pressedTint);
    d.Field("disabledTint", &Selectable::disabledTint);
}

bool Selectable::IsInteractable() const
{
    // Starts at the control's own object. A disabled group blocks nothing.
    for (auto object = OwnerRef(); object; object = object->Parent())
        if (const auto group = object->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->interactable)
            return false;
    return interactable && IsActiveAndEnabled();
}

void Selectable::OnAnimate()
{
    const float target = !isHovered || !IsInteractable() ? 1.0f : isHeld ? pressedScale : hoverScale;
    scaleSpeed += ((target - shownScale) * springStiffness - scaleSpeed * springDamping) * Time::UnscaledDelta();
    const float move = scaleSpeed * Time::UnscaledDelta();
    shownScale += move;
    // Counts the movement too, as the spring can pass its target at speed. Landing exactly on 1
    // lets AdjustLook skip the distortion.
    if (std::abs(target - shownScale) + std::abs(move) < springAtRest)
    {
        shownScale = target;
        scaleSpeed = 0.0f;
    }
}

void Selectable::OnDisable()
{
    isHeld = isHovered = false;
    shownScale = 1.0f;
    scaleSpeed = 0.0f;
}

void Selectable::AdjustLook(CanvasLook& look) const
{
    if (!interactable || isPressed())
        look.tint = look.tint * (interactable ? pressedTint : disabledTint);
    if (shownScale == 1.0f)
        return;

    const Vec3 center = Owner().TransformPoint(Vec3(rectTransform().rect().Center(), 0.0f));
    Mat4 swell(shownScale);
    // Keeps the centre in place: at 100 with scale 0.92 the shift is 8, and 100 * 0.92 + 8 is 100
    // again.
    swell[3] = Vec4(center * (1.0f - shownScale), 1.0f);
    look.distortion = look.distortion.value_or(Mat4(1.0f)) * swell;
}

void Selectable::OnPointerDown(const PointerEventData&)
{
    // A press begun while not interactable stays unheld, even if the control becomes interactable
    // before the release.
    isHeld = IsInteractable();
    isHovered = true;
}

void Selectable::OnPointerUp(const PointerEventData&)
{
    isHeld = false;
}

void Selectable::OnPointerEnter(const PointerEventData&)
{
    isHovered = true;
}

void Selectable::OnPointerExit(const PointerEventData&)
{
    isHovered = false;
}

}

template class engine::Registered<engine::Selectable>;
