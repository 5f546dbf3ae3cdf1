#pragma once

#include "ui/system/WindowBase.h"

namespace game
{

/// The base of a level's banners. One counts as open while it shows, but runs its course whatever the manager asks.
class BarController : public StackedWindowBase<BarController>
{
public:
    std::vector<RoutineHandle> ActiveCoroutines() const override { return {}; }
    void Launch() override {}
    void Hide() override {}
    void CloseBySystem() override {}
    void CloseByUser() override {}

protected:
    bool mouseClicked = false;
};

/// A banner that comes in, stays for a moment or until a tap, and goes.
class EndBarController : public BarController
{
public:
    static void Describe(Description<EndBarController>& d);
    void OnWake() override { InitCanvas(); }
    void OnUpdate() override;
    void Launch() override;

protected:
    virtual Routine LaunchCoroutine();
    virtual Routine Appear();
    virtual Routine AppearCanvas();
    virtual Routine AppearBar() { return PlayClip("Appearance"); }
    virtual Routine WaitingBeforeDisappearance();
    virtual Routine Disappear();
    virtual Routine DisappearCanvas();
    virtual Routine DisappearBar() { return PlayClip("Disappearance"); }

    void InitCanvas();
    Routine PlayClip(std::string name);

    /// The banner itself, with the two clips.
    Ref<SceneObject> barTransform;
    /// It has appeared, and taps count.
    bool isReady = false;
    float timeCanvasAnimation = 0.6f;
    float canvasAlpha = 0.45f;
    float timeLiving = 1.0f;
};

}
