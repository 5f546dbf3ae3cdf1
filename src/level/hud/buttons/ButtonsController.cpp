/*
 * Opens and folds the panels behind the settings button and restyles that button while it is
 * pressed. Clicks, long taps and taps elsewhere change `isOpen` first and then start `Clicked`,
 * the one coroutine that animates a panel towards that flag. `isOpening` keeps a second animation
 * from starting, so a change made meanwhile is settled when the running one ends. `isDebug` picks
 * the panel and is lowered once that panel is closed.
 */
#include "level/hud/buttons/ButtonsController.h"

#include "core/geometry/Functions.h"
#include "core/tween/CommonOperations.h"
#include "debug/DebugMode.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/hud/buttons/ButtonController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "sound/SoundManager.h"
#include "ui/widgets/ButtonCustomController.h"

namespace game
{

namespace
{

constexpr Vec2 foldedPanelSize{127.0f, 140.0f};
constexpr float unfoldSeconds = 0.1f;
constexpr Vec3 buttonsSlide{5.0f, 0.0f, 0.0f};
constexpr Color pressedSettingsTint{0.6f, 0.6f, 0.6f, 1.0f};
constexpr Vec3 pressedSettingsScale{1.1f, 1.1f, 1.0f};

} // namespace

void ButtonsController::Describe(Description<ButtonsController>& d)
{
    d.Field("mainPanel", &ButtonsController::mainPanel);
    d.Field("debugPanel", &ButtonsController::debugPanel);
    d.Field("backSettings", &ButtonsController::backSettings);
    d.Field("settings", &ButtonsController::settings);
    d.Field("buttonCustom", &ButtonsController::buttonCustom);
    d.Operation("OnClick", &ButtonsController::OnClick);
    d.Operation("LongTap", &ButtonsController::LongTap);
    d.Operation("StatusPressed", &ButtonsController::StatusPressed);
    d.Operation("StatusFree", &ButtonsController::StatusFree);
}

void ButtonsController::OnStart()
{
    mainPanel->Owner().SetActive(false);
    debugPanel->Owner().SetActive(false);
}

void ButtonsController::OnLateUpdate()
{
    // The settings button toggles the panel by itself; closing it here as well would let the click
    // open it again.
    if (buttonCustom->isInside() || buttonCustom->isClicked())
        return;
    if (Input::GetMouseButtonDown())
        isPressedOutside = true;
    if (Input::GetMouseButtonUp() && std::exchange(isPressedOutside, false))
        HideOpened();
}

bool ButtonsController::CanBeClicked() const
{
    // Readiness is tested first because `Status()` may be empty where no level runs.
    return SceneController::IsReady() && !ButtonController::AreButtonsLocked() && !SceneController::Status()->isSuccess();
}

void ButtonsController::OnClick()
{
    if (!CanBeClicked())
        return;
    SoundManager::instance()->PlayButtonClick();
    isOpen = !isOpen;
    StartCoroutine(Clicked());
}

void ButtonsController::LongTap()
{
    if (!DebugMode::enabled() || !SceneController::IsReady() || isOpen)
        return;
    isOpen = isDebug = true;
    StartCoroutine(Clicked());
}

void ButtonsController::HideOpened()
{
    if (std::exchange(isOpen, false))
        StartCoroutine(Clicked());
}

Routine ButtonsController::Clicked()
{
    if (isOpening || ButtonController::AreButtonsLocked())
        co_return;

    isOpening = true;
    const bool isClosing = !isOpen;
    const Ref<RectTransform> panel = isDebug ? debugPanel : mainPanel;
    // Read while nothing animates the panel, which the `isOpening` guard ensures; a size taken
    // halfway would become the new full size.
    const Vec2 fullSize = panel->sizeDelta();
    panel->Owner().SetActive(true);

    // The last flag is inverted for `backSettings`, so it fades the opposite way to the pictures
    // in the panel.
    std::vector<TrackedCoroutine> parts{
        StartCoroutine(CommonOperations::Sizing(panel, foldedPanelSize, fullSize, unfoldSeconds, false, isClosing)),
        StartCoroutine(CommonOperations::ChangeAlpha(backSettings, 0.0f, 1.0f, unfoldSeconds, true, !isClosing))};
    for (const auto& button : panel->Owner().Children())
        if (const auto picture = button->GetComponent<Image>())
            parts.push_back(StartCoroutine(CommonOperations::ChangeAlpha(picture, 0.0f, 1.0f, unfoldSeconds, true, isClosing)));
    co_await CommonOperations::WaitCoroutines(std::move(parts));

    // Lowered before the restart below, which would otherwise return at once. The full size is put
    // back first too, as the new run reads it.
    isOpening = false;
    panel->SetSizeDelta(fullSize);
    // A second click may have overtaken the animation: whatever it showed, the panel ends as `isOpen` says.
    if (isOpen && isClosing)
        StartCoroutine(Clicked());
    else if (!isOpen)
    {
        // Also reached when a click 0.05 s into the 0.1 s unfolding has lowered `isOpen`: the
        // panel then disappears without folding.
        panel->Owner().SetActive(false);
        backSettings->color.a = 1.0f;
        isDebug = false;
    }
}

Routine ButtonsController::Hide(float time)
{
    // The slide is relative to the current place: from x = 2 it ends at x = 7, and another call
    // would add 5 more.
    const Vec3 start = Owner().Position();
    co_await CommonOperations::Moving(OwnerRef(), start, start + buttonsSlide, time);
}

void ButtonsController::StatusPressed()
{
    settings->color = pressedSettingsTint;
    backSettings->Owner().SetLocalScale(pressedSettingsScale);
}

void ButtonsController::StatusFree()
{
    settings->color = Functions::normalColor;
    backSettings->Owner().SetLocalScale(Vec3(1.0f));
}

} // namespace game

template class engine::Registered<game::ButtonsController>;
