#pragma once

#include "core/Game.h"
#include "engine/ui/PointerEvents.h"

namespace game
{

/// Bounces beside a button of the map, and does what that button does when it is tapped.
class UIArrowController final : public Component, public PressHandler
{
public:
    static void Describe(Description<UIArrowController>& d);
    void OnUpdate() override;
    void OnPointerClick(const PointerEventData& event) override;

    /// `buttonAction` is "PlayButton" or "TaskButton".
    void Init(const Ref<SceneObject>& parent, float degrees, bool appearBlackOut, std::string buttonAction);
    Routine Appear(float seconds);

private:
    float rotation = 0.0f;
    Vec2 startPosition{0.0f};
    Vec2 targetPosition{0.0f};
    Vec2 startScale{1.0f};
    Vec2 targetScale{1.0f};
    Ref<RectTransform> rectArrow;
    Ref<Image> blackOut;
    std::string action;
    /// Seconds into the bounce, and its period.
    float t = 0.0f;
    float time = 0.65f;
    Color blackColor{0.0f, 0.0f, 0.0f, 0.4f};
};

}
