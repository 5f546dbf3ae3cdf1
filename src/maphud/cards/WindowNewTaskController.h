#pragma once

#include "core/Game.h"

namespace engine
{
class Animation;
}

namespace game
{
class MissionNode;

/// A new-task card that a dialog line announces: it shows the mission's name and icon, stays a while, and leaves.
class WindowNewTaskController final : public Component
{
public:
    static void Describe(Description<WindowNewTaskController>& d);

    /// Horizontal spacing of the cards shown together.
    static constexpr float cardSpacing = 400.0f;

    void OnWake() override;
    /// The card's place in a row of `together` cards, centred.
    static Vec2 PlaceInRow(int place, int together, float spacing = cardSpacing);

    void Launch(const MissionNode& taskNode, float timeWait);
    void Launch(int id, float timeWait);
    /// Takes its place among `count` cards and appears.
    void Show(int numb, int count);
    void StartTimer() { startTimer = true; }
    /// It leaves at its next frame.
    void Destroy() { isDisappear = true; }

    Routine Appear(float timeWait);
    Routine Disappear();
    Routine LoadIcon(AssetRef<Sprite> icon);
    Routine LoadIcon(int id);

    bool isAppear = false;
    bool isDisappear = false;
    bool startTimer = false;

    Ref<Text> text;
    Ref<Image> icon;
    /// Plays "ShowTask" and "HideTask".
    Ref<Animation> anim;

private:
    Ref<CanvasGroup> group;
    Ref<RectTransform> rect;
    float timeWait = 0.0f;
    float width = cardSpacing;
    int numb = 0;
    int count = 0;
};

}
