#pragma once

#include "ui/system/InteractionBehavior.h"
#include "ui/system/WindowBase.h"

namespace game
{

/// The base of full-screen panels: they make way for themselves as windows do, but only their backdrop is animated.
class SheetController : public StackedWindowBase<SheetController>
{
public:
    static void Describe(Description<SheetController>& d);

    virtual void Init();
    std::vector<RoutineHandle> ActiveCoroutines() const override { return {currentCanvasCoroutine}; }
    void Launch() override;
    /// A hidden sheet is gone for good.
    void Hide() override;
    void CloseBySystem() override;
    void CloseByUser() override;

    virtual bool isPlayButton() const { return true; }
    virtual bool isTaskButton() const { return true; }

    UIIntersectionEnum typeBehavior = UIIntersectionEnum::None;
    /// It has been expanded to show all that it has.
    bool disclosed = false;

protected:
    virtual void BlockCamera() { SetMapCameraBlocked(true); }
    virtual void UnblockCamera() { SetMapCameraBlocked(false); }
    virtual Routine AppearCanvas() { return FadeBackdropIn(targetAlphaColor); }
    virtual Routine DisappearCanvas() { return FadeBackdropOut(); }
    /// Closes the sheet, once however often it is started.
    virtual Routine Destroying();
    virtual Routine HideCoroutine();

    void AddBehavior() { interaction = InteractionBehavior::Create(typeBehavior); }
    void InitCanvas() { RaiseCanvas(); }
    Routine LaunchCoroutine();

    bool appearCanvas = false;
    bool blockCamera = false;
    float targetAlphaColor = 0.8f;
    RoutineHandle currentCanvasCoroutine;
    std::unique_ptr<InteractionBehavior> interaction;
    /// Close and hide requests count from here on.
    bool isInitialize = false;
    bool isClosing = false;

private:
    void RequestClose();
};

}
