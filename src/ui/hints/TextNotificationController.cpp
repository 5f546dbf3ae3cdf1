/*
 * Plays a one-line notification: the plate starts below its place, rises while it fades in, then
 * fades out. ShowNotification clears away the previous run, sets the text and starts the routine;
 * the localized form only looks up the label first.
 */
#include "ui/hints/TextNotificationController.h"

#include "core/frame/SingletonGoInstancer.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"

namespace game
{

void TextNotificationController::Describe(Description<TextNotificationController>& d)
{
    d.Field("Label", &TextNotificationController::Label);
    d.Field("LabelCanvasGroup", &TextNotificationController::LabelCanvasGroup);
    d.Field("MovingDuration", &TextNotificationController::MovingDuration);
    d.Field("FadingInDuration", &TextNotificationController::FadingInDuration);
    d.Field("FadingOutDuration", &TextNotificationController::FadingOutDuration);
}

Ref<TextNotificationController> TextNotificationController::instance()
{
    return SingletonGoInstancer<TextNotificationController>::Lasting(current, "Common/Prefabs/TextNotificationController");
}

void TextNotificationController::ShowNotification(const std::string& text, TextNotificationPosition position,
                                                  TextNotificationStartDirection startDirection)
{
    // Stops the last notification's routine and the separate rise it started; left running, they
    // would go on changing the same plate's position and alpha.
    StopAllCoroutines();
    // Hides the plate before the text changes, so the new line does not flash up at the old one's
    // opacity.
    LabelCanvasGroup->alpha = 0.0f;
    Label->text = text;
    StartCoroutine(StartNotification(GetStartAnchoredPosition(position, startDirection), GetTargetAnchoredPosition(position)));
}

void TextNotificationController::ShowNotificationLocalized(const std::string& localizationTag, TextNotificationPosition position,
                                                           TextNotificationStartDirection startDirection)
{
    ShowNotification(LocaleController::instance().GetLabel(localizationTag), position, startDirection);
}

Vec2 TextNotificationController::GetTargetAnchoredPosition(TextNotificationPosition)
{
    // The centre is the zero offset from the plate's anchors.
    return Vec2(0.0f);
}

Vec2 TextNotificationController::GetStartAnchoredPosition(TextNotificationPosition position, TextNotificationStartDirection) const
{
    // Starts half the plate's height lower: a plate 80 high begins at (0, -40) and rises to (0,
    // 0).
    return GetTargetAnchoredPosition(position) - Vec2(0.0f, LabelCanvasGroup->GetComponent<RectTransform>()->size().y / 2);
}

Routine TextNotificationController::StartNotification(Vec2 start, Vec2 target)
{
    const auto plate = LabelCanvasGroup->GetComponent<RectTransform>();
    plate->SetAnchoredPosition(start);
    // Started on its own rather than awaited, so that the rise and the fade-in run together.
    const RoutineHandle rise = StartCoroutine(CommonOperations::Moving(plate, start, target, MovingDuration, true));
    co_await CommonOperations::ChangeAlpha(LabelCanvasGroup, 0.0f, 1.0f, FadingInDuration);
    // The fade-out waits for the slower of the two. With 0.5 s of moving, 0.3 s of fading in and
    // 0.4 s of fading out, the whole takes 0.9 s.
    co_await rise;
    co_await CommonOperations::ChangeAlpha(LabelCanvasGroup, 1.0f, 0.0f, FadingOutDuration);
}

}

template class engine::Registered<game::TextNotificationController>;
