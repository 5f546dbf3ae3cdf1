#pragma once

#include "core/frame/CustomSceneBehaviour.h"

#include <string>

namespace engine
{
class Animation;
}

namespace game
{
/// A big animated caption over the board. The queued forms wait for the running clip; the others cut it short.
class MatchLabelController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<MatchLabelController>& d);

    void Init();
    bool playing() const;
    /// The label is on its way out, and starts no further clip.
    bool destroyed() const { return isLeaving; }

    void PlayAppear();
    void PlayAppearQueued();
    void PlayDisappear();
    void PlayDisappearQueued();
    void PlayDisappearQueuedAndDestroy();
    /// Destroys the label as soon as no clip plays.
    void SetDestroyed();
    void StopCurrentAnimation();

private:
    Routine PlayAnimationQueued(std::string clip);
    Routine WaitAndDestroy();

    Ref<Animation> animationController;
    bool isLeaving = false;
};
}
