#pragma once

#include "ui/system/WindowBase.h"

namespace game
{

/// The base of screens that animate themselves, over a backdrop if they wish. In its first frame it closes the windows.
/// Init shows it; only Launch also lists it as open.
class ViewController : public StackedWindowBase<ViewController>
{
public:
    static void Describe(Description<ViewController>& d);
    void OnStart() override;

    virtual void Init();
    std::vector<RoutineHandle> ActiveCoroutines() const override { return {currentAnimation}; }
    void Launch() override;
    /// A view stays where it is while another entity hides the rest.
    void Hide() override {}
    void CloseBySystem() override;
    void CloseByUser() override;

    virtual bool isPlayButton() const { return true; }
    virtual bool isTaskButton() const { return true; }

protected:
    virtual void BlockCamera() { SetMapCameraBlocked(true); }
    virtual void UnblockCamera() { SetMapCameraBlocked(false); }
    virtual Routine AppearCanvas() { return FadeBackdropIn(targetAlphaColor); }
    virtual Routine DisappearCanvas() { return FadeBackdropOut(); }
    /// Closes the view, once however often it is started.
    virtual Routine Destroying();

    /// The pointer or Escape was released in this frame.
    static bool IsDismissed();

    bool appearCanvas = false;
    bool blockCamera = false;
    float targetAlphaColor = 0.8f;
    RoutineHandle currentAnimation;
    /// Close requests count from here on.
    bool isInitialize = false;
    bool isClosing = false;

private:
    void RequestClose();

    bool isCloseRequested = false;
};

/// A view that a tap or Escape closes: it sets its animator's "isFinish", and goes when the exit has set "isDisappear".
class ViewAnimatorController : public ViewController
{
public:
    static void Describe(Description<ViewAnimatorController>& d);
    void OnUpdate() override;
    void Click();

protected:
    Routine Disappear();

    Ref<Animator> animator;
    bool isClicked = false;

private:
    /// For the last event of the exit's clip.
    void ReportDisappeared();
};

}
