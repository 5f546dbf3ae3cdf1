/*
 * Takes a window through opening, closing and hiding in coroutines that overlap and watch each
 * other's flags. Launch lists the window and prepares it, then LaunchCoroutine keeps it invisible
 * until the interaction behaviour lets it in, and animates it. Disappear and HideCoroutine share
 * DisappearCoroutine, which holds isDestroyed true while the window leaves: further requests are
 * turned away and a new launch waits. Once isAppear is set, the top window reads the input each
 * frame to see whether the user wants it closed.
 */
#include "ui/system/WindowController.h"

#include "core/settings/ExternalSettingsDefinition.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "events/EventViewLoaderController.h"
#include "locale/LocaleController.h"
#include "sound/SoundManager.h"
#include "ui/system/MessageView.h"
#include "ui/widgets/CloudsUIGroupController.h"

namespace game
{
namespace
{
constexpr int overlaySortingOrder = 256;
constexpr float dimAlpha = 0.7f;
// With time at 0.2 the window's own shrinking takes 0.3 seconds, so the backdrop's fade outlasts
// it and the closing waits for that too.
constexpr float undimSeconds = 0.5f;
}

void WindowController::Describe(Description<WindowController>& d)
{
    d.Inherit<WindowBase>();
    d.Field("typeBehavior", &WindowController::typeBehavior);
    d.Field("canCloseByUser", &WindowController::canCloseByUser);
    d.Field("mainButton", &WindowController::mainButton);
    d.Field("closeButton", &WindowController::closeButton);
    d.Field("clouds", &WindowController::clouds);
    d.Field("tasks", &WindowController::tasks);
    d.Field("area", &WindowController::area);
    d.Field("eventViewLoaderController", &WindowController::eventViewLoaderController);
    d.Operation("MainClick", &WindowController::MainClick);
}

void WindowController::OnWake()
{
    group = Owner().GetOrAddComponent<CanvasGroup>();
    // A button named by the template wins; otherwise a child of the given name is looked up. A
    // window may lack either one, and SetListener then does nothing.
    if (!mainButton)
        mainButton = GetButton("Button");
    if (!closeButton)
        closeButton = GetButton("Close");
    SetListener(mainButton, [this] { MainClick(); });
    SetListener(closeButton, [this] { CloseByUser(); });
}

void WindowController::OnEnable()
{
    WindowManager::instance()->SetIsTouchInsideUI(false, this);
}

void WindowController::OnDestroy()
{
    // The manager remembers which window last reported the touch, so a window that goes must clear
    // its own entry, but not one that belongs to another window.
    if (const auto& manager = WindowManager::existing(); manager && manager->lastWindowWithTouchInsideUI == this)
        manager->SetIsTouchInsideUI(false, nullptr);
    StackedWindowBase::OnDestroy();
}

Ref<Button> WindowController::GetButton(std::string_view name) const
{
    const auto child = Owner().Find(name);
    return child ? child->GetComponent<Button>() : nullptr;
}

void WindowController::SetListener(const Ref<Button>& button, std::function<void()> action)
{
    if (button && action)
        button->onClick.Add(this, std::move(action));
}

void WindowController::Launch()
{
    const auto manager = WindowManager::instance();
    manager->SetIsTouchInsideUI(false, this);
    isClicked = false;

    AddBehavior();
    interaction->OnOpen();
    AddToList(true);
    manager->RemoveFromHidedEntities(this);

    SetIcon();
    SetTasks();
    SetHead();
    CreateCanvas();
    HideInterface();
    StartCoroutine(LaunchCoroutine(true, false));
    LocaleController::instance().InitAllLabels(OwnerRef());
}

void WindowController::CreateCanvas()
{
    RaiseCanvas();
    SetCanvasEnabled(true);
}

Routine WindowController::LaunchCoroutine(bool showButtonOk, bool isOverlay)
{
    // Called back before it had finished hiding: the rest of that would unlist it and switch it off.
    if (isDestroyed)
    {
        // DisappearCoroutine clears isDestroyed after it has unlisted the window and switched its
        // image off, which undid the work of Launch. Both are therefore done again here.
        co_await While([this] { return isDestroyed; });
        AddToList(true);
        CreateCanvas();
    }
    if (isOverlay)
    {
        canvas->canvas()->renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
        canvas->canvas()->sortingOrder = overlaySortingOrder;
    }
    // Hides everything during the wait for the others. DisappearCoroutine also reads this alpha to
    // learn whether the window was ever revealed.
    backdropGroup()->alpha = 0.0f;
    if (!showButtonOk && mainButton)
        mainButton->Owner().SetActive(false);

    if (interaction)
        co_await interaction->OnOpenWaiting();
    // Closed or hidden while it waited for the others to leave.
    if (isDestroyed || isDeletedFromQueue)
        co_return;

    backdropGroup()->alpha = 1.0f;
    // A hide turns this off, so a reopened window needs it back to receive the pointer.
    backdropGroup()->blocksRaycasts = true;
    PlayOpenSound();
    currentAnimationCanvas = StartCoroutine(AppearCanvas());
    currentAnimationWindow = StartCoroutine(AppearWindow());
}

void WindowController::PlayOpenSound()
{
    SoundManager::instance()->PlayWindowOpenClose();
}

Routine WindowController::AppearCanvas()
{
    return CommonOperations::ChangeAlpha(canvas, 0.0f, dimAlpha, time);
}

Routine WindowController::AppearWindow()
{
    // DisappearCoroutine gives this block back, and only for a window that got as far as being
    // shown.
    BlockCamera();
    std::vector<RoutineHandle> animations;
    if (eventViewLoaderController)
        animations.push_back(eventViewLoaderController->OnOpen());

    if (!clouds)
        clouds = GetComponentInChildren<CloudsUIGroupController>();
    if (clouds)
    {
        clouds->Init();
        clouds->Launch();
    }

    animations.push_back(StartCoroutine(CommonOperations::ChangeAlpha(group, 0.5f, 1.0f, time, true)));
    // The sizes are multiples of myScale: at 2 the window goes through 1, 2.2, 1.98 and 2.01
    // before it rests at 2.
    animations.push_back(StartCoroutine(
        CommonOperations::Scaling(OwnerRef(), {myScale * 0.5f, myScale * 1.1f, myScale * 0.99f, myScale * 1.005f, myScale},
                                  {time, time / 2, time / 2, time / 4})));
    co_await CommonOperations::WaitCoroutines(std::move(animations));
    // CanUpdate requires this, so taps and Escape don't close the window while it is still
    // opening.
    isAppear = true;
}

bool WindowController::IsTop() const
{
    return WindowManager::instance()->windows.active() == this;
}

void WindowController::MainClick()
{
    if (IsTop())
        StartCoroutine(MainCoroutine());
}

void WindowController::CloseByUser()
{
    if (!isDestroyed && IsTop() && canCloseByUser)
        StartCoroutine(CloseCoroutineByUser());
}

// Unlike the user's request, this asks neither for the top place nor for canCloseByUser, so
// CloseAll also reaches covered windows.
void WindowController::CloseBySystem()
{
    if (!isDestroyed)
        StartCoroutine(CloseCoroutineBySystem());
}

void WindowController::Hide()
{
    if (!isDestroyed)
        StartCoroutine(HideCoroutine());
}

Routine WindowController::HideCoroutine()
{
    if (isDestroyed)
        co_return;
    DicreaseCanvasSortingLayer();
    WindowManager::instance()->AddToHidedEntities(this);
    co_await DisappearCoroutine(false);
}

RoutineHandle WindowController::Disappear(bool isDestroy)
{
    return StartCoroutine(DisappearCoroutine(isDestroy));
}

// Serves both closing and hiding: with isDestroy the object is destroyed at the end, without it
// the window is switched off and can be launched again.
Routine WindowController::DisappearCoroutine(bool isDestroy)
{
    if (isDestroyed)
        co_return;
    std::vector<RoutineHandle> animations;
    if (eventViewLoaderController)
        animations.push_back(eventViewLoaderController->OnClose());
    // Set before the first wait, so that a second call returns at once and a LaunchCoroutine still
    // waiting for its turn gives up.
    isDestroyed = true;

    co_await CommonOperations::WaitCoroutines(ActiveCoroutines());
    // Still 0 if the window was turned away before LaunchCoroutine revealed it. AppearWindow then
    // never ran, so there is no camera block to release.
    const bool wasShown = backdropGroup()->alpha > 0.0f;
    isAppear = false;
    SoundManager::instance()->PlayWindowOpenClose();
    animations.push_back(currentAnimationWindow = StartCoroutine(DisappearWindow()));
    animations.push_back(currentAnimationCanvas = StartCoroutine(DisappearCanvas()));
    // Still on top for this frame, so that the key that closed it doesn't reach the window below.
    co_await NextFrame();

    // Has to come before UnhideInterface, which restores the map's HUD only if the manager reports
    // nothing open.
    RemoveFromList(true);
    if (wasShown)
        UnblockCamera();
    // A window that is merely hidden stays among the hidden entities, and the HUD isn't brought
    // back on its account.
    if (isDestroy)
    {
        WindowManager::instance()->RemoveFromHidedEntities(this);
        if (interaction)
            interaction->OnClose();
        const bool mayStayHidden = ExternalSettingsDefinition::loadedFromBundles &&
                                   ExternalSettingsDefinition::instance()->checkForShouldUnhideInterface;
        // The HUD is left alone only if it was already restored or given up, the settings came
        // from bundles and their check is on; otherwise it is restored again.
        if (shouldUnhideInterface || !mayStayHidden)
            UnhideInterface();
    }

    co_await CommonOperations::WaitCoroutines(std::move(animations));
    co_await WaitForInterface();
    if (isDestroy)
        Destroy(canvas->OwnerRef());
    else
    {
        SetCanvasEnabled(false);
        backdropGroup()->blocksRaycasts = false;
    }
    // Cleared only now, because a launch that waits for it must not enable the canvas before the
    // lines above have switched it off.
    isDestroyed = false;
    isReopen = true;
}

Routine WindowController::DisappearWindow()
{
    const RoutineHandle fade =
        StartCoroutine(CommonOperations::ChangeAlpha(group, group->alpha, 0.0f, time, true, false, time / 2));
    // Swells, then shrinks: with time at 0.2 it reaches 1.1 of myScale after 0.1 seconds and half
    // of it 0.2 seconds later. The fade runs alongside and is awaited afterwards.
    co_await CommonOperations::Scaling(OwnerRef(), {myScale, myScale * 1.1f, myScale * 0.5f}, {time / 2, time});
    co_await fade;
}

Routine WindowController::DisappearCanvas()
{
    // Starts from the present alpha, so the backdrop doesn't jump if it isn't at its full dimness.
    return CommonOperations::ChangeAlpha(canvas, canvas->color.a, 0.0f, undimSeconds);
}

void WindowController::OnUpdate()
{
    if (CanUpdate())
        CheckCloseInput();
}

bool WindowController::CanUpdate() const
{
    // A message lies over the windows, and the tap that dismisses it is its own.
    return !isDestroyed && isAppear && IsTop() && !WindowManager::instance()->views.active().Is<MessageView>();
}

// A tap closes the window only if it was both pressed and released outside. A press inside never
// sets isClicked, and a pointer that enters after a press outside clears it, so dragging across
// the edge closes nothing. Escape needs no press before it. When a lifted finger doesn't close the
// window, the inside flag is reset for the next touch.
void WindowController::CheckCloseInput()
{
    const bool released = Input::GetMouseButtonUp();
    if (Input::GetMouseButtonDown() && !isClicked && IsPointerOutside())
        isClicked = true;
    else if ((released && isClicked && IsPointerOutside()) || Input::GetKeyUp(KeyCode::Escape))
        CloseByUser();
    else if (released && Input::touchCount() > 0)
        WindowManager::instance()->SetIsTouchInsideUI(false, this);
}

bool WindowController::IsPointerOutside() const
{
    // The backdrop of a window that is fading away keeps the pointer's events from this one, so its rectangle is asked too.
    const auto rect = GetComponent<RectTransform>();
    // Outside means that neither the pointer events nor the rectangle place the pointer inside.
    // Without a rectangle or a backdrop the events alone decide.
    return !WindowManager::instance()->isTouchInsideUI &&
           !(rect && canvas && rect->ContainsWorldPoint(canvas->canvas()->ScreenToWorld(Input::mousePosition())));
}

void WindowController::OnPointerEnter(const PointerEventData&)
{
    WindowManager::instance()->SetIsTouchInsideUI(true, this);
    isClicked = false;
}

void WindowController::OnPointerExit(const PointerEventData&)
{
    // While the event view reports that it is blocked, leaving the window still counts as being
    // inside, so a tap there doesn't close it.
    WindowManager::instance()->SetIsTouchInsideUI(eventViewLoaderController && eventViewLoaderController->CheckBlocked(), this);
}

void WindowController::SetCanvasEnabled(bool isEnabled)
{
    if (canvas)
        canvas->SetEnabled(isEnabled);
}

void WindowController::SetCloseButtonInteractable(bool isInteractable)
{
    if (closeButton)
        closeButton->interactable = isInteractable;
}

// The group is fetched in OnWake, so a call before that has no effect and isn't remembered.
void WindowController::SetInteractable(bool isInteractable)
{
    if (group)
        group->interactable = isInteractable;
}

void WindowController::SetBlocksRaycasts(bool blocksRaycasts)
{
    if (group)
        group->blocksRaycasts = blocksRaycasts;
}

}

template class engine::Registered<game::WindowController>;
