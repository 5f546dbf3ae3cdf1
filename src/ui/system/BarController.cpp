/*
 * Plays a banner from its entrance to its removal as one chain of coroutines. The bar's clip and
 * the backdrop's fade run side by side on the way in and on the way out, with a pause between
 * them. OnUpdate turns a tap into mouseClicked, which cuts that pause short.
 */
#include "ui/system/BarController.h"

#include "boot/loading/Controllers.h"
#include "boot/start/GameConfig.h"
#include "core/frame/Waits.h"
#include "core/tween/AnimatorFunctions.h"
#include "core/tween/CommonOperations.h"
#include "debug/replay/RecordedTurnInfo.h"
#include "debug/replay/ReplayableInput.h"
#include "debug/replay/TurnsRecorderController.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game
{

void EndBarController::Describe(Description<EndBarController>& d)
{
    d.Inherit<WindowBase>();
    d.Field("barTransform", &EndBarController::barTransform);
}

void EndBarController::InitCanvas()
{
    FindBackdrop();
    const auto surface = GetComponentInParent<Canvas>();
    if (!surface)
        return;
    surface->worldCamera = Controllers::mainCamera;
    surface->sortingLayer = GameConfig::instance()->Match3InterfaceSortingLayer;
    surface->sortingOrder = 1;
}

void EndBarController::OnUpdate()
{
    // Taps count only once Appear has set isReady, so an early one neither shortens the banner nor
    // enters the record of turns.
    if (!isReady || !ReplayableInput::GetMouseButtonUp())
        return;
    TurnsRecorderController::instance()->AddTurnRecord(std::make_shared<ClickTurn>());
    mouseClicked = true;
}

void EndBarController::Launch()
{
    StartCoroutine(LaunchCoroutine());
}

// The banner is on the list of open windows for its whole course and leaves it before it is
// destroyed. Destroying the root takes the whole hierarchy along, this component included, so it
// has to be the last step.
Routine EndBarController::LaunchCoroutine()
{
    AddToList(true);
    co_await Appear();
    co_await WaitingBeforeDisappearance();
    co_await Disappear();
    RemoveFromList(true);
    Destroy(Owner().Root());
}

Routine EndBarController::Appear()
{
    co_await CommonOperations::WaitCoroutines({StartCoroutine(AppearBar()), StartCoroutine(AppearCanvas())});
    // Reached when the slower of the two has ended: a clip of 1 second outlasts the fade of 0.6.
    isReady = true;
}

Routine EndBarController::WaitingBeforeDisappearance()
{
    // The time starts after the entrance. With the default values and clips no longer than the
    // fade, an untouched banner lasts about 0.6 + 1.0 + 0.6 = 2.2 seconds.
    co_await WaitForSecondsOrStatus(timeLiving, [this] { return mouseClicked; });
}

Routine EndBarController::Disappear()
{
    co_await CommonOperations::WaitCoroutines({StartCoroutine(DisappearBar()), StartCoroutine(DisappearCanvas())});
}

Routine EndBarController::AppearCanvas()
{
    if (canvas)
        co_await CommonOperations::ChangeAlpha(canvas, 0.0f, canvasAlpha, timeCanvasAnimation, false, false, 0, {},
                                               [this] { return mouseClicked; });
}

Routine EndBarController::DisappearCanvas()
{
    // No stop condition is passed here, unlike on the way in, so the tap that ended the pause does
    // not cut the fade out.
    if (canvas)
        co_await CommonOperations::ChangeAlpha(canvas, canvasAlpha, 0.0f, timeCanvasAnimation);
}

Routine EndBarController::PlayClip(std::string name)
{
    return AnimatorFunctions::PlayToEnd(barTransform ? barTransform->GetComponent<Animation>() : nullptr, std::move(name));
}

}

template class engine::Registered<game::EndBarController>;
