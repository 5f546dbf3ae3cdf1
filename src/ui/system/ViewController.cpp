/*
 * Carries a view from its first fade to its destruction, with the HUD, the camera and the
 * manager's list kept in step. Init does the set-up and sets isInitialize, without which close
 * requests are ignored; Launch finds the backdrop, lists the view and fades it in. Requests end in
 * Destroying, which lets a running fade-in finish first. The animator subclass puts an exit clip
 * in front of that, steered by two animator flags.
 */
#include "ui/system/ViewController.h"

#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "locale/LocaleController.h"
#include "ui/system/WindowController.h"

namespace game
{

void ViewController::Describe(Description<ViewController>& d)
{
    d.Inherit<WindowBase>();
    d.Field("appearCanvas", &ViewController::appearCanvas);
    d.Field("blockCamera", &ViewController::blockCamera);
    d.Field("targetAlphaColor", &ViewController::targetAlphaColor);
}

void ViewController::OnStart()
{
    WindowManager::instance()->windows.CloseAll();
    WindowManager::instance()->CloseTaskMenu();
}

void ViewController::Init()
{
    FindBackdrop();
    HideInterface();
    if (appearCanvas)
        currentAnimation = StartCoroutine(AppearCanvas());
    if (blockCamera)
        BlockCamera();
    LocaleController::instance().InitAllLabels(OwnerRef());
    isInitialize = true;
}

void ViewController::Launch()
{
    FindBackdrop();
    AddToList(true);
    if (appearCanvas)
        currentAnimation = StartCoroutine(AppearCanvas());
}

void ViewController::CloseBySystem()
{
    RequestClose();
}

void ViewController::CloseByUser()
{
    RequestClose();
}

// The exchange comes last in the test, so a request made before Init leaves no mark and a later
// one is still accepted.
void ViewController::RequestClose()
{
    // A flag of its own, so that it also holds for a view that replaces Destroying.
    if (isInitialize && !isClosing && !std::exchange(isCloseRequested, true))
        StartCoroutine(Destroying());
}

Routine ViewController::Destroying()
{
    if (std::exchange(isClosing, true))
        co_return;
    co_await WaitForInterface();
    co_await While([this] { return currentAnimation.IsRunning(); });

    RemoveFromList(true);
    // UnhideInterface asks the manager what is open, so the view has to leave the list first. It
    // starts before the fade-out, and the second wait below covers its transitions.
    UnhideInterface();
    if (appearCanvas)
        co_await (currentAnimation = StartCoroutine(DisappearCanvas()));
    co_await WaitForInterface();

    if (blockCamera)
        UnblockCamera();
    // A view without a backdrop has no canvas to destroy, so its topmost object goes instead.
    Destroy(canvas ? canvas->OwnerRef() : Owner().Root());
}

bool ViewController::IsDismissed()
{
    return Input::GetMouseButtonUp() || Input::GetKeyUp(KeyCode::Escape);
}

void ViewAnimatorController::Describe(Description<ViewAnimatorController>& d)
{
    d.Inherit<ViewController>();
    d.Field("animator", &ViewAnimatorController::animator);
    d.Operation("Click", &ViewAnimatorController::Click);
    d.Operation("ReportDisappeared", &ViewAnimatorController::ReportDisappeared);
}

void ViewAnimatorController::OnUpdate()
{
    if (IsDismissed())
        Click();
}

void ViewAnimatorController::Click()
{
    if (isInitialize && !std::exchange(isClicked, true))
        StartCoroutine(Disappear());
}

Routine ViewAnimatorController::Disappear()
{
    animator->SetBool("isFinish", true);
    // Until the flag is set, the click doesn't reach Destroying; a close request still does,
    // because it skips this wait.
    co_await Until([this] { return animator->GetBool("isDisappear"); });
    StartCoroutine(Destroying());
}

void ViewAnimatorController::ReportDisappeared()
{
    animator->SetBool("isDisappear", true);
}

}

template class engine::Registered<game::ViewController>;
template class engine::Registered<game::ViewAnimatorController>;
