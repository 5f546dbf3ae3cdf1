#pragma once

#include "core/Game.h"

namespace game
{

/// The arrow with which a highlight points at what it lights.
class TutorialArrowController : public Component
{
public:
    virtual Routine SetArrowVisibilityWithAnim(bool isVisible, float time) = 0;
    virtual void SetArrowVisibility(bool isVisible) = 0;
};

/// An arrow on a canvas.
class TutorialArrowControllerRectTransformController final : public TutorialArrowController
{
public:
    static void Describe(Description<TutorialArrowControllerRectTransformController>& d);
    Routine SetArrowVisibilityWithAnim(bool isVisible, float time) override;
    void SetArrowVisibility(bool isVisible) override;

private:
    Ref<CanvasGroup> canvasGroup;
};

/// An arrow over the board.
class TutorialArrowControllerTransformController final : public TutorialArrowController
{
public:
    static void Describe(Description<TutorialArrowControllerTransformController>& d);
    /// Ends as soon as the fade has started.
    Routine SetArrowVisibilityWithAnim(bool isVisible, float time) override;
    void SetArrowVisibility(bool isVisible) override;

private:
    Ref<SpriteRenderer> spriteRenderer;
    /// Keeps the backlight off an arrow that is drawn below it. May be empty.
    Ref<SpriteMask> spriteMask;
};

}
