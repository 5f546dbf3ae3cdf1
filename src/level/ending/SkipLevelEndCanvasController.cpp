/*
 * Fades an overlay in over the level's ending and turns a short tap on it into the action handed
 * to Launch. OnUpdate polls the mouse, pairs a press with its release, and passes a tap through
 * OnClick to Click, which runs the action and destroys the object a frame later. Two flags steer
 * this: isActive lets touches in, while isVisible tells how the last completed fade ended. Both
 * directions of fading share one coroutine handle, so each new fade stops the old one first.
 */
#include "level/ending/SkipLevelEndCanvasController.h"

#include "boot/loading/NavigationController.h"
#include "core/log/Logger.h"
#include "core/tween/CommonOperations.h"
#include "debug/replay/TurnsRecorderController.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "level/ending/EndingCanvas.h"
#include "level/scene/SceneController.h"
#include "locale/LocaleController.h"

namespace game
{
namespace
{

constexpr float overlayFadeSeconds = 0.5f;
/// In world units; a longer way from press to release is a drag.
constexpr float longestTap = 3.0f;

}

bool SkipLevelEndCanvasController::CanBeAppeared(LevelType levelType, int level)
{
    // Only the narrative levels 1 to 6 are refused: 7 passes, and so does a number of zero or
    // below, or any level of another type.
    return levelType != LevelType::Narrative || level <= 0 || level > levelAvailableFrom;
}

void SkipLevelEndCanvasController::OnWake()
{
    LocaleController::instance().InitAllLabels(OwnerRef());
    if (const auto canvas = GetComponent<Canvas>())
        PlaceOverLevel(*canvas, 2);
}

void SkipLevelEndCanvasController::Launch(std::function<void()> action)
{
    touchAction = std::move(action);
    Appear();
}

TrackedCoroutine SkipLevelEndCanvasController::Appear()
{
    StopFading();
    // isVisible changes only when a fade completes, so a call in the middle of fading in starts
    // again from zero alpha. Nothing in this class sets isActive back to true, so an overlay that
    // was dismissed does not come back.
    if (isActive && !isVisible)
        fadingCoroutine = StartCoroutine(Fading(true), "Fading, Appear");
    return fadingCoroutine;
}

TrackedCoroutine SkipLevelEndCanvasController::Disappear()
{
    // One that is still fading in goes too: it would otherwise stay half seen, and take the next screen's taps.
    StopFading();
    if (std::exchange(isActive, false))
        fadingCoroutine = StartCoroutine(Fading(false), "Fading, Disappear");
    return fadingCoroutine;
}

void SkipLevelEndCanvasController::Disactive()
{
    StopFading();
    GetOrCreateCanvasGroup()->alpha = 0.0f;
    isVisible = isActive = false;
}

void SkipLevelEndCanvasController::StopFading()
{
    // The field is emptied as its coroutine is stopped, so it does not keep a handle to a stopped
    // fade.
    StopCoroutine(std::exchange(fadingCoroutine, {}));
}

Ref<CanvasGroup> SkipLevelEndCanvasController::GetOrCreateCanvasGroup()
{
    auto group = GetComponent<CanvasGroup>();
    if (!group)
    {
        Logger::LogError("Can't find CanvasGroup On SkipLevelEndCanvas!");
        group = Owner().AddComponent<CanvasGroup>();
        // The substitute group stays out of the interface's raycasts. Taps still work, because
        // OnUpdate reads them from Input directly.
        group->blocksRaycasts = group->interactable = false;
    }
    if (NavigationController::forceHideInterface)
        group->alpha = 0.0f;
    return group;
}

Routine SkipLevelEndCanvasController::Fading(bool toVisible)
{
    const auto group = GetOrCreateCanvasGroup();
    // Fading out starts from the current alpha, so an overlay caught at 0.4 goes from 0.4 to 0
    // without a jump. With the interface hidden the tween is skipped, yet isVisible is still
    // updated.
    if (!NavigationController::forceHideInterface)
        co_await CommonOperations::ChangeAlpha(group, toVisible ? 0.0f : group->alpha, toVisible ? 1.0f : 0.0f,
                                               overlayFadeSeconds);
    isVisible = toVisible;
}

void SkipLevelEndCanvasController::OnUpdate()
{
    if (SceneController::fastClose)
        OnClick();
    if (Input::GetMouseButtonDown())
        OnPointerDown();
    if (Input::GetMouseButtonUp())
        OnPointerUp();
    // This comes after the release has been handled: by then the button is already up, and
    // clearing the position earlier would lose the start of the tap.
    if (!Input::GetMouseButton())
        lastTouchPosition.reset();
}

void SkipLevelEndCanvasController::OnPointerDown()
{
    if (isActive && !lastTouchPosition)
        lastTouchPosition = Input::mousePosition();
}

void SkipLevelEndCanvasController::OnPointerUp()
{
    if (!isActive || !lastTouchPosition)
        return;
    const auto camera = Camera::main();
    // Both points are converted before measuring, so the limit depends on what the camera shows
    // and not on the pixel count. A way of exactly 3 units is still a tap.
    if (glm::distance(camera->ScreenToWorldPoint(*lastTouchPosition), camera->ScreenToWorldPoint(Input::mousePosition())) <=
        longestTap)
        OnClick();
}

void SkipLevelEndCanvasController::OnClick()
{
    if (!touchAction)
    {
        Logger::LogError("SkipLevelEndCanvas hasn't actions!");
        return;
    }
    Logger::Log("SkipLevelEndCanvas has been clicked");
    if (const auto recorder = TurnsRecorderController::instance())
        recorder->AddTurnRecord(std::make_shared<SkipLevelEndClickTurn>());
    StartCoroutine(Click());
}

Routine SkipLevelEndCanvasController::Click()
{
    // Cleared before the action runs, so touches are refused during it and in the frame that
    // remains until the object is destroyed.
    isActive = false;
    touchAction();
    StopFading();
    co_await NextFrame();
    Destroy(OwnerRef());
}

}

template class engine::Registered<game::SkipLevelEndCanvasController>;
