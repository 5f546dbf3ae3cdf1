#pragma once

#include "ui/system/BarController.h"

namespace engine
{
class Animation;
}

namespace game
{

/// The banner of a won level. It appears, idles and goes; a tap sends it away at any moment.
class CompleteBarFogController final : public BarController
{
public:
    enum class Phase
    {
        Appear,
        Idle,
        Disappear
    };

    static void Describe(Description<CompleteBarFogController>& d);

    void Launch() override;
    void OnUpdate() override;

private:
    Routine StartActions();
    Routine StartDisappearAndDestruct();
    Routine StartAnimation(Phase phase, std::string clip, float leastSeconds);

    Ref<Animation> animationController;
    /// The shortest idle phase without a tap.
    float compulsoryTime = 0.0f;
    Phase currentPhase = Phase::Appear;
    RoutineHandle actionsCoroutineInstance;
};

}
