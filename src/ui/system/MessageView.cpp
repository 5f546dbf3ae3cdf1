/*
 * Shows one message and sends it away on the first released tap or Escape, through the closing
 * sequence inherited from ViewController. LaunchMessageView passes the text to Init, which fills
 * the label and lets clicks count; OnUpdate then polls the input and Click starts Destroying. The
 * second class plays two clips by name, and its two flags let a tap count only between the end of
 * the first and the start of the second.
 */
#include "ui/system/MessageView.h"

#include "core/tween/AnimatorFunctions.h"
#include "core/tween/CommonOperations.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game
{

void WindowManager::LaunchMessageView(const std::string& text)
{
    Open<MessageView>("MessageView", [text](MessageView& view) { view.Init(text); });
}

void MessageView::Describe(Description<MessageView>& d)
{
    d.Inherit<ViewController>();
    d.Field("group", &MessageView::group);
    d.Field("textMessage", &MessageView::textMessage);
}

void MessageView::Init(const std::string& text)
{
    textMessage->text = text;
    Init();
}

void MessageView::OnUpdate()
{
    if (IsDismissed())
        Click();
}

void MessageView::Click()
{
    // isInitialize is tested first, so a tap before Init doesn't use up isClicked and a later one
    // still works.
    if (isInitialize && !std::exchange(isClicked, true))
        StartCoroutine(Destroying());
}

Routine MessageView::AppearWindow()
{
    StartCoroutine(CommonOperations::ChangeAlpha(group, 0.5f, 1.0f, time));
    // Five sizes need four durations: with time at 0.2 they take 0.2, 0.1, 0.1 and 0.05 seconds,
    // 0.45 in all.
    co_await CommonOperations::Scaling(OwnerRef(), {Vec3(0.5f), Vec3(1.1f), Vec3(0.99f), Vec3(1.005f), Vec3(1.0f)},
                                       {time, time / 2, time / 2, time / 4}, true);
}

Routine MessageView::DisappearWindow()
{
    StartCoroutine(CommonOperations::ChangeAlpha(group, 1.0f, 0.0f, time / 2));
    co_await CommonOperations::Scaling(OwnerRef(), 1.0f, 0.5f, time / 2, true);
}

void ViewMessageController::Describe(Description<ViewMessageController>& d)
{
    d.Field("animationController", &ViewMessageController::animationController);
}

void ViewMessageController::OnUpdate()
{
    if (isAppeared && !isFinished && Input::GetMouseButtonUp())
        PlayDisappear();
}

Routine ViewMessageController::AppearCoroutine()
{
    co_await AnimatorFunctions::PlayToEnd(animationController, "Appearance");
    isAppeared = true;
}

Routine ViewMessageController::DisappearCoroutine()
{
    // Set before the clip plays, so that taps during it don't start it again.
    isFinished = true;
    co_await AnimatorFunctions::PlayToEnd(animationController, "Disappearance");
}

}

template class engine::Registered<game::MessageView>;
template class engine::Registered<game::ViewMessageController>;
