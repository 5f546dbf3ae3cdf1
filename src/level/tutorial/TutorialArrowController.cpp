/*
 * Shows and hides a tutorial arrow, either through the alpha of a canvas group or through the
 * colour of a sprite with an optional mask. Both kinds offer an instant switch and a fade behind
 * one interface.
 */
#include "level/tutorial/TutorialArrowController.h"

#include "core/tween/CommonOperations.h"
#include "engine/animation/Tween.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"

namespace game
{

void TutorialArrowControllerRectTransformController::Describe(Description<TutorialArrowControllerRectTransformController>& d)
{
    d.Field("canvasGroup", &TutorialArrowControllerRectTransformController::canvasGroup);
}

Routine TutorialArrowControllerRectTransformController::SetArrowVisibilityWithAnim(bool isVisible, float time)
{
    // Starts from the present alpha, so a fade that reverses a half-finished one does not jump.
    return CommonOperations::ChangeAlpha(canvasGroup, canvasGroup->alpha, isVisible ? 1.0f : 0.0f, time);
}

void TutorialArrowControllerRectTransformController::SetArrowVisibility(bool isVisible)
{
    canvasGroup->alpha = isVisible ? 1.0f : 0.0f;
}

void TutorialArrowControllerTransformController::Describe(Description<TutorialArrowControllerTransformController>& d)
{
    d.Field("spriteRenderer", &TutorialArrowControllerTransformController::spriteRenderer);
    d.Field("spriteMask", &TutorialArrowControllerTransformController::spriteMask);
}

Routine TutorialArrowControllerTransformController::SetArrowVisibilityWithAnim(bool isVisible, float time)
{
    // The mask is only on or off, so it switches at the start of the fade in both directions.
    if (spriteMask)
        spriteMask->SetEnabled(isVisible);
    Tween::Fade(spriteRenderer, isVisible ? 1.0f : 0.0f, time);
    co_return;
}

void TutorialArrowControllerTransformController::SetArrowVisibility(bool isVisible)
{
    if (spriteMask)
        spriteMask->SetEnabled(isVisible);
    // Replaces the whole colour, so an earlier tint gives way to white.
    spriteRenderer->color = {1.0f, 1.0f, 1.0f, isVisible ? 1.0f : 0.0f};
}

}

template class engine::Registered<game::TutorialArrowControllerRectTransformController>;
template class engine::Registered<game::TutorialArrowControllerTransformController>;
