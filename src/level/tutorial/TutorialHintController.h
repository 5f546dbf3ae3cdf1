#pragma once

#include "core/Game.h"

namespace game
{

class GenerationController;
class Remark;

/// The bubble in which the witch explains a step of a tutorial.
class TutorialHintController final : public Component
{
public:
    /// The kind under which a level's generation controller keeps the tutorials' templates.
    static constexpr const char* templatesKind = "Training";

    static void Describe(Description<TutorialHintController>& d);
    /// Outside a level there is no generation controller, and the template comes straight from its bundle.
    static Ref<TutorialHintController> Instantiate(const Ref<GenerationController>& generationController);

    void Init(const Ref<Camera>& worldCamera, const std::string& sortingLayerName);
    void SetHintActive(bool isActive);
    void SetSortingOrder(int sortingOrder);
    /// With `addFieldOffset` the bubble is placed by the board, not by the screen.
    void SetDataToHint(const Remark& currentRemark, bool addFieldOffset);
    void SetTextToHintArea(const std::string& text);
    void PositionHintAreaByRemark(const Remark& currentRemark, bool addFieldOffset);
    Routine ShowingHintArea(float time, bool isOpen);

private:
    Ref<Canvas> canvas;
    Ref<RectTransform> hintRectTransform;
    Ref<CanvasGroup> hintCanvasGroup;
    Ref<Text> hintText;
    /// Asks for a tap.
    Ref<SceneObject> continueObj;
};

}
