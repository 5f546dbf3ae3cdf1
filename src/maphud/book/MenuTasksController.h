#pragma once

#include "core/Game.h"
#include "ui/system/UIEntityBehavour.h"

#include <vector>

namespace engine
{
class Toggle;
}

namespace game
{
class LuaController;
class MouseCameraController;
class ProgressBarTasksController;
class ViewMenuTaskBaseController;

/// The task book: a page of task cards with the day's progress bar, and a page of messages. It rises over the map and
/// hides the map's buttons while it is open.
class MenuTasksController : public Component, public UIEntityBehavour
{
public:
    static void Describe(Description<MenuTasksController>& d);

    /// The book's pages, by their index among its views.
    enum class View
    {
        Tasks,
        Messages
    };

    static constexpr float unlockDelay = 0.3f;

    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::string prefabName() const override;
    std::vector<RoutineHandle> ActiveCoroutines() const override { return {currentAnimationCanvas, currentAnimationWindow}; }
    /// On the Tasks page, as after a hide.
    void Launch() override;
    void Hide() override;
    void CloseBySystem() override { CloseByUser(); }
    /// Only when the player may: not blocked, not waiting, and the map's interface free.
    void CloseByUser() override;

    /// Opened by a day's end, the Tasks page shows no advert, adds no cards and shows the bar full.
    virtual void Launch(View view, bool changingToNewDay);
    virtual void AddToQueue(bool account);
    virtual void RemoveFromQueue(bool account);
    virtual void HideInterface();
    virtual void UnhideInterface();
    /// Set by a view that takes the book's place and keeps the HUD away: the book's close leaves it hidden.
    bool keepInterfaceHidden = false;
    virtual void Relaunch();
    virtual void BlockCamera();
    virtual void UnblockCamera();
    virtual Routine DisappearCanvas();
    virtual Routine DisappearWindow();

    void Close(bool forceClose);
    void CloseClickAnyway();
    /// A card's stage starts: the book goes for good and leaves the map's interface to the story.
    void OnLaunchScript();
    void SetBlocked(bool status) { blockInterface = status; }
    bool isBlocked() const { return blockInterface; }
    void SetScroll(bool enable);
    void SetCanSwitchView(bool enable);
    void SwitchView(int viewCount);
    void ShowTasks() { ShowTab(static_cast<int>(View::Tasks)); }
    void ShowMessages() { ShowTab(static_cast<int>(View::Messages)); }
    /// The page that is shown; none without pages.
    Ref<ViewMenuTaskBaseController> shownView() const;
    /// The shown page waits on an animation.
    bool isWait() const;
    bool IsLoad() const { return isAppear; }
    /// (0, 0) without a chest.
    Vec2 GetChestPosition() const;
    Vec2 GetChestSizeDelta() const;
    void ChestHide();
    void LockInterface(const Ref<SceneObject>& content);
    Routine UnlockInterface(Ref<SceneObject> content);
    void Init();
    void CreateCanvas();
    Routine LaunchCoroutine();
    Routine AppearCanvas();
    Routine AppearWindow();
    Routine CloseCoroutine(bool forceClose);
    Routine DisappearCoroutine(bool isScript, bool destroy);

    bool changingToNewDay() const { return isChangingToNewDay; }
    const Ref<LuaController>& lua() const { return runner; }
    int currentView = 0;

    // Set in the template.
    std::vector<Ref<ViewMenuTaskBaseController>> viewsList;
    Ref<Image> canvasImage;
    Ref<CanvasGroup> canvasGroup;
    /// The child "BackButton"'s when none is set.
    Ref<Button> closeButton;
    Ref<CanvasGroup> group;
    std::vector<Ref<Toggle>> toggles;
    Ref<SceneObject> insetsObjects;
    Ref<SceneObject> views;
    Ref<Canvas> parentCanvas;
    Ref<RectTransform> viewsRect;
    Ref<RectTransform> insetsRect;
    Ref<RectTransform> backButton;
    Ref<RectTransform> rectSmallChest;
    Ref<ProgressBarTasksController> progressBarController;
    Color targetColor;

private:
    Routine Switch(int viewCount);
    /// A view tab was tapped: switch to its page, and keep only the tab of the page shown on.
    void ShowTab(int view);
    void ShowTabs();
    /// Stops the book's coming or going halfway: a hide that comes during the fly-in, or a show again during the hide,
    /// takes over from a book at rest rather than racing the other to its end.
    void StopMotion();
    RoutineHandle Track(RoutineHandle routine);

    Ref<MouseCameraController> mainCamera;
    float time = 0.2f;
    bool isAppear = false;
    bool isDisappear = false;
    bool isDestroyed = false;
    bool isDeletedFromQueue = true;
    bool closeHandled = false;
    RoutineHandle currentAnimationWindow;
    RoutineHandle currentAnimationCanvas;
    RoutineHandle currentAnimationWindowDisappear;
    RoutineHandle tableInterfaceCoroutine;
    RoutineHandle buttonInterfaceCoroutine;
    /// What the book's coming and its hiding have started.
    std::vector<RoutineHandle> motion;
    /// The book holds one block of the map's camera.
    bool holdsCamera = false;
    /// The book is going for good: closed, or left for a story.
    bool isLeaving = false;
    /// None when no switch runs.
    RoutineHandle switchCoroutine;
    /// The page whose tab is on: the shown one, or the one a running switch goes to.
    int tabOn = 0;
    bool blockInterface = false;
    bool isChangingToNewDay = false;
    Ref<LuaController> runner;
    Vec2 backButtonStartPosition{0.0f};
    Vec2 insetsRectStartPosition{0.0f};
    /// Where the template puts the book and its cross, low on the screen.
    Vec2 backButtonTemplatePosition{0.0f};
    Vec2 insetsRectTemplatePosition{0.0f};

public:
    /// The book and the map's play button never meet: the button stays in view beside the book where the screen has room
    /// for the book above it, between it and the counters, and the book rises so far; elsewhere the play button slides
    /// away with the task button while the book is open. Says whether the play button stays.
    bool PlaceClearOfPlayButton();
    /// What the counters at the top of the screen take of its height, in the canvas's units.
    float topClearance = 170.0f;
    /// The least gap between the book and the play button.
    float playButtonGap = 24.0f;

private:
    bool keepsPlayButton = false;
};

}
