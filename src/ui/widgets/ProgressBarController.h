#pragma once

#include "core/Game.h"

namespace game
{
/// A percent bar: a line whose right edge moves between two offsets, with a label and sparkles while it grows.
class ProgressBarController : public Component
{
public:
    static void Describe(Description<ProgressBarController>& d);
    void OnWake() override;

    /// The whole percents, followed by "%".
    static std::string GetProgressString(float progress);

    /// The percent at which the line stands.
    float progress() const;
    float length() const { return maxRightOffset - offsetRight; }
    virtual void SetProgress(float percent);
    /// Grows from where the last run stopped. It doesn't stop a run that is still going.
    void LaunchProgressAnimation(float count, bool isFinishProgress);
    /// A run launched last has not yet come to its end.
    bool growing() const { return lastRun.IsRunning(); }
    void DeactivateParticleSystem();

    float progressCount = 0.0f;
    float timeAnimation = 1.4f;

protected:
    virtual void SetBarText();
    virtual Routine DisappearParticleSystem(float time, Ref<ParticleSystem> particleSystem);
    virtual void SetFillPartProgress(float /*percent*/) {}
    /// A run waits for it before it begins to grow.
    virtual Routine AdditionalWait() { return Routine::Done(); }
    /// Once in each run that fills the bar.
    virtual void AfterProgressbarCompleted() {}
    virtual void FinishProgressActions() {}

    Ref<Text> text;
    Ref<RectTransform> progressLine;
    std::string constText;
    /// How far the line's right edge stays from its anchor when the bar is full, and when it is empty.
    float offsetRight = 0.0f;
    float maxRightOffset = 0.0f;
    Ref<ParticleSystem> progressParticle;
    Ref<Image> fillPart;
    float maxWidth = 1118.0f;
    bool withAnimation = false;
    Ref<Camera> mainCamera;

private:
    RoutineHandle lastRun;
    Routine Progress(float finishProgressCount, bool isFinishProgress);
    Routine Grow(float start, float finish);
    void ShowCount();
    void SetProgresBarParticleSystem(int percent);
};
}
