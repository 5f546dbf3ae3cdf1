/*
 * Moves an interface element from its present anchored position to a target along a bent path, one
 * step a frame, and can shrink and fade it on the way. OnWake fetches the components that
 * MoveToPosition works on, so it has to run first; without a RectTransform the routine ends at
 * once, while a missing Image only leaves out the fading.
 */
#include "core/tween/MoveAnimationController.h"

#include "core/geometry/Functions.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"

namespace game
{

void MoveAnimationController::Describe(Description<MoveAnimationController>& d)
{
    d.Field("easing", &MoveAnimationController::easing);
    d.Field("moveDuration", &MoveAnimationController::moveDuration);
    d.Field("middlePointDistance", &MoveAnimationController::middlePointDistance);
}

void MoveAnimationController::OnWake()
{
    rectTransform = GetComponent<RectTransform>();
    image = GetComponent<Image>();
}

Routine MoveAnimationController::MoveToPosition(Vec3 targetPosition, bool shouldDisappear)
{
    constexpr float endSizeShare = 0.5f;
    constexpr float endAlpha = 0.15f;
    if (!rectTransform)
        co_return;

    const Vec3 start(rectTransform->anchoredPosition(), 0);
    // Size and alpha are blended from these starting values rather than from the current ones, so
    // the shrinking doesn't compound from frame to frame.
    const Vec2 startSize = rectTransform->sizeDelta();
    const float startAlpha = image ? image->color.a : 1;
    const Vec3 way = targetPosition - start;
    // (-y, x) is the way turned a quarter to the left. From (0, 0) to (10, 0) with a distance of
    // 3, the control point is (5, 3).
    const Vec3 middle = start + way * 0.5f + Normalized(Vec3(-way.y, way.x, 0)) * middlePointDistance;

    // The element is tested on each pass because the routine is suspended between frames, and the
    // reference may be empty when it resumes.
    for (float timeSinceStart = 0; rectTransform && timeSinceStart <= moveDuration; timeSinceStart += Time::Delta())
    {
        // A duration of 0 still gets one pass, as 0 <= 0, and uses 1 here instead of dividing 0 by
        // 0.
        const float progress = Functions::SmoothLerp(moveDuration > 0 ? Clamp01(timeSinceStart / moveDuration) : 1);
        rectTransform->SetAnchoredPosition(Vec2(Functions::CalculateBezierPoint(progress, start, middle, targetPosition)));
        if (shouldDisappear)
            rectTransform->SetSizeDelta(Lerp(startSize, startSize * endSizeShare, progress));
        if (shouldDisappear && image)
            image->color.a = Lerp(startAlpha, endAlpha, progress);
        co_await NextFrame();
    }
}

}

template class engine::Registered<game::MoveAnimationController>;
