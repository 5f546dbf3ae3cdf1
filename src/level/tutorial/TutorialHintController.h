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
    /// Lifts the bubble, witch and all, onto the highest edge between rows from which it hides none of the `lit` cells and
    /// cuts no cell, shrinking it a little where the room up to `ceiling` (a world height: the screen's top, or the bottom
    /// of a panel across it) is short; the rows above that edge it hides whole, from end to end. False, leaving it be,
    /// when no edge serves.
    bool RiseAboveRows(const std::vector<Rect>& cells, const std::vector<Rect>& lit, float ceiling);
    /// The world bounds of everything that the bubble draws, each part cut to the masks that it shows through, the
    /// card without its shadow.
    Rect Outline() const;
    Routine ShowingHintArea(float time, bool isOpen);

private:
    /// The card that holds the text.
    Ref<RectTransform> Card() const;
    /// Spaces the bubble's parts out sideways by `factor` and widens the card between them as much, and its text by
    /// `textFactor`, drawing nothing wider: with the bubble shrunk by the inverse, it keeps its width on the screen. 1 and
    /// 1 are the template's layout.
    void Spread(float factor, float textFactor);
    /// Spreads the bubble out until it hides all of the `cells` that it hides in part at its ends.
    void ReachOver(const std::vector<Rect>& cells);
    /// Lets the card reach `depth` further down, its text staying where it was. 0 is the template's card.
    void Deepen(float depth);

    Ref<Canvas> canvas;
    Ref<RectTransform> hintRectTransform;
    Ref<CanvasGroup> hintCanvasGroup;
    Ref<Text> hintText;
    /// Asks for a tap.
    Ref<SceneObject> continueObj;
    float spread = 1.0f;
    float textSpread = 1.0f;
    float deepened = 0.0f;
};

}
