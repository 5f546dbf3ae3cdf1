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
    /// Moves the card down onto the edge below the row that it cuts into, so that no strip of that row shows under it;
    /// unless it would hide one of the `lit` cells or cut into a row at its top instead. Cells are given by their world
    /// bounds.
    void EndOnRowEdge(const std::vector<Rect>& cells, const std::vector<Rect>& lit);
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
