/*
 * Runs the banner of a won level as one chain of coroutines: appear, idle, disappear, destroy.
 * LaunchCompleteBar opens the window, and Launch places it and starts the chain. OnUpdate may stop
 * that chain through its handle and start the closing part in its place. Both ways end in
 * StartDisappearAndDestruct, and currentPhase keeps a tap from starting it again once the banner
 * is leaving.
 */
#include "level/ending/CompleteBarFogController.h"

#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "level/ending/EndingCanvas.h"
#include "level/scene/SceneController.h"
#include "sound/SoundManager.h"

namespace game
{

void WindowManager::LaunchCompleteBar()
{
    SoundManager::instance()->PlayLevelSuccess();
    Open<CompleteBarFogController>("CompleteBarFog");
}

void CompleteBarFogController::Describe(Description<CompleteBarFogController>& d)
{
    d.Inherit<WindowBase>();
    d.Field("animationController", &CompleteBarFogController::animationController);
    d.Field("compulsoryTime", &CompleteBarFogController::compulsoryTime);
}

void CompleteBarFogController::Launch()
{
    PlaceOverLevel(*GetComponentInParent<Canvas>(), 1);
    AddToList(true);
    actionsCoroutineInstance = StartCoroutine(StartActions());
}

void CompleteBarFogController::OnUpdate()
{
    if (currentPhase == Phase::Disappear || !(Input::GetMouseButtonUp() || SceneController::fastClose))
        return;
    mouseClicked = true;
    // The running chain has to stop first, or it would later reach its own closing part and
    // destroy the window a second time.
    actionsCoroutineInstance.Stop();
    actionsCoroutineInstance = StartCoroutine(StartDisappearAndDestruct());
}

Routine CompleteBarFogController::StartActions()
{
    co_await StartAnimation(Phase::Appear, "CompleteBarDragonfly_start", 0.0f);
    co_await StartAnimation(Phase::Idle, "CompleteBarDragonfly_idle", compulsoryTime);
    co_await StartDisappearAndDestruct();
}

Routine CompleteBarFogController::StartDisappearAndDestruct()
{
    co_await StartAnimation(Phase::Disappear, "CompleteBarDragonfly_end", 0.0f);
    RemoveFromList(true);
    Destroy(Owner().Root());
}

// The clip's name comes by value, because the coroutine still compares it after the caller's
// string may be gone.
Routine CompleteBarFogController::StartAnimation(Phase phase, std::string clip, float leastSeconds)
{
    currentPhase = phase;
    animationController->Play(clip);
    // A phase lasts at least this long; a clip that is still playing afterwards is left to run
    // out.
    if (leastSeconds > 0.0f)
        co_await Seconds(leastSeconds);
    co_await While([&] { return animationController->IsPlaying(clip); });
}

}

template class engine::Registered<game::CompleteBarFogController>;
