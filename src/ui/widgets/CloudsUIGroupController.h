#pragma once

#include "core/Game.h"

namespace engine
{
class Animation;
}

namespace game
{

/// A decorative cloud, which drifts once along its clip.
class CloudUIAnimationController final : public Component
{
public:
    static void Describe(Description<CloudUIAnimationController>& d);

    void SetVisible(bool visible);
    void Play();
    void Stop();
    bool isPlaying() const;

private:
    Ref<Animation> animationController;
    Ref<CanvasGroup> canvasGroup;
};

/// A line of clouds that set off one after another, over and over.
class CloudsUIController final : public Component
{
public:
    static void Describe(Description<CloudsUIController>& d);

    /// Takes the clouds below it and makes those that are missing.
    void Init();
    void Launch();
    void StopImmediately();
    /// The clouds that are on their way finish it.
    void StopSmooth();

private:
    Routine Playing();

    Ref<CloudUIAnimationController> cloudPrefab;
    int countClouds = 2;
    float timeBetweenClouds = 1.5f;

    std::vector<Ref<CloudUIAnimationController>> clouds;
    RoutineHandle playingCoroutine;
};

/// The lines of clouds behind one window or panel.
class CloudsUIGroupController final : public Component
{
public:
    static void Describe(Description<CloudsUIGroupController>& d);

    void Init() { Tell(&CloudsUIController::Init); }
    void Launch() { Tell(&CloudsUIController::Launch); }
    void StopImmediately() { Tell(&CloudsUIController::StopImmediately); }
    void StopSmooth() { Tell(&CloudsUIController::StopSmooth); }

private:
    void Tell(void (CloudsUIController::*operation)());

    std::vector<Ref<CloudsUIController>> clouds;
};

} // namespace game
