#pragma once

#include "engine/ui/PointerEvents.h"
#include "ui/system/InteractionBehavior.h"
#include "ui/system/WindowBase.h"

namespace game
{
class CloudsUIGroupController;
class EventViewLoaderController;

/// The base of modal windows: springs in over a dimmed scene, and closes by its button, a tap outside or Escape.
///
/// The children "Button" and "Close" are bound to MainCoroutine and CloseByUser. SetHead and SetTasks show the running
/// level's number and goals, so a window with a title of its own overrides SetHead.
class WindowController : public StackedWindowBase<WindowController>, public HoverHandler
{
public:
    static void Describe(Description<WindowController>& d);
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

    std::vector<RoutineHandle> ActiveCoroutines() const override { return {currentAnimationWindow, currentAnimationCanvas}; }
    void Launch() override;
    void Hide() override;
    void CloseBySystem() override;
    /// Only the top window answers, and only with `canCloseByUser`.
    void CloseByUser() override;

    void MainClick();
    /// Closes the window, or without `isDestroy` only takes it off the screen.
    virtual RoutineHandle Disappear(bool isDestroy);
    virtual void UpdateBoostersCount();

    void SetCanvasEnabled(bool isEnabled);
    void DicreaseCanvasSortingLayer() { LowerCanvas(); }
    void SetCloseButtonInteractable(bool isInteractable);
    void SetInteractable(bool isInteractable);
    void SetBlocksRaycasts(bool blocksRaycasts);

    UIIntersectionEnum typeBehavior = UIIntersectionEnum::None;
    bool canCloseByUser = true;
    Ref<Button> mainButton;
    Ref<Button> closeButton;
    /// The booster items, once SetBoosters has found them.
    std::vector<Ref<SceneObject>> boosters;

    /// The opening animation has ended.
    bool isAppear = false;
    /// It is closing or hiding just now.
    bool isDestroyed = false;
    /// It has been hidden before.
    bool isReopen = false;
    /// A press has begun outside it.
    bool isClicked = false;

protected:
    virtual void BlockCamera() { SetMapCameraBlocked(true); }
    virtual void UnblockCamera() { SetMapCameraBlocked(false); }
    virtual Routine LaunchCoroutine(bool showButtonOk, bool isOverlay);
    virtual void PlayOpenSound();

    /// Finds the items under "BoosterArea/Boosters", and shrinks them for AppearItems.
    virtual void SetBoosters();
    virtual void SetHead();
    virtual void SetIcon() {}
    virtual void SetTasks();
    /// A slot has an image, and as its second and third children the number that is left and the mark that it is done.
    virtual void SetTask(int num, const std::vector<std::string>& counters);

    virtual Routine AppearCanvas();
    virtual Routine AppearWindow();
    virtual Routine AppearList();
    virtual Routine AppearItems();
    virtual Routine AppearItem(const Ref<SceneObject>& item);

    virtual Routine CloseCoroutineByUser() { return DisappearCoroutine(true); }
    virtual Routine CloseCoroutineBySystem() { return DisappearCoroutine(true); }
    virtual Routine HideCoroutine();
    /// What the main button does.
    virtual Routine MainCoroutine() { return Routine::Done(); }
    /// Does nothing while the window is already closing or hiding.
    virtual Routine DisappearCoroutine(bool isDestroy);
    virtual Routine DisappearWindow();
    virtual Routine DisappearCanvas();

    /// Whether a tap outside and Escape reach it now.
    virtual bool CanUpdate() const;
    /// Closes it by the user on a press and release outside it, or on Escape.
    void CheckCloseInput();
    bool IsTop() const;

    void AddBehavior() { interaction = InteractionBehavior::Create(typeBehavior); }
    void CreateCanvas();
    Ref<Button> GetButton(std::string_view name) const;
    void SetListener(const Ref<Button>& button, std::function<void()> action);

    Ref<CloudsUIGroupController> clouds;
    /// The two goal slots of a level's window.
    std::vector<Ref<RectTransform>> tasks;
    /// What AppearList unfolds.
    Ref<RectTransform> area;
    Ref<EventViewLoaderController> eventViewLoaderController;
    std::unique_ptr<InteractionBehavior> interaction;
    Ref<CanvasGroup> group;
    Vec3 startAreaScale{1.0f};
    float percentAreaScale = 0.4f;
    Vec3 myScale{1.0f};
    RoutineHandle currentAnimationWindow;
    RoutineHandle currentAnimationCanvas;

private:
    bool IsPointerOutside() const;
};

}
