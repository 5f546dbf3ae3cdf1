#pragma once

#include "boot/loading/LoadingScreen.h"

namespace engine
{
class Animation;
}

namespace game
{
/// A small animation that shows what a special gem does.
class LoadingTutorialController final : public Component
{
public:
    static void Describe(Description<LoadingTutorialController>& d);

    void PlayMain() { PlayAnimation(nameMainAnimation); }
    void PlayIdle() { PlayAnimation(nameIdleAnimation); }

private:
    void PlayAnimation(const std::string& name);

    Ref<Animation> animationController;
    std::string nameMainAnimation;
    std::string nameIdleAnimation;
};

/// The ordinary cover between two scenes. On the way to all but the first levels it shows a tutorial.
class LoadingScreenNonProgress final : public LoadingScreen
{
public:
    static void Describe(Description<LoadingScreenNonProgress>& d);
    void OnWake() override { CheckAndCreateTutorial(); }

    Routine Appear() override;
    Routine Disappear() override;
    void IdleTutorial();

private:
    void CheckAndCreateTutorial();

    Ref<LoadingTutorialController> tutorial;
    /// The picture that a tutorial takes the place of.
    Ref<SceneObject> emblem;
};
}
