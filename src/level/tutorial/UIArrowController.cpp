/*
 * Bounces an arrow beside a button of the map and, on a click, does that button's work. Init
 * derives the two ends of the bounce from the angle and may fade in a dark backdrop. OnUpdate then
 * swings the arrow between those ends until OnPointerClick passes the action to the map and
 * destroys the object.
 */
#include "level/tutorial/UIArrowController.h"

#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "map/LocationMapController.h"

#include <numbers>

namespace game
{

void UIArrowController::Describe(Description<UIArrowController>& d)
{
    d.Field("rotation", &UIArrowController::rotation);
    d.Field("startPosition", &UIArrowController::startPosition);
    d.Field("targetPosition", &UIArrowController::targetPosition);
    d.Field("startScale", &UIArrowController::startScale);
    d.Field("targetScale", &UIArrowController::targetScale);
    d.Field("rectArrow", &UIArrowController::rectArrow);
    d.Field("blackOut", &UIArrowController::blackOut);
    d.Field("action", &UIArrowController::action);
    d.Field("time", &UIArrowController::time);
    d.Field("blackColor", &UIArrowController::blackColor);
}

void UIArrowController::Init(const Ref<SceneObject>& parent, float degrees, bool appearBlackOut, std::string buttonAction)
{
    constexpr float blackOutSeconds = 0.5f;
    action = std::move(buttonAction);
    rotation = degrees;
    // The angle is compared exactly, so sideways arrows need precisely 90 or 270. At 90 the arrow
    // runs from x 100 to 120, at 270 from x -120 to -100, and otherwise from y 120 down to 100.
    const bool isSideways = rotation == 90.0f || rotation == 270.0f;
    startPosition = isSideways ? Vec2(rotation == 90.0f ? 100.0f : -120.0f, 0.0f) : Vec2(0.0f, 120.0f);
    targetPosition = startPosition + (isSideways ? Vec2(20.0f, 0.0f) : Vec2(0.0f, -20.0f));
    startScale = Vec2(1.0f);
    targetScale = isSideways ? Vec2(1.0f, 1.1f) : Vec2(1.1f, 1.0f);
    t = 0.0f;

    Owner().SetParent(parent, SceneObject::Keep::Local);
    rectArrow->Owner().SetLocalEuler({0.0f, 0.0f, rotation});
    rectArrow->SetAnchoredPosition(startPosition);
    blackOut->Owner().SetActive(appearBlackOut);
    if (appearBlackOut)
        StartCoroutine(Appear(blackOutSeconds));
}

Routine UIArrowController::Appear(float seconds)
{
    blackOut->color = blackColor;
    return CommonOperations::ChangeAlpha(blackOut, 0.0f, blackColor.a, seconds);
}

void UIArrowController::OnUpdate()
{
    if (t >= time)
        t = 0.0f;
    // Half a sine wave per period: with time 0.65, t 0.325 gives phase 1 and both ends give 0, so
    // the restart does not jump. The division needs time above zero.
    const float phase = std::clamp(std::sin(std::numbers::pi_v<float> * t / time), 0.0f, 1.0f);
    rectArrow->SetAnchoredPosition(glm::mix(startPosition, targetPosition, phase));
    rectArrow->Owner().SetLocalScale(Vec3(glm::mix(startScale, targetScale, phase), 1.0f));
    t += Time::Delta();
}

void UIArrowController::OnPointerClick(const PointerEventData& /*event*/)
{
    if (const auto map = FindComponent<LocationMapController>())
    {
        if (action == "PlayButton")
            map->ClickButtonLoadLevelWindow();
        else if (action == "TaskButton")
            map->Owner().SendMessage("RunTaskWindow");
    }
    // The arrow goes after one click, even if no map was found or the action matched neither name.
    Destroy(OwnerRef());
}

}

template class engine::Registered<game::UIArrowController>;
