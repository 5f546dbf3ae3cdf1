#pragma once

#include "cutscenes/CutsceneFrames.h"

#include <vector>

namespace game
{
class WindowNewTaskController;

/// The letterbox of a cutscene: two bars that grow in from the top and the bottom of the screen.
class BlackLineController final : public Component, public IBlackLines
{
public:
    static void Describe(Description<BlackLineController>& d);
    void OnStart() override;

    static constexpr float slideTime = 0.2f;

    void Appear() override { BlackLinesAppear(); }
    void Disappear() override { BlackLinesDisappear(); }
    void BlackLinesAppear();
    void BlackLinesDisappear();
    /// The new-task cards leave one after another before the bars go.
    void BlackLinesDisappear(std::vector<Ref<WindowNewTaskController>> tasks);
    Routine BlackLinesAppearCorotine(float time);
    Routine BlackLinesDisappearCorotine(float time);
    Routine BlackLinesDisappearCorotine(float time, std::vector<Ref<WindowNewTaskController>> tasks);

    Ref<Image> blackTop;
    Ref<Image> blackBottom;
    /// The letterbox goes once it has disappeared.
    bool isDestroy = true;
    /// The bars' size deltas: hidden, and shown.
    Vec2 startBlackLineVector{0.0f, 0.0f};
    Vec2 targetBlackTopLineVector{0.0f, 200.0f};
    Vec2 targetBlackBottomLineVector{0.0f, 250.0f};
};

}
