#pragma once

#include "ui/widgets/ProgressBarController.h"

namespace game
{
class MenuTasksController;

/// The day's progress bar in the task book, with a small chest at its end that bursts when it fills.
class ProgressBarTasksController final : public ProgressBarController
{
public:
    static void Describe(Description<ProgressBarTasksController>& d);

    static constexpr float barWidth = 1118.0f;
    /// The bright part stops short of the bar's end by this much.
    static constexpr float fillPartInset = 60.0f;
    static constexpr int chestParticles = 25;

protected:
    /// The whole percents, followed by " % ".
    void SetBarText() override;
    void SetFillPartProgress(float value) override;
    /// Until the book has appeared.
    Routine AdditionalWait() override;
    void AfterProgressbarCompleted() override;
    void FinishProgressActions() override;

private:
    Ref<Image> empty;
    Ref<ParticleSystem> chestParticle;
    Ref<MenuTasksController> parentElement;
};

}
