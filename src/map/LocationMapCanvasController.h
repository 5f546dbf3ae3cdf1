#pragma once

#include "map/LocationCanvasController.h"

namespace game
{
class IBlackLines;
class IBlackOut;

/// A canvas of the map that holds the camera still while it dims. The button canvas also hosts the letterbox and the black-out.
class LocationMapCanvasController final : public LocationCanvasController
{
public:
    static void Describe(Description<LocationMapCanvasController>& d);
    void OnStart() override;

    void Launch(float time) override;
    Routine Appear(float time) override;
    Routine DisappearCoroutine(float time) override;

    // Each does nothing, and answers with nothing, on another canvas or when the content lacks the template.
    void BlackLinesAppear();
    void BlackLinesDisappear();
    RoutineHandle BlackOutAppear(const Ref<SceneObject>& master, float duration);
    RoutineHandle ShowBlackOutText(const std::string& textTag, float duration);
    RoutineHandle BlackOutDisappear(const Ref<SceneObject>& master, float duration);

    Ref<IBlackLines> CreateBlackLines();
    Ref<IBlackOut> CreateBlackOut();

private:
    bool isButtonCanvas = false;
    std::string blackLinesObjectName;
    std::string blackOutObjectName;

    Ref<IBlackLines> blackLines;
    Ref<IBlackOut> blackOut;
    Ref<RectTransform> rect;
    RoutineHandle currentAnimation;
};

}
