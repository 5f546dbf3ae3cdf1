#pragma once

#include "core/Game.h"

namespace game
{

/// Flies an interface element, such as a copy of a bonus icon, to its counter along a curve that bows to the left.
class MoveAnimationController final : public Component
{
public:
    enum class EasingType
    {
        SmoothLerp
    };

    static void Describe(Description<MoveAnimationController>& d);
    void OnWake() override;

    /// To an anchored position; with `shouldDisappear` it shrinks to half its size and fades on the way.
    Routine MoveToPosition(Vec3 targetPosition, bool shouldDisappear);

    EasingType easing = EasingType::SmoothLerp;
    float moveDuration = 1;
    /// How far the curve's control point lies beside the straight line.
    float middlePointDistance = 3;

private:
    Ref<RectTransform> rectTransform;
    Ref<Image> image;
};

}
