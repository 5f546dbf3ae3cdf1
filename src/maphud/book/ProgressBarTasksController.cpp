/*
 * Gives the shared progress bar its task-book behaviour: a rounded percentage, a fill moved by
 * position, and a sound and particle burst for completion. The bar also waits on the book's own
 * loaded state, so the two are tied through the parent reference.
 */
#include "maphud/book/ProgressBarTasksController.h"

#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "maphud/book/MenuTasksController.h"
#include "sound/SoundManager.h"

#include <cmath>

namespace game
{

void ProgressBarTasksController::Describe(Description<ProgressBarTasksController>& d)
{
    d.Inherit<ProgressBarController>();
    d.Field("empty", &ProgressBarTasksController::empty);
    d.Field("chestParticle", &ProgressBarTasksController::chestParticle);
    d.Field("parentElement", &ProgressBarTasksController::parentElement);
}

void ProgressBarTasksController::SetBarText()
{
    // Rounds to the nearest whole number, so 99.5 already reads as 100.
    if (text)
        text->text = std::to_string(static_cast<int>(std::lround(progress()))) + " % ";
}

void ProgressBarTasksController::SetFillPartProgress(float value)
{
    if (!fillPart)
        return;
    const auto rect = fillPart->GetComponent<RectTransform>();
    if (!rect)
        return;
    // With a maxWidth of 1118, a value of 50 gives 559 - 60 = 499; a value of 5 gives 55.9 - 60,
    // which is held at 0.
    rect->SetAnchoredPosition({std::max(0.0f, value / 100.0f * maxWidth - fillPartInset), rect->anchoredPosition().y});
}

Routine ProgressBarTasksController::AdditionalWait()
{
    // Without a parent the wait ends at once.
    co_await Until([this] { return !parentElement || parentElement->IsLoad(); });
}

void ProgressBarTasksController::AfterProgressbarCompleted()
{
    SoundManager::instance()->PlayUiProgressbarComplete();
}

void ProgressBarTasksController::FinishProgressActions()
{
    if (chestParticle)
        chestParticle->Emit(chestParticles);
}

}

template class engine::Registered<game::ProgressBarTasksController>;
