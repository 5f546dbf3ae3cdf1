/*
 * Keeps a canvas mark over a fixed world point and fills it by resizing its mask.
 * SetPosition(point) fixes the world point, and each observer update projects it through the main
 * camera again, so the mark follows as the view moves.
 */
#include "map/input/InputPointerController.h"

#include "boot/loading/Controllers.h"
#include "core/frame/UpdateManager.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "map/LocationMapController.h"

namespace game
{

void InputPointerController::Describe(Description<InputPointerController>& d)
{
    d.Field("maskRect", &InputPointerController::maskRect);
    d.Field("rect", &InputPointerController::rect);
    d.Field("isMousePosition", &InputPointerController::isMousePosition);
}

void InputPointerController::OnWake()
{
    // The full size, which SetRect scales from; scaling the current size instead would compound
    // with each call.
    if (maskRect)
        sizeDelta = maskRect->size();
    if (const auto& parent = Owner().Parent())
        canvasRect = parent->GetComponent<RectTransform>();
    // Behind the other marks of its canvas.
    Owner().SetAsFirstSibling();
}

void InputPointerController::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, framesBeforeUpdate);
}

void InputPointerController::OnDisable()
{
    // Takes the same key as AddObserver in OnEnable.
    UpdateManager::instance()->RemoveObserver(this, framesBeforeUpdate);
}

void InputPointerController::OnUpdate()
{
    // A second finger ends the mark.
    if (Input::touchCount() > 1)
        Destroy(OwnerRef());
}

void InputPointerController::UpdateByObservable(int, float)
{
    SetPosition();
}

void InputPointerController::SetRect(float progress)
{
    // Only the height changes: 80 high at progress 0.25 gives 20.
    if (maskRect)
        maskRect->SetSize({sizeDelta.x, sizeDelta.y * progress});
}

void InputPointerController::SetPosition(Vec3 point)
{
    const auto& camera = Controllers::mainCamera;
    // Zero means not yet set, so the first point stays and later calls only place the mark again.
    if (position == Vec3(0.0f) && camera)
        position = isMousePosition ? camera->ScreenToWorldPoint(point)
                                   : point + Vec3{0.0f, 2.0f * LocationMapController::engineTileHeight, 0.0f};
    SetPosition();
}

void InputPointerController::SetPosition()
{
    const auto& camera = Controllers::mainCamera;
    if (!camera || !rect || !canvasRect)
        return;
    const Vec3 viewport = camera->WorldToViewportPoint(position);
    const Vec2 canvas = canvasRect->size();
    // Measures from the canvas middle: viewport x 0.75 on a width of 800 gives 600 - 400 = 200.
    rect->SetAnchoredPosition({viewport.x * canvas.x - canvas.x * 0.5f, viewport.y * canvas.y - canvas.y * 0.5f});
}

}

template class engine::Registered<game::InputPointerController>;
